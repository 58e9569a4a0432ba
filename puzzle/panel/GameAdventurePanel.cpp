/*
 * Runs the controls over a snake level: button handlers test the round and the snake before they
 * open a panel or call the level manager, and game events refresh the display or play effects.
 * OnUIInit wires the buttons once, while OnPanelOpen registers the events and then draws the
 * current state. The level, the player record and the play mode are read afresh at each use;
 * beyond its widgets and click signals, the panel itself keeps two shake loops and a flag.
 */
#include "puzzle/panel/GameAdventurePanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TDLevelTipTable.h"
#include "puzzle/panel/Markers.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using enum GamePlayMode;

constexpr float kCellUnits = 46;
constexpr float kWinBurstSeconds = 2;
constexpr float kStreakSeconds = 0.5f;
constexpr float kSecondShakeDelay = 1;
constexpr Vec3 kMiddleOfHead{0.25f, 0.25f};

GameAdventureMgr& Level() { return *Ref(GameAdventureMgr::Current()); }

bool IsRoundFree() { return Level().curGameRoundState() == GameRoundState::Free; }
// Stricter than IsRoundFree: a dead or victorious snake also blocks the button.
bool IsAtRest() { return IsRoundFree() && GameAdventurePanel::CheckCanTapBtn(); }

bool IsFirstLevels() {
  return PlayMode() == Adventure && Player().GetGameAdventureLevelNum() <= GameAdventureMgr::kLastFreeHintLevel;
}

// Otherwise it takes one of the day's free hints, and after those a video.
bool IsHintOwned() { return PlayMode() == EditorTest || IsFirstLevels() || Level().isCurLevelTipAdGot; }
// Ownership is tested first, so a level whose hint was already obtained asks for no video, even
// with the allowance spent. With dailyFreeTipNum at 3, a count of 0 to 2 is still free, and from 3
// on the hint costs a video.
bool HintCostsVideo() { return !IsHintOwned() && Player().curUseFreeTipNum >= GameplayMgr::S().dailyFreeTipNum; }

std::string TipPicture() {
  // The level number is a key to this table in adventure mode only. In the other modes, and for a
  // level without a row, no picture is named and the image is hidden.
  const TDLevelTip* row =
      PlayMode() == Adventure ? TDLevelTipTable::Find(Player().GetGameAdventureLevelNum()) : nullptr;
  return row ? "Sprites/tip/Snake/" + row->tipImg : "";
}

// The point of the interface that lies over a point of the board.
Vec3 OverBoard(Vec3 position) {
  // A viewport point is relative to the camera's view, so it carries over between two cameras that
  // differ in place and size.
  return UIMgr::S().uiRoot()->uiCamera().ViewportToWorldPoint(Camera::Main()->WorldToViewportPoint(position));
}

}  // namespace

GameAdventurePanel* GameAdventurePanel::Current() {
  return UIMgr::S().FindPanel<GameAdventurePanel>(UIID::GameAdventurePanel);
}

void GameAdventurePanel::Describe(Fields& fields) {
  ControlPanel::Describe(fields);
  FIELDS(m_BtnHome, m_BtnLevel, m_BtnShop, m_BtnEditor, m_BtnStep, m_BtnShare, m_BtnNoticeTipClose, m_NoticeTip,
         m_ObjNoticeTip, m_RedDot, m_GuideHandDiy, m_ObjShareCoin, m_PlayWinEff, m_PlaySankeTipEff);
}

void GameAdventurePanel::OnUIInit() {
  ControlPanel::OnUIInit();
  Bind(m_BtnReplay, onClickBtnReplay, &GameAdventurePanel::OnBtnReplayCB);
  Bind(m_BtnTip, onClickBtnTip, &GameAdventurePanel::OnBtnTipCB);
  Bind(m_BtnHome, onClickBtnHome, &GameAdventurePanel::OnBtnHomeCB);
  Bind(m_BtnLevel, onClickBtnLevel, &GameAdventurePanel::OnBtnLevelCB);
  Bind(m_BtnSet, onClickBtnSet, &GameAdventurePanel::OnBtnSetCB);
  Bind(m_BtnShop, onClickBtnShop, &GameAdventurePanel::OnBtnShopCB);
  Bind(m_BtnEditor, onClickBtnEditor, &GameAdventurePanel::OnBtnEditorCB);
  Bind(m_BtnNoticeTipClose, &GameAdventurePanel::OnBtnNoticeTipCloseCB);
  Bind(m_BtnStep, &GameAdventurePanel::OnBtnStepCB);
  Bind(m_BtnShare, &GameAdventurePanel::OnBtnShareCB);
  BindCheat({&GameplayMgr::S(), &GameplayMgr::CheatWin});
}

