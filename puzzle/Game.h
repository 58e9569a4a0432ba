// The game's namespace, which sees the framework's names, and the game's fixed strings.
#pragma once

namespace Tovane {}

namespace Brindlecote::Game {

using namespace Tovane;

namespace Define {

inline constexpr char NAME_SPACE_PREFIX[] = "Brindlecote.Game.";
inline constexpr char SOUND_DEFAULT_UI_BTN[] = "btn_sound_normal";

// Keys of the key/value store.
inline constexpr char Second_Guide_Buy_Skin[] = "SecondGuideBuySkin";  // The shop was left with coins for a skin.
inline constexpr char Guide_DIY_Hand[] = "GuideDIYHand";               // The hand that points to the editor was heeded.

// The ad units.
inline constexpr char kRewardUnit[] = "Reward0";
inline constexpr char kInterUnit[] = "Inter0";

}  // namespace Define
}  // namespace Brindlecote::Game
