// Turns the drawings into what the game reads: level files and the tables of hint pictures.
#pragma once

#include "tools/levels/snake/LevelSet.h"

namespace Brindlecote::Levels::Snake {

// The level file, centred on cell (0, 0). Throws SourceError if the drawing is no board or its solution does not win.
std::string ToJson(const Entry& level);

void Export(const LevelSet& set, const std::filesystem::path& output);

}  // namespace Brindlecote::Levels::Snake
