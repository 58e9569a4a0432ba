/*
 * Rethrows a captured failure to learn its type, and logs anything but a std::exception as
 * unknown.
 */
#include "core/log/ERunner.h"

namespace Tovane::ERunner {

void LogFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    Log::e(exception);
  } catch (...) {
    Log::e(std::runtime_error("unknown failure"));
  }
}

}  // namespace Tovane::ERunner
