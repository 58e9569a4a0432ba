// Finds at build time what the game would trip over at run time.
#pragma once

#include "tools/pack/Sources.h"

namespace Tovane::Pack {

// One "file:line: what" for each malformed table, template or configuration file.
std::vector<std::string> Check(const Sources& sources);

}  // namespace Tovane::Pack
