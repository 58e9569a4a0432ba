/*
 * Keeps the player's record consistent: level progress, coins, skins and daily counts.
 * OnDataLoadFinish has to follow a load, since it repairs the stored values and rebuilds the list
 * of owned skins by type, on which the skin methods rely. Both games share the level arithmetic of
 * Progress, whose callers mark the record as changed themselves.
 */
#include "puzzle/record/GameData.h"

#include <limits>

#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/TDLevelSkinTable.h"
#include "screens/skins/TDSkinInfoTable.h"

namespace Brindlecote::Game {
namespace {

// Shares of a hundred that should add up to it may fall just short.
constexpr float kNearlyComplete = 99.9f;

int Today() { return Clock::LocalNow().DayOfYear(); }

}  // namespace

GameData::GameData() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder()); }

void GameData::Describe(Fields& fields) {
  FIELDS(coinNum, game1LevelNum, game1UnlockNum, skinData, UnlockSkinIds, isBuzzEnable, lastSnakeRandomSkinId,
         lastBgRandomSkinId, curRandomRankSkinId, curRandomRankSkinPercent, curRandSkinType, LevelSkinIndex,
         lastSkinLevel, isShopTaped, allFailNum, firstLoginDay, openGameTimes, energyNum, game1LevelPlayedNum,
         dailyShareNum, curLoginDay, curUseFreeTipNum, isFirstFreeWinAdCoinUse, MapItemPos, stepNumAdventure, userName,
         totalPlayTime, lastLevelCompleteTime, gameFrogLevelNum, gameFrogUnlockNum);
}

void GameData::InitWithEmptyData() { Change(firstLoginDay, Today()); }

void GameData::OnDataLoadFinish() {
  Log::i("PlayerInfoData LoadDataFinish");
  SnakeProgress().Repair();
  FrogProgress().Repair();
  RepairSkins();
  // A stored reward is kept together with its percentage; a new one is taken only if none is set
  // or its type is no member of the enum.
  if (curRandomRankSkinId.empty() || !IsEnumMember(curRandSkinType)) AimAtLevelSkin();
  BeginDay();
  Change(openGameTimes, openGameTimes + 1);
}

// Files the owned skins by type, and makes sure that one of each type is equipped.
void GameData::RepairSkins() {
  // The lists by type aren't saved but derived from UnlockSkinIds. An id of unknown type stays in
  // the saved list without being filed.
  m_UnlockSkinIdsDict.clear();
  for (const std::string& id : UnlockSkinIds) {
    if (const auto type = PlayerTypeOf(id)) m_UnlockSkinIdsDict[*type].push_back(id);
  }

  if (!skinData) skinData.emplace();
  // Has to look before the resize, after which the length is always 2.
  if (skinData->Length() < 2) lastBgRandomSkinId = kNoSkin;
  skinData->SkinDataList.resize(2);
  for (const PlayerType type : {PlayerType::Snake, PlayerType::Bg}) {
    SkinInfo& equipped = (*skinData)[type];
    // An id that is unknown or belongs to the other type fails this test and gives way to the
    // default.
    if (equipped.Length() > 0 && PlayerTypeOf(equipped[SkinType::All]) == type) continue;
    equipped = SkinInfo(DefaultSkinOf(type));
    UnlockSkin(type, DefaultSkinOf(type));
  }
}

// Only here, so a game that runs past midnight keeps its counts until the next start.
void GameData::BeginDay() {
  // The exchange stores today and returns the day stored before, so both counts are cleared on the
  // first start of another day.
  if (std::exchange(curLoginDay, Today()) != Today()) dailyShareNum = curUseFreeTipNum = 0;
}

// Past the last level, play wraps to the first while the unlocked mark stays. With last at 50 and
// unlocked at 49, GoTo(50) unlocks 50 and returns true; GoTo(51) then sets current to 1 and leaves
// unlocked at 50.
bool GameData::Progress::GoTo(int level) {
  const bool wasLocked = unlocked < level;
  if (wasLocked) unlocked = std::min(level, last);
  current = level > last ? 1 : level;
  return wasLocked;
}

int GameData::Progress::Unlock(int levels) { return unlocked = std::min(Unlocked() + levels, last); }

void GameData::Progress::Repair() {
  // The order matters: a stored 0 and 0 becomes 1 and then 1, so the current level is never a
  // locked one.
  current = std::max(current, 1);
  unlocked = std::max(unlocked, current);
}

int GameData::AddGameAdventureLevelNum(int levels) {
  ++game1LevelPlayedNum;
  SetGameAdventureLevelNum(game1LevelNum + levels);
  // Read back after the call, so going past the last level returns 1 and not the sum.
  return game1LevelNum;
}

