// Holds the frog levels to the rules of docs/levels.md, and notes their figures.
#pragma once

#include "tools/levels/Review.h"

namespace Brindlecote::Levels::Frog {

// What the level must be at its place in the order of play. Returns the feats without which it cannot be won.
unsigned CheckLevel(const Entry& level, int number, Review& review);

void Check(const std::vector<Entry>& levels, Review& review);

}  // namespace Brindlecote::Levels::Frog
