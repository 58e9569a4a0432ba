// What the level grid and the chapter map do when a numbered level is tapped.
#pragma once

#include "platform/base/Object.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game::LevelChoice {

// Makes it the current level and announces that. The level manager, or the lobby, then enters it.
void Enter(int level);

// For the level after the last unlocked one. It costs a video, which unlocks nothing once `asker` is gone.
void UnlockAndEnter(int level, const Object& asker);

// Tells the player which level to beat first.
void Refuse(int unlockedLevel);

}  // namespace Brindlecote::Game::LevelChoice
