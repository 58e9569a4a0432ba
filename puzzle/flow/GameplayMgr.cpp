/*
 * Sets the game going and keeps its running totals. Waking registers the listeners, takes remote
 * values that are already there, and starts the set-up, which loads the record, the music, the
 * coin pool and the templates while a loading screen is up. After that the frame update adds up
 * play time and pays a reward that a share event has flagged, and a repeating timer follows the
 * network state. Play time reaches the record at intervals and when the application loses focus.
 */
#include "puzzle/flow/GameplayMgr.h"

#include "core/time/Timer.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/audio/AudioMgr.h"
#include "screens/skins/SkinMgr.h"
#include "sdk/SDKEventID.h"
#include "sdk/remote/FirebaseMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr float kMusicVolume = 0.6f;
constexpr float kOfflineCheckSeconds = 2;
constexpr float kPlayTimeSaveSeconds = 25;
// A frame of 3 seconds adds 0.1 to the play time; one of 0.9 seconds adds the full 0.9.
constexpr float kLongestFrame = 1, kStallCountsAs = 0.1f;

// A value that is missing or no whole number leaves the field as it is.
bool TakeRemote(const std::string& key, int& field) {
  const std::string text = FirebaseMgr::S().GetRemoteValue(key);
  const std::optional<int> number = ParseNumber<int>(Trim(text));
  if (number) {
    field = *number;
  } else if (text.empty()) {
    Log::e("QTX: {0}云配获取失败", key);
  } else {
    Log::e("QTX: {0} is no whole number: {1}", key, text);
  }
  return number.has_value();
}

}  // namespace

GameplayMgr& GameplayMgr::S() { return *Ref(GameMgr::S().GetCom<GameplayMgr>()); }

void GameplayMgr::OnComAwake() {
  RegisterEvts();
  if (FirebaseMgr::S().isRemoteFinish()) ReadRemoteValues();  // The fetch may be quicker than the start-up.
  StartGameplay();
}

void GameplayMgr::RegisterEvts() {
  Listen(EngineEventID::OnApplicationQuit, {this, [] { PlayerInfoMgr::Save(); }});
  Listen(EngineEventID::OnApplicationFocusChange, {this, &GameplayMgr::OnApplicationFocusChange});
  Listen(SDKEventID::OnFirebaseRemoteFinish, {this, &GameplayMgr::ReadRemoteValues});
  // Just marks the reward as due. The next OnComUpdate clears the mark and pays, so two events
  // within one frame pay once.
  Listen(EventID::OnGetPropWithShare, {this, [this] { m_SharedFlag = true; }});
}

void GameplayMgr::StartGameplay() {
  UIMgr::S().ClosePanelAsUIID(UIID::LogoPanel);
  // The first level starts kLoadingSeconds later, after the rest of this method has put the
  // record, the coin pool and the templates in place.
  LoadBehind(UIID::LoadingPanel, {this, &GameplayMgr::StartAdventureModeGame});

  PlayerInfoMgr();
  m_TotalPlayTime = Player().totalPlayTime;
  StartPreloading();

  AudioMgr::S().SetVolume(AudioMgr::S().PlayBg("BGM", true), kMusicVolume);
  CreateFlyCoinPool();
  m_Prefabs = LevelPrefabs::Load();
  SkinMgr::S().Init();
  // Has to follow the set-up of the skin manager, which it asks for the equipped background.
  UpdateBgSkinSprite();
  Timer::S().Post2Scale({this, &GameplayMgr::CheckOfflinePanelShow}, kOfflineCheckSeconds, Timer::kForever);
}

void GameplayMgr::OnComUpdate(float) {
  CountTime();
  if (std::exchange(m_SharedFlag, false)) PayShareReward();
  ReadDeveloperKeys();
}

void GameplayMgr::CountTime() {
  const float seconds = Clock::RealDelta() > kLongestFrame ? kStallCountsAs : Clock::RealDelta();
  m_TotalPlayTime += seconds;
  m_UnsavedPlayTime += seconds;
  if (m_UnsavedPlayTime >= kPlayTimeSaveSeconds) {
    m_UnsavedPlayTime = 0;
    Player().SetTotalPlayTime(m_TotalPlayTime);
    Report("c_total_time");
  }
  if (m_StartEditorDesign) m_EditorDesignTime += seconds;
}

void GameplayMgr::OnApplicationFocusChange(int, const Args& args) {
  // The first argument tells whether the application has focus, and a missing one counts as true.
  // On a loss the total is written at once, without waiting for the 25 seconds to fill up.
  if (ArgAt(args, 0).Or(true)) return;
  Player().SetTotalPlayTime(m_TotalPlayTime);
  PlayerInfoMgr::Save();
}

void GameplayMgr::ReadRemoteValues() {
  if (TakeRemote("c_inter_fail_num", remoteInterFailCount)) {
    Report("Inter_failtrigger_events", {{"item_id", remoteInterFailCount}});
  }
  TakeRemote("c_share_coin", dailyShareRewardCoinNum);
  TakeRemote("c_free_tip", dailyFreeTipNum);
  TakeRemote("c_diy_coin", editorDesignCoinNum);
  TakeRemote("c_guide_diy_level", guideDiyStartLevel);
}

void GameplayMgr::CheckOfflinePanelShow() {
  const bool isOffline = !Device::IsReachable();
  // Acts on a change alone: two checks in a row that find no network open the panel once.
  if (std::exchange(m_IsOfflinePanelShowing, isOffline) == isOffline) return;
  if (isOffline) {
    UIMgr::S().OpenTopPanel(UIID::OfflinePanel);
  } else {
    UIMgr::S().ClosePanelAsUIID(UIID::OfflinePanel);
  }
}

void GameplayMgr::LoadSoilTileBase(const std::string& background) {
  const TilePtr own = Resources().Load<Tile>("Prefabs/soil_" + background);
  // A background without a tile of its own gets the plain soil.
  m_Prefabs.soilTileBasePrefab = own ? own : Resources().Load<Tile>("Prefabs/soil");
}

void GameplayMgr::UpdateBgSkinSprite() {
  const std::string pictures = "Textures/" + SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Bg);
  curBgSkinSpriteSmall = Resources().Load<Sprite>(pictures + "_small");
  curBgSkinSpriteBig = Resources().Load<Sprite>(pictures + "_big");
}

SpriteAtlasPtr GameplayMgr::GetSkinSpriteAtlas(const std::string& name) {
  return Resources().Load<SpriteAtlas>("SkinAtlas/" + name);
}

}  // namespace Brindlecote::Game
