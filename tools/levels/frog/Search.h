// Grows a frog level out of a sketch of its islands: moves the frog, the flies, the stones and the lily pads about, and
// nibbles at the shores, towards an eventful puzzle in which everything has a job.
#pragma once

#include "tools/levels/Anneal.h"
#include "tools/levels/frog/Figures.h"

namespace Brindlecote::Levels::Frog {

// Whatever the sketch shows besides land stays where it is. The same sketch and wish give the same level. The score is
// `kWorthless` if nothing solvable turned up.
Candidate Search(const Drawing& sketch, const Wish& wish);

}  // namespace Brindlecote::Levels::Frog
