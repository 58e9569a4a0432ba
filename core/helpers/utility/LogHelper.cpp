/*
 * Logs each text at info level; an absent list logs nothing.
 */
#include "core/helpers/utility/LogHelper.h"

#include "core/log/Log.h"

namespace Tovane::LogHelper {

void LogArray(const std::optional<std::vector<std::string>>& value) {
  if (!value) return;
  for (const std::string& line : *value) Log::i("{0}", line);
}

}  // namespace Tovane::LogHelper
