// What the snake's two win screens have in common.
#pragma once

#include "platform/animation/Animator.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game::Celebration {

// The snake's template starts its dance; this has it idle when that is over.
void CalmDownLater(Behaviour& screen, Animator& snake);

// Enters the record's current level, behind the loading screen.
void GoOnToNextLevel();

}  // namespace Brindlecote::Game::Celebration
