/*
 * Turns the levels won since the last skin into a percentage, stores it in the player's record and
 * returns the old and new values for the win screen to animate. A chapter's reward is marked as
 * earned and returned as nothing.
 */
#include "screens/results/SkinProgress.h"

#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/map/ChapterReward.h"

namespace Brindlecote::Game {
namespace {

int WholePercent(float percent) { return static_cast<int>(std::clamp<float>(percent, 0, SkinProgress::kComplete)); }

// With lastSkinLevel 5 and a reward at level 9 the way is 5 levels, so level 7 gives 40. A way of
// zero or less counts as complete, which also avoids dividing by zero.
float PercentTowards(const TDLevelSkin& reward) {
  const int start = Player().lastSkinLevel, way = reward.levelId + 1 - start;
  return way > 0 ? 100.0f * (Player().GetGameAdventureLevelNum() - start) / way : SkinProgress::kComplete;
}

std::nullopt_t HandToChapterMap(const TDLevelSkin& reward) {
  ChapterReward::MarkEarned(reward);
  return std::nullopt;
}

}  // namespace

std::optional<SkinProgress> SkinProgress::CountWin() {
  GameData& player = Player();
  if (player.IsUnlockSkin(player.curRandSkinType, player.curRandomRankSkinId)) player.NextUnlockRandomRankSkinId();
  if (player.curRandomRankSkinId.empty()) return std::nullopt;
  if (const TDLevelSkin* due = ChapterReward::Due()) return HandToChapterMap(*due);

  const TDLevelSkin* reward = TDLevelSkinTable::GetLevelSkinByOrder(player.LevelSkinIndex);
  if (!reward) return std::nullopt;

  SkinProgress progress{player.curRandomRankSkinId, player.curRandSkinType};
  // The record keeps the fraction and only the shown values are cut: 33.3 is stored, 33 is
  // returned.
  progress.from = WholePercent(std::exchange(player.curRandomRankSkinPercent, PercentTowards(*reward)));
  progress.to = WholePercent(player.curRandomRankSkinPercent);
  player.SetDataDirty();
  if (progress.from > progress.to) progress.from = 0;  // That was the way to another skin.
  if (!progress.IsComplete()) return progress;

  // progress holds its own copy of the id, so the caller still gets the finished skin.
  player.NextUnlockRandomRankSkinId();
  player.SetLastSkinLevel(reward->levelId + 1);
  if (ChapterReward::IsOne(*reward)) return HandToChapterMap(*reward);
  return progress;
}

}  // namespace Brindlecote::Game