void GameAdventurePanel::OnPanelOpen(const Args&) {
  ListenToGame();
  // The handlers react to changes, so everything they keep up to date is drawn once here as well.
  OnUpdateGame1PanelShow();
  OnUpdateStepShow();
  CheckDotShow();
  m_SharedFlag = true;
  m_BtnTip->GetNode().SetActive(PlayMode() != EditorTest);
  m_BtnStep->GetNode().SetActive(PlayMode() != EditorTest);
  Markers::UpdateDiyGuideShow(*m_GuideHandDiy);
  ReportSafeArea(kCellUnits);
}

void GameAdventurePanel::ListenToGame() {
  RegisterEvent(EventID::OnReplayBtnAnim, {this, &GameAdventurePanel::OnReplayBtnAnim});
  RegisterEvent(EventID::OnNoticeTipShow, {this, &GameAdventurePanel::OnNoticeTipShow});
  RegisterEvent(EventID::OnUpdateGame1PanelShow, {this, &GameAdventurePanel::OnUpdateGame1PanelShow});
  RegisterEvent(EventID::OnLanguageTableSwitchFinish, {this, &GameAdventurePanel::OnLanguageTableSwitchFinish});
  // Two events with different IDs announce the switch. The handler just sets the title, so it may
  // run for both.
  RegisterEvent(EngineEventID::OnLanguageTableSwitchFinish, {this, &GameAdventurePanel::OnLanguageTableSwitchFinish});
  RegisterEvent(EventID::OnGame1BtnReplay, {this, &GameAdventurePanel::OnGame1BtnReplay});
  RegisterEvent(EventID::OnUpdateRedDotShow, {this, &GameAdventurePanel::CheckDotShow});
  RegisterEvent(EventID::OnUpdateStepShow, {this, &GameAdventurePanel::OnUpdateStepShow});
  RegisterEvent(EventID::OnNoticeObjShow, {this, &GameAdventurePanel::OnNoticeObjShow});
  RegisterEvent(EventID::OnGetPropWithShare, {this, [this] { m_SharedFlag = true; }});
  RegisterEvent(EventID::OnPlayWinEff, {this, &GameAdventurePanel::OnPlayWinEff});
  RegisterEvent(EventID::OnStartGuideTips, {this, &GameAdventurePanel::OnStartGuideTips});
}

// --- What it shows ---

void GameAdventurePanel::OnFrame() {
  // Reading the flag clears it, so the lookup runs once after opening or sharing and not in each
  // frame. Several shares between two frames cost a single lookup.
  if (std::exchange(m_SharedFlag, false)) m_ObjShareCoin->SetActive(Player().NextSharePays());
}

void GameAdventurePanel::OnUpdateGame1PanelShow() {
  OnLanguageTableSwitchFinish();
  ShowTipPicture(TipPicture());
  // The same test decides in OnBtnTipCB whether the video is offered, so the badge and the button
  // agree.
  m_BtnTip->GetNode().Find("ad")->SetActive(HintCostsVideo());
  Markers::UpdateDiyGuideShow(*m_GuideHandDiy);
}

void GameAdventurePanel::OnLanguageTableSwitchFinish() {
  switch (PlayMode()) {
    case Adventure: return ShowLevelNumber(Player().GetGameAdventureLevelNum());
    case EditorChallenge: return ShowLevelNumber(GameplayMgr::S().editorChallangeLevelId);
    case EditorTest: return m_TxtLevel->SetText("");
  }
}

void GameAdventurePanel::OnUpdateStepShow() { Markers::ShowUndoAllowance(m_BtnStep->GetNode()); }

void GameAdventurePanel::CheckDotShow() { m_RedDot->SetActive(Markers::ShopHasNews()); }

// --- Its buttons ---

bool GameAdventurePanel::CheckCanTapBtn() {
  const Snake* snake = Level().snake();
  return snake && !snake->isWin() && !snake->isDie();
}

void GameAdventurePanel::OnBtnReplayCB() {
  // A dead snake doesn't block this, unlike the buttons that use IsAtRest.
  if (IsRoundFree()) UIMgr::S().OpenTopPanel(UIID::RestartPanel);
}

// The lose screen comes here too, so the snake may be dead.
void GameAdventurePanel::OnBtnTipCB() {
  if (!IsRoundFree() || !Level().snake() || Level().snake()->isWin()) return;
  // Comes before the counting below, so opening the video offer uses up nothing.
  if (HintCostsVideo()) return UIMgr::S().OpenPanel(UIID::GetGuidePanel);
  // A hint that isn't owned at this point must be one of the day's free ones, since the line above
  // has turned away the rest.
  if (!IsHintOwned()) Player().AddCurUseFreeTipNum();
  // Has to follow the count: set earlier, it would make IsHintOwned true and the free hint would
  // go uncounted. From here on, asking again on this level costs nothing.
  Level().isCurLevelTipAdGot = true;
  if (PlayMode() == Adventure) ReportLevel("c_tips_click", {{"result", 0}});
  SendEvent(EventID::OnGame1BtnTip);
}

void GameAdventurePanel::OnBtnLevelCB() {
  if (IsAtRest()) UIMgr::S().OpenPanel(UIID::LevelPanel);
}

