// The current numbered level and the one after it are read ahead of time, from the cloud when cloud levels are on.
#include "platform/device/Device.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TDLevelPathTable.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/config/AppConfig.h"
#include "res/language/I18Mgr.h"
#include "social/cloud/CloudMgr.h"

namespace Brindlecote::Game {
namespace {

// Matches the two DoPreload calls in PreloadLevel. Both must change together, or the finishing
// event comes after the wrong number of levels.
constexpr int kLevelsPerPreload = 2;

int LevelAfter(int level) { return level < GameData::game1MaxLevelNum ? level + 1 : 1; }

std::string FileOf(int level) { return Format("{0}/level_{1}", TDLevelPathTable::CurrentFolder(), level); }

LevelPtr ReadBuiltIn(int level) {
  const std::string path = "PlinthTileMapsData/Snake/" + FileOf(level);
  if (const auto file = Resources().Load<TextAsset>(path)) return ReadLevel(file->Text(), path);
  Log::e("Can't read the level {0}: there is no such file", path);
  return nullptr;
}

}  // namespace

void GameplayMgr::StartPreloading() {
  // The table names the folder that levels are read from, so preloading waits until it is final.
  // When it already is, its event may have passed, and waiting for it would be in vain.
  if (TDLevelPathTable::isCloudGetSuccess()) {
    Log::i("The level path table was ready before the start");
    PreloadCurrentLevel();
  } else {
    Listen(EventID::OnLevelPathGetSuccess, {this, &GameplayMgr::PreloadCurrentLevel});
  }
  Listen(EngineEventID::OnLanguageChange, {this, &GameplayMgr::OnLanguageChange});
}

void GameplayMgr::OnLanguageChange() {
  adventureLevelPreloadDataDic.clear();
  // Drops a half-finished count too, so that a level counted for the old language cannot complete
  // the new round.
  m_LoadNumCount = 0;
  PreloadCurrentLevel();
}

void GameplayMgr::PreloadCurrentLevel() { PreloadLevel(Player().GetGameAdventureLevelNum()); }

void GameplayMgr::PreloadLevel(int level) {
  DoPreload(level);
  DoPreload(LevelAfter(level));
}

void GameplayMgr::DoPreload(int level) {
  if (adventureLevelPreloadDataDic.contains(level)) {
    Log::i("Level {0} is preloaded already", level);
    // A level that is already held still counts, or the round would stay below two and not
    // announce its end.
    CountPreload();
  } else if (AppConfig::S().isCloudLevel()) {
    Download(level);
  } else {
    PreloadBuiltIn(level);
  }
}

void GameplayMgr::PreloadBuiltIn(int level) {
  const LevelPtr record = ReadBuiltIn(level);
  if (!record) return;
  adventureLevelPreloadDataDic[level] = record;
  CountPreload();
  Log::i("从本地加载关卡：{0}", level);
}

// A failure, like a text that is no level, falls back on the built-in one.
void GameplayMgr::Download(int level) {
  const std::string address = Format("{0}/{1}/{2}/level/{3}.json", AppConfig::S().cloudUrl(), Device::kApplicationId,
                                     Device::kApplicationVersion, FileOf(level));
  const auto finish = [=, this](const LevelPtr& record, const Value& language) {
    // The language sent along with the request comes back with the answer. A level asked for in
    // "en" that arrives after a change to "de" is dropped, as it would otherwise land among the
    // new language's levels.
    if (language != I18Mgr::S().langugePrefix()) return Log::i("Level {0} came after a change of language", level);
    if (!record) return PreloadBuiltIn(level);
    adventureLevelPreloadDataDic[level] = record;
    CountPreload();
    Log::i("从S3加载关卡：{0}", level);
  };
  CloudMgr::S().DownLoad(
      address,
      {this, [=](const std::string& text, const Value& language) { finish(ReadLevel(text, address), language); }},
      {this, [=](const std::string&, const Value& language) { finish(nullptr, language); }},
      I18Mgr::S().langugePrefix());
}

void GameplayMgr::CountPreload() {
  // The first level makes the count 1 and returns; the second makes it 2, resets it to 0 and sends
  // the event.
  if (++m_LoadNumCount < kLevelsPerPreload) return;
  m_LoadNumCount = 0;
  SendEvent(EventID::OnPreLoadLevelDataFinish);
  Log::i("本次预加载全部完成");
}

LevelPtr GameplayMgr::GetPreloadAdventureLevelData(int level) {
  if (adventureLevelPreloadDataDic.contains(level)) {
    Log::i("Level {0} comes from the preload", level);
    // Keeps the stock one level ahead: this level is held and merely counted, so just the next one
    // is read.
    if (!adventureLevelPreloadDataDic.contains(LevelAfter(level))) PreloadLevel(level);
    return adventureLevelPreloadDataDic[level];
  }
  // Read from the built-in files even with cloud levels on, since the caller gets its level from
  // this very call and a download answers later.
  const LevelPtr record = ReadBuiltIn(level);
  if (!record) return nullptr;
  Log::i("Level {0} was not preloaded, and is read locally", level);
  return adventureLevelPreloadDataDic[level] = record;
}

}  // namespace Brindlecote::Game
