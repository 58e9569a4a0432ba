/*
 * Works out which level a map node stands for, shows it as current, clear or locked, and answers a
 * tap by entering the level or refusing. UpdateShow runs on waking and again at each
 * OnUpdateLevelItemShow. The chapter's markers are shared: whichever item finds that one belongs
 * to it moves it over itself.
 */
#include "screens/map/MapItem.h"

#include "core/log/Log.h"
#include "platform/animation/Tween.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "puzzle/EventID.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/levels/LevelChoice.h"
#include "screens/map/ChapterReward.h"
#include "screens/skins/SkinPictures.h"

namespace Brindlecote::Game {
namespace {

constexpr std::string_view kLevelPrefix = "LevelItem", kChapterPrefix = "World";

constexpr Vec3 kSnakeOffset{0, 60, 0}, kRewardOffset{0, 30, 0}, kVideoOffset{50, -34, 0};
constexpr float kWalkSeconds = 1;

// Cuts the prefix off by its length, so LevelItem7 gives 7. Renaming the nodes in the template
// changes the levels.
int NumberAfter(std::string_view prefix, const Node& node) {
  return ParseNumber<int>(node.Name().substr(prefix.size())).value();
}

}  // namespace

void TipUnlockAd::OnWake() { GetNode().Require<Button>().onClick.Add({this, &TipUnlockAd::OnBtnUnlockAd}); }

void TipUnlockAd::OnBtnUnlockAd() { LevelChoice::UnlockAndEnter(m_CurItemLevel, *this); }

// The level in the name counts from 1 and the chapter from 0: LevelItem7 in World2 is 7 + 50 * 2 =
// 107.
int MapItem::CurAllLevel() const { return m_CurLevel + kChapterLevels * m_CurMapIndex; }
bool MapItem::IsPassedLevel() const { return CurAllLevel() <= Player().GetGameAdventureUnLockNum(); }
bool MapItem::IsNextLevel() const { return CurAllLevel() == Player().GetGameAdventureUnLockNum() + 1; }

void MapItem::OnWake() {
  m_CurLevel = NumberAfter(kLevelPrefix, GetNode());
  m_CurMapIndex = NumberAfter(kChapterPrefix, *GetNode().Parent());
  for (Text* label : GetNode().GetAllInChildren<Text>(true)) label->SetText(std::to_string(m_CurLevel));
  GetNode().Require<Button>().onClick.Add({this, &MapItem::OnSelectLevel});
  m_Events.Register(EventID::OnUpdateLevelItemShow, {this, &MapItem::UpdateShow});
  UpdateShow();
}

// One of the three images is active at a time. With 12 levels unlocked and level 9 current, 9 is
// current, the others up to 12 are clear, and 13 is locked and gets the video button.
void MapItem::UpdateShow() {
  const bool isCurrent = IsPassedLevel() && CurAllLevel() == Player().GetGameAdventureLevelNum();
  m_ImageCur->SetActive(isCurrent);
  m_ImageClear->SetActive(IsPassedLevel() && !isCurrent);
  m_ImageLock->SetActive(IsLockedLevel());

  if (isCurrent) BringSnake();
  if (IsLockedLevel()) ShowRewardIfHere();
  if (IsNextLevel()) Summon("TipUnlockAd", kVideoOffset).Require<TipUnlockAd>().SetCurItemLevel(CurAllLevel());
}

Node& MapItem::Summon(std::string_view marker, Vec3 offset) const {
  Node& node = *Ref(GetNode().Parent()->Find(marker));
  // Marker and level have the same parent, so their local positions can be added up directly.
  node.SetLocalPosition(GetNode().LocalPosition() + offset);
  node.SetActive(true);
  return node;
}

// It walks over from where it last stood, except onto a chapter's first level.
void MapItem::BringSnake() const {
  Node& snake = Summon("TipCurSnake", kSnakeOffset);
  // Summon has already put the snake at its goal, so the goal is read here, before the snake is
  // set back to walk from its old place.
  const Vec3 goal = snake.LocalPosition();
  const Action remember{&snake, [goal] { Player().MapItemPos = goal; }};
  Tweens::Kill(snake);
  if (m_CurLevel == 1) return remember();
  snake.SetLocalPosition(Player().MapItemPos);
  Tweens::MoveLocal(snake, goal, kWalkSeconds).OnComplete(remember);
}

void MapItem::ShowRewardIfHere() const {
  const TDLevelSkin* reward = TDLevelSkinTable::GetLevelSkinByOrder(Player().LevelSkinIndex);
  if (!reward || reward->levelId != CurAllLevel()) return;
  Summon("TipUnlockSnake", kRewardOffset).Require<TipUnlockSnake>().SetIcon(SkinIcon(reward->skinId));
}

void MapItem::OnSelectLevel() {
  Log::i("Map level {0} of chapter {1} is level {2}", m_CurLevel, m_CurMapIndex, CurAllLevel());
  Log::i("The current level is {0}", Player().GetGameAdventureLevelNum());
  if (IsPassedLevel()) return LevelChoice::Enter(CurAllLevel());
  LevelChoice::Refuse(Player().GetGameAdventureUnLockNum());
}

}  // namespace Brindlecote::Game
