// What the export of every puzzle writes: numbered level files, and a table of the lessons' hint pictures.
#pragma once

#include "tools/levels/LevelFile.h"

namespace Brindlecote::Levels {

void WriteLevels(const std::vector<Entry>& levels, const std::filesystem::path& folder,
                 std::string (*toJson)(const Entry& level));

std::string TipTable(const std::vector<Entry>& levels);

}  // namespace Brindlecote::Levels
