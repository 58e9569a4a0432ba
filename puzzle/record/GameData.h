// The one saved record of the player. The fields' names and order are those of the save file. An operation that changes
// something marks the record changed, unless it says otherwise; whoever writes a field directly calls SetDataDirty.
#pragma once

#include <map>

#include "res/saving/DataDirtyHandler.h"
#include "screens/skins/SkinData.h"

namespace Brindlecote::Game {

class GameData : public IDataClass {
 public:
  static constexpr int game1MaxLevelNum = 150, gameFrogMaxLevelNum = 20;
  static constexpr int kFreeUndos = 3;       // With each newly unlocked level.
  static constexpr int kPaidSharesADay = 3;  // The first ones of a day earn coins.
  static constexpr char kNoSkin[] = "10086";

  // The key/value store has the background too, for the logo screen, which shows before the record is loaded.
  static constexpr char kBackgroundKey[] = "skinBgId";

  int coinNum = 0;
  int game1LevelNum = 1, game1UnlockNum = 1;
  std::optional<SkinData> skinData;  // Always there once the record is loaded.
  std::vector<std::string> UnlockSkinIds;
  bool isBuzzEnable = true;
  std::string lastSnakeRandomSkinId = kNoSkin, lastBgRandomSkinId = kNoSkin;

  // The skin that the player is working towards by winning levels. The id is empty when none is left.
  std::string curRandomRankSkinId;
  float curRandomRankSkinPercent = 0;
  PlayerType curRandSkinType = PlayerType::Snake;
  int LevelSkinIndex = 0;
  int lastSkinLevel = 1;

  bool isShopTaped = false;
  int allFailNum = 0;  // Losses in a row.
  int firstLoginDay = 0;
  int openGameTimes = 0;
  int energyNum = 3;
  int game1LevelPlayedNum = 0;
  int dailyShareNum = 0;
  int curLoginDay = 0;  // Of the year.
  int curUseFreeTipNum = 0;
  bool isFirstFreeWinAdCoinUse = false;
  Vec3 MapItemPos;
  int stepNumAdventure = kFreeUndos;
  std::optional<std::string> userName;
  int totalPlayTime = 0, lastLevelCompleteTime = 0;  // Seconds of play.
  int gameFrogLevelNum = 1, gameFrogUnlockNum = 1;

  GameData();
  void Describe(Fields& fields);

  void InitWithEmptyData() override;
  void OnDataLoadFinish() override;
  void OnReset() { SetDataDirty(); }

  // --- Levels. After the last comes the first again; the getters correct a number beyond it without marking. ---

  int GetGameAdventureLevelNum() { return SnakeProgress().Current(); }
  int GetGameAdventureUnLockNum() { return SnakeProgress().Unlocked(); }
  int GetGameAdventureMaxLevelNum() const { return game1MaxLevelNum; }
  int AddGameAdventureLevelNum(int levels);
  void SetGameAdventureLevelNum(int level);
  int AddGameAdventureUnLockNum(int levels);

  int GetFrogGameLevelNum() { return FrogProgress().Current(); }
  int GetFrogGameUnLockNum() { return FrogProgress().Unlocked(); }
  int GetFrogGameMaxLevelNum() const { return gameFrogMaxLevelNum; }
  int AddForgGameLevelNum(int levels);
  void SetFrogGameLevelNum(int level);
  int AddFrogGameUnLockNum(int levels);

  // --- Coins, counters and flags ---

  // Without `showNow` the coin bar waits for the flying coins.
  void AddCoinNum(int coins, bool showNow);
  bool ReduceCoinNum(int coins);  // False, and nothing spent, when they are short.

  int GetAdventureStepNum() const { return stepNumAdventure; }
  void CostStepNum() { Change(stepNumAdventure, stepNumAdventure - 1); }
  void ResetNewLevelStepNum() { stepNumAdventure = kFreeUndos; }  // Does not mark.

  void AddAllFailNum() { Change(allFailNum, allFailNum + 1); }
  void ResetAllFailNum() { Change(allFailNum, 0); }

  void AddShareNum() { Change(dailyShareNum, dailyShareNum + 1); }
  void ResetDailyShareNum() { Change(dailyShareNum, 0); }
  bool CheckCanGetShareCoin() const { return dailyShareNum <= kPaidSharesADay; }  // For the share just counted.
  bool NextSharePays() const { return dailyShareNum < kPaidSharesADay; }

  void AddCurUseFreeTipNum() { Change(curUseFreeTipNum, curUseFreeTipNum + 1); }
  void SetFirstFreeWinAdCoinUse() { Change(isFirstFreeWinAdCoinUse, true); }
  void SetShopTaped() { Change(isShopTaped, true); }
  void SetBuzzEnable(bool on);

  void SetTotalPlayTime(double seconds) { Change(totalPlayTime, static_cast<int>(seconds)); }
  void SetLastLevelCompleteTime(double seconds) { Change(lastLevelCompleteTime, static_cast<int>(seconds)); }

  bool IfUserNameSetted() const { return userName && !userName->empty(); }
  void SetUserName(std::string name) { Change(userName, std::optional(std::move(name))); }

  bool IsEnergyEnough() const { return energyNum > 0; }
  bool CostEnergy();  // Does not mark.

  // --- Skins ---

  bool IsUnlockSkin(PlayerType type, std::string_view id);
  void UnlockSkin(PlayerType type, const std::string& id);
  const std::vector<std::string>& GetUnlockSkinIdsListByType(PlayerType type) { return m_UnlockSkinIdsDict[type]; }
  std::vector<std::string> GetLockSkinIdsListByType(PlayerType type);
  void EquipSkin(PlayerType type, SkinType skinType, const std::string& id);
  SkinData SkinData_Clone() const { return skinData.value().Clone(); }

  int AddLevelSkinIndex();
  void SetLastSkinLevel(int level) { Change(lastSkinLevel, level); }
  void AddCurRandomRankSkinPercent(float percent);
  void NextUnlockRandomRankSkinId();  // On to the next reward that is not owned yet.

 private:
  // The way through the snake's levels or through the frog's.
  struct Progress {
    int &current, &unlocked;
    int last;

    int Current() { return current = current > last ? 1 : current; }
    int Unlocked() { return unlocked = std::min(unlocked, last); }
    bool GoTo(int level);  // True when the level was still locked.
    int Unlock(int levels);
    void Repair();
  };

  Progress SnakeProgress() { return {game1LevelNum, game1UnlockNum, game1MaxLevelNum}; }
  Progress FrogProgress() { return {gameFrogLevelNum, gameFrogUnlockNum, gameFrogMaxLevelNum}; }

  template <class T>
  void Change(T& field, T value) {
    field = std::move(value);
    SetDataDirty();
  }

  void RepairSkins();
  bool AimAtLevelSkin();
  void BeginDay();

  std::map<PlayerType, std::vector<std::string>> m_UnlockSkinIdsDict;
};

}  // namespace Brindlecote::Game
