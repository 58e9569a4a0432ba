// Turns the ponds under data/levels/frog/ into what the game reads: level files and the table of hint pictures.
#pragma once

#include "tools/levels/LevelFile.h"

namespace Brindlecote::Levels::Frog {

std::vector<Entry> ReadLevels(const std::filesystem::path& levelsFolder);

// The level file, centred on cell (0, 0). Throws SourceError if the drawing is no pond or its solution does not win.
std::string ToJson(const Entry& level);

void Export(const std::vector<Entry>& levels, const std::filesystem::path& output);

}  // namespace Brindlecote::Levels::Frog
