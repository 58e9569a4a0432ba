// A level on a chapter map, and the markers that stand on one level or another. The markers are the levels' siblings.
#pragma once

#include "core/events/EventRegisterHelper.h"
#include "platform/widgets/Image.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

// Shows the skin that the player is working towards, over the level that completes it.
class TipUnlockSnake : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_imgIcon); }
  void SetIcon(SpritePtr icon) { m_imgIcon->SetSprite(std::move(icon)); }

 private:
  Ref<Image> m_imgIcon;
};

// The button that unlocks the next level for a video.
class TipUnlockAd : public Behaviour {
 public:
  void OnWake() override;

  int CurItemLevel() const { return m_CurItemLevel; }
  void SetCurItemLevel(int level) { m_CurItemLevel = level; }

 private:
  void OnBtnUnlockAd();

  int m_CurItemLevel = 0;
};

// Its numbers come from the names: LevelItem7 in World1 is level 57.
class MapItem : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_ImageCur, m_ImageClear, m_ImageLock); }
  void OnWake() override;
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  int CurMapIndex() const { return m_CurMapIndex; }
  int CurAllLevel() const;

  bool IsPassedLevel() const;
  bool IsLockedLevel() const { return !IsPassedLevel(); }
  bool IsNextLevel() const;

 private:
  void UpdateShow();
  void OnSelectLevel();

  Node& Summon(std::string_view marker, Vec3 offset) const;
  void BringSnake() const;
  void ShowRewardIfHere() const;

  Ref<Node> m_ImageCur, m_ImageClear, m_ImageLock;
  int m_CurLevel = 0, m_CurMapIndex = 0;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

}  // namespace Brindlecote::Game
