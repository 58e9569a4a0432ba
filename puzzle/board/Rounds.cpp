// The round, the input that starts one, and starting over.
#include "core/log/Log.h"
#include "platform/input/Input.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/flow/LevelSelect.h"
#include "puzzle/panel/GameAdventurePanel.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "res/game/GameConfig.h"

namespace Brindlecote::Game {
namespace {

using enum GameRoundState;

// The stones and the bombs, twice each, and the snake.
constexpr int kNeedReadyNum = 5;

// Of keys that go down in the same frame, the first counts.
constexpr std::pair<Key, CommonDirEnum> kKeys[] = {{Key::A, CommonDirEnum::Left},
                                                   {Key::S, CommonDirEnum::Down},
                                                   {Key::D, CommonDirEnum::Right},
                                                   {Key::W, CommonDirEnum::Up}};

constexpr int kLastForgivingLevel = 3;    // While no more than these are unlocked, losses are not counted.
constexpr int kChallengeAdLevel = 10087;  // A shared level has no number; this one passes every level gate.

}  // namespace

void GameAdventureMgr::RegisterEvts() {
  Listen(EventID::OnSelectLevel, {this, &GameAdventureMgr::OnSelectLevel});
  Listen(EventID::OnGameDirBtnClick, {this, &GameAdventureMgr::OnGame1VBtnClick});
  Listen(EventID::OnGame1BtnReplay, {this, &GameAdventureMgr::OnGame1BtnReplay});
  Listen(EventID::OnGame1BtnTip, {this, &GameAdventureMgr::OnGame1BtnTip});
  Listen(EventID::OnUpdateSkinBgSprite, {this, &GameAdventureMgr::OnUpdateSkinBgSprite});
  Listen(EventID::OnSafeAreaJudge, {this, &GameAdventureMgr::OnSafeAreaJudge});
}

void GameAdventureMgr::SetCurGameRoundAnimState(GameRoundState state) {
  m_CurGameRoundState = state;
  m_ReadyNum = 0;
  if (state == Animating) m_HasFailed = false;
  if (state == Die) m_Snake->MarkDead();
}

void GameAdventureMgr::TryStartNextRound() {
  if (++m_ReadyNum >= kNeedReadyNum && m_CurGameRoundState != Die) FreeRound();
}

void GameAdventureMgr::Steer(CommonDirEnum dir) {
  if (m_Snake && m_CurGameRoundState == Free) m_Snake->OnGetMoveCommand(dir);
}

// Unlike the arrows, the keys also work while a hint plays.
void GameAdventureMgr::OnComUpdate(float) {
  for (const auto& [key, dir] : kKeys) {
    if (Input::KeyDown(key)) return Steer(dir);
  }
}

void GameAdventureMgr::OnGame1VBtnClick(int, const Args& args) {
  const std::optional dir = ArgAt(args, 0).TryAs<CommonDirEnum>();
  if (dir && IsEnumMember(*dir) && !m_IsShowTishi) Steer(*dir);
}

void GameAdventureMgr::OnGame1BtnReplay(int, const Args& args) { Replay(ArgAt(args, 0).Or(false)); }

// On the way to a hint, it is the hint that rebuilds the level, once it has been granted.
void GameAdventureMgr::Replay(bool intoHint) {
  if (PlayMode() == GamePlayMode::Adventure) ReportLevel("c_level_restart");
  if (PlayMode() != GamePlayMode::EditorTest) {
    AddFailTimes();
    if (!intoHint) {
      OfferReplayInterstitial();
      AddCurLevelResetTimes();
    }
  }
  FreeRound();
  if (!intoHint) {
    ReStartGame();
  } else if (GameAdventurePanel* panel = GameAdventurePanel::Current()) {
    panel->onClickBtnTip();
  }
}

void GameAdventureMgr::AddFailTimes() {
  if (Player().GetGameAdventureUnLockNum() <= kLastForgivingLevel) {
    Player().ResetAllFailNum();
  } else {
    Player().AddAllFailNum();
  }
}

void GameAdventureMgr::OfferReplayInterstitial() {
  const bool isChallenge = PlayMode() == GamePlayMode::EditorChallenge;
  const int level = isChallenge ? kChallengeAdLevel : Player().game1LevelPlayedNum + 1;
  const GameplayMgr& gameplay = GameplayMgr::S();
  Log::i("死亡{0}次，{1}次及以内不播插屏!, Level = {2}", Player().allFailNum, gameplay.remoteInterFailCount, level);
  if (GameConfig::S().isCheating || !gameplay.CanPlayFailInter(Player().allFailNum)) return;
  PlayInterAd(isChallenge ? "ChallengeReplay" : "Replay", level, {kNoOwner, [] { Player().ResetAllFailNum(); }});
}

// The player record already names the chosen level.
void GameAdventureMgr::OnSelectLevel() {
  UIMgr::S().OpenPanel(UIID::LoadingPanel);
  LevelSelect::Dismiss();
  EnterNextLevel();
}

}  // namespace Brindlecote::Game
