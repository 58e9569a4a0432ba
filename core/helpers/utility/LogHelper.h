// Writes lists of texts to the log, one line each.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tovane::LogHelper {

void LogArray(const std::optional<std::vector<std::string>>& value);

}  // namespace Tovane::LogHelper