void GameAdventurePanel::OnBtnSetCB() {
  // Doesn't wait for the round to be free, so the settings can open while a move is still playing.
  if (CheckCanTapBtn()) UIMgr::S().OpenPanel(UIID::SettingPanel, {/*showBack=*/true});
}

void GameAdventurePanel::OnBtnShopCB() {
  if (IsAtRest()) UIMgr::S().OpenPanel(UIID::ShopPanel);
}

void GameAdventurePanel::OnBtnEditorCB() {
  if (!IsRoundFree()) return;
  Level().BackToEditorLobby();
  Markers::FollowDiyGuide(*m_GuideHandDiy);
}

void GameAdventurePanel::OnBtnStepCB() {
  if (IsAtRest()) Level().StepBtn();
}

void GameAdventurePanel::OnBtnShareCB() { GameplayMgr::S().Share("game"); }

void GameAdventurePanel::OnBtnNoticeTipCloseCB() { Level().DismissRestartNotice(); }

// --- Notices and effects ---

void GameAdventurePanel::OnReplayBtnAnim(int, const Args& args) {
  m_ReplayShake.Toggle(m_BtnReplay->GetNode(), ArgAt(args, 0).Or(false));
}

void GameAdventurePanel::OnNoticeTipShow(int, const Args& args) {
  // The hint button is hidden in an editor test, so there is nothing to point at.
  OnTipBtnAnim(ArgAt(args, 0).Or(false) && PlayMode() != EditorTest);
}

void GameAdventurePanel::OnTipBtnAnim(bool on) {
  // The notice follows `on` directly, but Toggle stops a shake that already runs. A second true
  // therefore leaves the notice up beside a still button.
  m_NoticeTip->SetActive(on);
  // Start takes the scale as it finds it, and only Stop resets it; a shake begun from a distorted
  // size would keep that as its base.
  m_BtnTip->GetNode().SetLocalScale(1);
  m_TipShake.Toggle(m_BtnTip->GetNode(), on);
}

// A beginner who restarts is shown where the hints are.
void GameAdventurePanel::OnGame1BtnReplay() {
  if (!IsFirstLevels()) return;
  Node& button = m_BtnTip->GetNode();
  // Ends a hint loop that may be running, which would otherwise scale the button at the same time
  // as this sequence.
  ShakeLoop::Stop(button);
  // With the default shake of 0.3 seconds this lasts 1.6: a shake, a pause of one second, and a
  // second shake.
  Tweens::Sequence(button)
      .Append(m_TipShake.Shake(button))
      .Append(m_TipShake.Shake(button).SetDelay(kSecondShakeDelay));
}

// Facing left mirrors the bubble, and its text back again.
void GameAdventurePanel::OnNoticeObjShow(int, const Args& args) {
  // Closing first clears the timer and the old shake, so the new bubble gets its full time. An
  // event without arguments ends here and merely hides it.
  m_ObjNoticeTip->CloseThis();
  if (args.empty()) return;
  const Vec3 facing{ArgAt(args, 2).Or(1.0f), 1, 1};
  // Must follow CloseThis, which sets the scale back to 1, and precede ShowText, whose shake
  // starts from the scale it finds.
  m_ObjNoticeTip->GetNode().SetLocalScale(facing);
  m_ObjNoticeTip->textTrans().SetLocalScale(facing);
  m_ObjNoticeTip->ShowText(args[0].As<std::string>());
  // CloseThis moved the bubble far to the side, so it has to be placed anew each time. Argument 1
  // is a point on the board, not on the interface.
  m_ObjNoticeTip->GetNode().SetPosition(OverBoard(ArgAt(args, 1).As<Vec3>()));
}

void GameAdventurePanel::OnPlayWinEff() {
  m_ObjNoticeTip->CloseThis();  // What it points at is gone.
  // Off and on again, so that a burst still showing starts over.
  m_PlayWinEff->SetActive(false);
  m_PlayWinEff->SetActive(true);
  CallLater(kWinBurstSeconds, {this, [this] { m_PlayWinEff->SetActive(false); }});
}

void GameAdventurePanel::OnStartGuideTips(int, const Args& args) {
  const Ref<Node> head = ArgAt(args, 0).Or(Ref<Node>());
  if (!head) return;
  Node& streak = *m_PlaySankeTipEff;
  // A streak still under way would go on pulling the node to its old target.
  Tweens::Kill(streak);
  streak.SetPosition(m_BtnTip->GetNode().Position());
  streak.SetActive(true);
  // The target is worked out once, so the streak doesn't follow a head that moves meanwhile. The
  // capture refers to the node itself, which must outlive the half second of flight.
  Tweens::Move(streak, OverBoard(head->Position() + kMiddleOfHead), kStreakSeconds).OnComplete({this, [&streak] {
                                                                                                  streak.SetActive(
                                                                                                      false);
                                                                                                }});
}

}  // namespace Brindlecote::Game
