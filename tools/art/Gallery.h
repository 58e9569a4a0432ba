// Draws everything that a sketchbook describes, and writes it out as resources.
#pragma once

#include "tools/art/Painter.h"

namespace Art {

Files DrawAll(const Sketchbook& book);
void Write(const Files& files, const std::filesystem::path& folder);

}  // namespace Art
