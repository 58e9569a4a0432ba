// The way towards the next skin that winning levels awards.
#pragma once

#include "screens/skins/SkinData.h"

namespace Brindlecote::Game {

struct SkinProgress {
  static constexpr int kComplete = 100;

  std::string skinId;
  PlayerType type = PlayerType::Snake;
  int from = 0, to = 0;  // Percent, before the win and after it.

  bool IsComplete() const { return to >= kComplete; }

  // Books a numbered level's first win in the record, which moves on to the next skin when this one is complete. There
  // is nothing to show when no skin is left, or when the win has earned a chapter's reward instead.
  static std::optional<SkinProgress> CountWin();
};

}  // namespace Brindlecote::Game
