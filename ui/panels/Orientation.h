// Turns the game between landscape and portrait.
#pragma once

namespace Tovane::CustomExtensions {

// Asks the screen to turn, and lays the interface out for the design size that way round.
void SetGameOrientatio(bool portrait);

}  // namespace Tovane::CustomExtensions
