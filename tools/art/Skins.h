// Everything the game loads for a snake skin: the body pictures, the head's faces and template, and the shop icon.
#pragma once

#include "tools/art/Painter.h"
#include "tools/art/Spine.h"

namespace Art {

// The spine of each body picture but the tail, by the picture's name, in a cell centred on the origin.
std::map<std::string, Spine> BodySpines();

void DrawSkin(const Sketchbook& book, const Section& skin, Files& files);

}  // namespace Art
