/*
 * Shows one chapter at a time, with the player's progress and coins. Init takes an earned reward
 * first, because that decides which chapter to open, and then calls ShowChapter, through which
 * every change of chapter goes. The overview has an index of its own, m_OverviewIndex, and changes
 * the map only when a chapter is picked. Claiming the reward pays the coins, equips the skin and
 * enters the next level.
 */
#include "screens/map/MapView.h"

#include "core/log/Log.h"
#include "platform/animation/Tween.h"
#include "platform/base/Global.h"
#include "platform/scene/Template.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/levels/LevelChoice.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/SkinPictures.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr float kRewardDelay = 1, kOverviewTurnSeconds = 0.25f;

// The map opens over every new board, and each board unloads whatever is unused. These stay.
struct KeptTemplates {
  TemplatePtr screen, chapter;
};

const Template& ChapterTemplate(int chapter) {
  const std::string folder = "UI/Panels/GamePanel/LevelPanel/";
  KeptTemplates& kept = Global<KeptTemplates>();
  // Replaces the pair as a whole, so one chapter's template is held at a time. Use the returned
  // reference before the next call.
  kept = {Resources().Require<Template>(folder + "LevelPanel"),
          Resources().Require<Template>(Format("{0}World{1}", folder, chapter))};
  return *kept.chapter;
}

// Level 75 in chapter 1 gives 75 / 50 - 1 = 0.5. A level of another chapter falls outside 0 to 1,
// so ShowChapter clamps the result.
float ShareOfChapter(int level, int chapter) { return static_cast<float>(level) / kChapterLevels - chapter; }
// Three chapters lie at 0, 0.5 and 1. The float literal keeps this from being an integer division.
float OverviewPosition(int chapter) { return chapter / (kChapterCount - 1.0f); }

void CloseLevelSelect() { UIMgr::S().ClosePanelAsUIID(UIID::LevelPanel); }

}  // namespace

void MapView::Describe(Fields& fields) {
  FIELDS(m_srView, m_btnHome, m_btnSetting, m_btnLevel, m_btnMap, m_txtCoin, m_txtChapter, m_imgProgress);
  FIELDS(m_MapMini, m_srViewMini, m_btnMapLeft, m_btnMapRight, m_btnCloseMini, m_btnMapSelect, m_objLock);
  FIELDS(m_Shield, m_MapRewardView, m_txtRewardCoin, m_imgMapIcon, m_btnGetMapReward);
}

void MapView::OnWake() {
  BindButtons();
  m_srViewMini->onValueChanged.Add({this, [](Vec2 position) { Log::i("The overview is at {0}", position.x); }});
  m_Events.Register(EventID::OnPropNumUpdate, {this, &MapView::OnPropNumUpdate});
  Init();
}

void MapView::BindButtons() {
  m_btnHome->onClick.Add({this, [] { UIMgr::S().OpenPanel(UIID::ShopPanel); }});
  m_btnSetting->onClick.Add({this, [] { UIMgr::S().OpenPanel(UIID::SettingPanel, {true}); }});
  m_btnLevel->onClick.Add({this, &MapView::OnBtnLevel});
  m_btnMap->onClick.Add({this, &MapView::OnBtnMap});
  m_btnMapLeft->onClick.Add({this, [this] { TurnOverviewTo(m_OverviewIndex - 1); }});
  m_btnMapRight->onClick.Add({this, [this] { TurnOverviewTo(m_OverviewIndex + 1); }});
  m_btnCloseMini->onClick.Add({this, &MapView::OnBtnCloseMini});
  m_btnGetMapReward->onClick.Add({this, &MapView::OnBtnGetMapReward});
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    // Each button captures its own chapter by value. The template must list at least kChapterCount
    // buttons, or at() throws.
    m_btnMapSelect.at(chapter)->onClick.Add({this, [this, chapter] { OnBtnMapSelect(chapter); }});
  }
}

