/*
 * Builds the pages of level buttons and keeps them in step with the player's progress. InitShow
 * creates pages and items on first use, then turns to the current level; each item redraws itself
 * on OnUpdateLevelItemShow. Subclasses supply the current and unlocked levels and decide what a
 * tap does.
 */
#include "screens/levels/LevelGrid.h"

#include "platform/base/Format.h"
#include "puzzle/EventID.h"
#include "puzzle/flow/GameplayMgr.h"
#include "screens/levels/LevelChoice.h"

namespace Brindlecote::Game {
namespace {

constexpr int kLevelsToAPage = 10;

}  // namespace

void AbstractLevelItem::Init(int level) {
  m_LevelNum = level;
  GetNode().SetName(Format("Level{0}", level));
  // Init adds listeners, so it is meant to run once for an item; BuildPages calls it right after
  // creating one.
  GetNode().Require<Button>().onClick.Add({this, &AbstractLevelItem::OnItemClickCB});
  m_Events.Register(EventID::OnUpdateLevelItemShow, {this, &AbstractLevelItem::UpdateShow});
  m_TextNum->SetText(std::to_string(level));
  UpdateShow();
}

void AbstractLevelItem::UpdateShow() {
  // With 7 levels unlocked and 5 current, item 5 shows On, item 8 the video mark, items from 9 the
  // lock. Numbers appear on 1 to 7 only, and a current level beyond the unlocked ones lights no
  // item.
  const bool isCurrent = IsPassedLevel() && m_LevelNum == CurrentLevel();
  m_ObjOn->SetActive(isCurrent);
  m_ObjOff->SetActive(!isCurrent);
  m_ObjCanAds->SetActive(IsNextLevel());
  m_ObjLock->SetActive(IsLockedLevel());
  m_TextNum->GetNode().SetActive(IsPassedLevel());
}

void AbstractLevelItem::OnItemClickCB() {
  if (IsPassedLevel()) return Choose(m_LevelNum);
  if (IsNextLevel()) return Unlock(m_LevelNum);
  LevelChoice::Refuse(UnlockedLevel());
}

void AbstractLevelPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_ScrollRectSkinView, m_TxtNum, m_BtnLeft, m_BtnRight, m_BtnClose, m_Bg, m_PagePrefab, m_LevelItemPrefab);
}

void AbstractLevelPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  m_PageViewSkinView = &m_ScrollRectSkinView->GetNode().Require<PageView>();
  m_PageViewSkinView->OnPageChanged.Add({this, &AbstractLevelPanel::OnSkinPageChanged});
  Bind(m_BtnLeft, onClickBtnLeft, [this] { m_PageViewSkinView->PageBefore(); });
  Bind(m_BtnRight, onClickBtnRight, [this] { m_PageViewSkinView->PageNext(); });
  Bind(m_BtnClose, onClickBtnClose, &AbstractLevelPanel::OnBtnBackCB);
}

void AbstractLevelPanel::InitShow(int levelCount, int currentLevel) {
  // Once pages stand, a different levelCount has no effect.
  if (m_PageViewSkinView->GetPageCount() == 0) BuildPages(levelCount);
  // Levels count from 1 and pages from 0: level 10 is on page 0, level 11 on page 1.
  m_PageViewSkinView->PageTo((currentLevel - 1) / kLevelsToAPage);
  // Called directly so that the label and arrows are right even if the page did not change.
  OnSkinPageChanged();
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
}

void AbstractLevelPanel::BuildPages(int levelCount) {
  Node* page = nullptr;
  for (int level = 1; level <= levelCount; ++level) {
    // Levels 1, 11, 21 and so on open a new page, so 23 levels give three pages, the last with
    // three items. Level 1 does so too, which is why page is set before the first item needs it.
    if ((level - 1) % kLevelsToAPage == 0) page = &m_PagePrefab->Instantiate(m_ScrollRectSkinView->Content());
    m_LevelItemPrefab->Instantiate(page).Require<AbstractLevelItem>().Init(level);
  }
  m_PageViewSkinView->Init();
}

void AbstractLevelPanel::OnSkinPageChanged() {
  // The index starts at 0, the label at 1. The left arrow is hidden on the first page, the right
  // one on the last.
  const int page = m_PageViewSkinView->GetCurPageIndex() + 1, pageCount = m_PageViewSkinView->GetPageCount();
  m_TxtNum->SetText(Format("{0}/{1}", page, pageCount));
  m_BtnLeft->GetNode().SetActive(page > 1);
  m_BtnRight->GetNode().SetActive(page < pageCount);
}

}  // namespace Brindlecote::Game