void GameData::SetGameAdventureLevelNum(int level) {
  // Returning to a level that was already unlocked resets nothing.
  if (SnakeProgress().GoTo(std::max(level, 1))) ResetNewLevelStepNum();
  SetDataDirty();
}

int GameData::AddGameAdventureUnLockNum(int levels) {
  Change(stepNumAdventure, kFreeUndos);
  return SnakeProgress().Unlock(levels);
}

int GameData::AddForgGameLevelNum(int levels) {
  SetFrogGameLevelNum(gameFrogLevelNum + levels);
  return gameFrogLevelNum;
}

void GameData::SetFrogGameLevelNum(int level) {
  FrogProgress().GoTo(std::max(level, 1));
  SetDataDirty();
}

int GameData::AddFrogGameUnLockNum(int levels) {
  SetDataDirty();
  return FrogProgress().Unlock(levels);
}

void GameData::AddCoinNum(int coins, bool showNow) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits and then clamped, so 100 coins on top of 2147483647 leave that maximum and
  // don't wrap to a negative balance.
  Change(coinNum, static_cast<int>(std::clamp<int64_t>(int64_t{coinNum} + coins, Limits::min(), Limits::max())));
  if (showNow) SendEvent(EventID::OnPropNumUpdate);
  SendEvent(EventID::OnUpdateRedDotShow);
}

bool GameData::ReduceCoinNum(int coins) {
  // A balance equal to the price is enough. On false nothing has been taken.
  if (coinNum < coins) return false;
  AddCoinNum(-coins, true);
  return true;
}

void GameData::SetBuzzEnable(bool on) {
  Change(isBuzzEnable, on);
  KeyValueStore::SetInt("BuzzState", on);
}

bool GameData::CostEnergy() {
  if (!IsEnergyEnough()) return false;
  --energyNum;
  return true;
}

bool GameData::IsUnlockSkin(PlayerType type, std::string_view id) {
  return std::ranges::count(m_UnlockSkinIdsDict[type], id) > 0;
}

void GameData::UnlockSkin(PlayerType type, const std::string& id) {
  if (std::ranges::count(UnlockSkinIds, id) > 0) return;
  // Both lists must grow together: this one is saved, the one by type answers IsUnlockSkin until
  // the next load.
  UnlockSkinIds.push_back(id);
  m_UnlockSkinIdsDict[type].push_back(id);
  SetDataDirty();
}

std::vector<std::string> GameData::GetLockSkinIdsListByType(PlayerType type) {
  std::vector<std::string> ids;
  for (const TDSkinInfo& skin : TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(type)) {
    if (!IsUnlockSkin(type, skin.skinId)) ids.push_back(skin.skinId);
  }
  return ids;
}

void GameData::EquipSkin(PlayerType type, SkinType skinType, const std::string& id) {
  // value() throws while skinData is empty, so this needs the repair made after loading.
  Change(skinData.value()[type][skinType], id);
  if (type == PlayerType::Bg) KeyValueStore::SetString(kBackgroundKey, id);
}

int GameData::AddLevelSkinIndex() {
  Change(LevelSkinIndex, LevelSkinIndex + 1);
  return LevelSkinIndex;
}

void GameData::AddCurRandomRankSkinPercent(float percent) {
  const float sum = curRandomRankSkinPercent + percent;
  // Three shares of 33.33 make 99.99 and are stored as 100; a larger sum is cut to 100 too.
  Change(curRandomRankSkinPercent, sum >= kNearlyComplete ? 100 : sum);
}

void GameData::NextUnlockRandomRankSkinId() {
  do {
    // Steps on before looking, so the present reward is always left behind. Owned skins are
    // skipped, and the loop ends at the first one not owned or when the table runs out.
    AddLevelSkinIndex();
  } while (AimAtLevelSkin() && IsUnlockSkin(curRandSkinType, curRandomRankSkinId));
}

// Takes the reward at LevelSkinIndex. False when none is left.
bool GameData::AimAtLevelSkin() {
  const TDLevelSkin* reward = TDLevelSkinTable::GetLevelSkinByOrder(LevelSkinIndex);
  // With no reward left the id is emptied and the type keeps its old value. The empty id makes
  // OnDataLoadFinish look again at the same index, so a row added there later is found.
  curRandomRankSkinId = reward ? reward->skinId : "";
  if (reward) curRandSkinType = reward->playerType();
  return reward != nullptr;
}

}  // namespace Brindlecote::Game
