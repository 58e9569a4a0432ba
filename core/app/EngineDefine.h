// Names that the framework shares with the game.
#pragma once

namespace Tovane::EngineDefine {

// The stored vibration switch: 1 (also when missing) for on, 0 for off.
inline constexpr const char* BUZZ_STATE = "BuzzState";

}  // namespace Tovane::EngineDefine
