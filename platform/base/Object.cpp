/*
 * Reports that a null or expired Ref was followed, naming the target's type.
 */
#include "platform/base/Object.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

namespace Tovane {

void ThrowNullRef(const std::type_info& target) {
  throw std::logic_error("Followed a null or destroyed " + ShortTypeName(target));
}

}  // namespace Tovane
