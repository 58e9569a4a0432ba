// The prize at the end of each chapter of fifty levels. The win screen marks it earned, and the chapter map shows it,
// once, the next time it opens. The marks are in the key/value store.
#pragma once

#include "screens/skins/TDLevelSkinTable.h"

namespace Brindlecote::Game {

inline constexpr int kChapterLevels = 50, kChapterCount = 3;

// Chapters count from 0.
constexpr int ChapterOf(int level) { return (level - 1) / kChapterLevels; }

namespace ChapterReward {

inline constexpr int kCoins = 1000;

bool IsOne(const TDLevelSkin& reward);

// The first whose chapter is finished and that was never marked; or null.
const TDLevelSkin* Due();
void MarkEarned(const TDLevelSkin& reward);

// The one earned last, unless it has been shown; or null. From now on it counts as shown.
const TDLevelSkin* TakeEarned();

}  // namespace ChapterReward
}  // namespace Brindlecote::Game
