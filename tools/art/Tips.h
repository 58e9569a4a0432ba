// The lessons' hint pictures: two small boards, before and after, in the notation of the levels.
#pragma once

#include "tools/art/Painter.h"

namespace Art {

void DrawTip(const Sketchbook& book, const Section& tip, Files& files);

}  // namespace Art
