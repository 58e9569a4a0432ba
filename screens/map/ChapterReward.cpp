/*
 * Keeps a small state for each chapter's last level in the key/value store, which moves from kNone
 * to kEarned to kShown. Due finds a finished chapter still at kNone, MarkEarned advances it and
 * notes its level, and TakeEarned follows that note and hands the reward out once.
 */
#include "screens/map/ChapterReward.h"

#include "platform/base/Format.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/TDSkinInfoTable.h"

namespace Brindlecote::Game::ChapterReward {
namespace {

// Stored as plain numbers, so a new order would change the meaning of marks already saved.
enum State { kNone, kEarned, kShown };

constexpr char kLastEarnedKey[] = "MapRewardLevelId";

std::string StateKey(int level) { return Format("MapReward{0}", level); }

const TDLevelSkin* RewardAt(int level, State state) {
  if (level == 0 || KeyValueStore::GetInt(StateKey(level)) != state) return nullptr;
  const TDLevelSkin* reward = TDLevelSkinTable::GetLevelSkinByLevelId(level);
  return reward && IsOne(*reward) ? reward : nullptr;
}

// Winning the very last level unlocks nothing, and leads back to the first.
bool IsBeaten(int level) {
  const int unlocked = Player().GetGameAdventureUnLockNum();
  // Level 50 counts as beaten once level 51 is unlocked.
  if (level < GameData::game1MaxLevelNum) return unlocked > level;
  return unlocked >= level && Player().GetGameAdventureLevelNum() == 1;
}

}  // namespace

bool IsOne(const TDLevelSkin& reward) {
  return reward.levelId % kChapterLevels == 0 && reward.unlockType == UnlockType::kLevelReward;
}

const TDLevelSkin* Due() {
  // Tries levels 50, 100 and 150, and stops at the first unbeaten one.
  for (int level = kChapterLevels; level <= kChapterCount * kChapterLevels && IsBeaten(level);
       level += kChapterLevels) {
    if (const TDLevelSkin* reward = RewardAt(level, kNone)) return reward;
  }
  return nullptr;
}

void MarkEarned(const TDLevelSkin& reward) {
  KeyValueStore::SetInt(kLastEarnedKey, reward.levelId);
  KeyValueStore::SetInt(StateKey(reward.levelId), kEarned);
}

const TDLevelSkin* TakeEarned() {
  const TDLevelSkin* reward = RewardAt(KeyValueStore::GetInt(kLastEarnedKey), kEarned);
  if (reward) KeyValueStore::SetInt(StateKey(reward->levelId), kShown);
  return reward;
}

}  // namespace Brindlecote::Game::ChapterReward