void MapView::Init() {
  if (const TDLevelSkin* earned = ChapterReward::TakeEarned()) {
    m_Reward = *earned;
    m_Shield->SetActive(true);  // The reward is shown only once, so the player must not leave before it.
    AfterRealSeconds(kRewardDelay, {this, &MapView::ShowMapRewardView});
  }
  const int current = Player().GetGameAdventureLevelNum();
  // A reward pins the map to the chapter it ends. With a reward for level 50 and the current level
  // at 51, chapter 0 opens, and its position of 51 / 50 = 1.02 is clamped to the right end.
  const int chapter = ChapterOf(m_Reward ? m_Reward->levelId : current);
  ShowChapter(chapter, ShareOfChapter(current, chapter));

  // With 50 levels unlocked only chapter 0 is open; the 51st opens chapter 1.
  const int lastOpenChapter = ChapterOf(Player().GetGameAdventureUnLockNum());
  for (int each = 0; each < kChapterCount; ++each) m_objLock.at(each)->SetActive(each > lastOpenChapter);
  OnPropNumUpdate();
}

void MapView::ShowChapter(int chapter, float position) {
  // Hides the old chapter while m_MapIndex still points to it. On the first call there is none
  // yet. Hidden chapters stay in m_MapList and are reused.
  if (m_MapList[m_MapIndex]) m_MapList[m_MapIndex]->SetActive(false);
  m_MapIndex = chapter;
  Ref<Node>& map = m_MapList.at(chapter);
  if (!map) map = &ChapterTemplate(chapter).Instantiate(m_srView->Content());
  map->SetActive(true);
  m_srView->SetHorizontalPosition(Clamp01(position));
  m_txtChapter->SetKey(Format("Map_chapter{0}", chapter));
  UpdateLevelProgress();
}

void MapView::UpdateLevelProgress() {
  // Counts the levels before the current one: at level 26 the bar of chapter 0 stands at 25 / 50,
  // half full.
  m_imgProgress->SetFillAmount(ShareOfChapter(Player().GetGameAdventureLevelNum() - 1, m_MapIndex));
}

void MapView::OnPropNumUpdate() { m_txtCoin->SetText(std::to_string(Player().coinNum)); }

// The button says "Play". Over the lobby there is no board behind the map to uncover, so it asks for one.
void MapView::OnBtnLevel() {
  CloseLevelSelect();
  if (!GameAdventureMgr::Current()) LevelChoice::Enter(Player().GetGameAdventureLevelNum());
}

void MapView::OnBtnMap() {
  m_MapMini->SetActive(true);
  TurnOverviewTo(m_MapIndex);
  // Finishes the turn just begun, so the overview opens at the chapter on show instead of sliding
  // there.
  Tweens::Complete(*m_srViewMini);
}

void MapView::TurnOverviewTo(int chapter) {
  // The arrows pass an index one step away, which may lie beyond either end.
  m_OverviewIndex = std::clamp(chapter, 0, kChapterCount - 1);
  m_btnMapLeft->GetNode().SetActive(m_OverviewIndex > 0);
  m_btnMapRight->GetNode().SetActive(m_OverviewIndex < kChapterCount - 1);

  ScrollView& view = *m_srViewMini;
  const auto scroll = [&view](float position) { view.SetHorizontalPosition(position); };
  // A turn still under way would go on writing the position against the new one. The new turn
  // starts from wherever the view stands now.
  Tweens::Kill(view);
  Tweens::Number(view, view.HorizontalPosition(), OverviewPosition(m_OverviewIndex), kOverviewTurnSeconds, scroll)
      .SetEase(Ease::OutQuad);
}

void MapView::OnBtnMapSelect(int chapter) {
  ShowChapter(chapter, 0);
  OnBtnCloseMini();
}

void MapView::ShowMapRewardView() {
  m_txtRewardCoin->SetText(Format("+{0}", ChapterReward::kCoins));
  m_imgMapIcon->SetSprite(SkinIcon(m_Reward->skinId));
  m_MapRewardView->SetActive(true);
}

void MapView::OnBtnGetMapReward() {
  // Needs m_Reward, which Init fills before it schedules the reward view.
  const TDLevelSkin& reward = m_Reward.value();
  Player().AddCoinNum(ChapterReward::kCoins, true);
  Player().UnlockSkin(reward.playerType(), reward.skinId);
  SkinMgr::S().EquipSkinWithUpdateShow(reward.playerType(), SkinType::All, reward.skinId);
  CloseLevelSelect();
  LevelChoice::Enter(reward.levelId + 1);
}

}  // namespace Brindlecote::Game
