// The pages of level buttons that the snake's and the frog's level selects share (UI/Pieces/LevelGrid and LevelCell).
#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/scrolling/PageView.h"

namespace Brindlecote::Game {

// One level's button: passed, next (a video unlocks it) or locked.
class AbstractLevelItem : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_TextNum, m_ObjLock, m_ObjCanAds, m_ObjOff, m_ObjOn); }
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  void Init(int level);

  bool IsPassedLevel() const { return m_LevelNum <= UnlockedLevel(); }
  bool IsNextLevel() const { return m_LevelNum == UnlockedLevel() + 1; }
  bool IsLockedLevel() const { return m_LevelNum > UnlockedLevel() + 1; }

 protected:
  virtual int CurrentLevel() const = 0;
  virtual int UnlockedLevel() const = 0;

  // A tap on a passed level, and one on the next.
  virtual void Choose(int level) = 0;
  virtual void Unlock(int level) = 0;

 private:
  void UpdateShow();
  void OnItemClickCB();

  int m_LevelNum = 0;
  Ref<Text> m_TextNum;
  Ref<Node> m_ObjLock, m_ObjCanAds, m_ObjOff, m_ObjOn;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

class AbstractLevelPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnLeft, onClickBtnRight, onClickBtnClose;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  virtual void OnBtnBackCB() { HideSelfWithAnim(); }

  // Builds the pages unless they stand already, turns to the current level's, and shows the equipped background.
  void InitShow(int levelCount, int currentLevel);

 private:
  void BuildPages(int levelCount);
  void OnSkinPageChanged();

  Ref<ScrollView> m_ScrollRectSkinView;
  Ref<PageView> m_PageViewSkinView;
  Ref<Text> m_TxtNum;
  Ref<Button> m_BtnLeft, m_BtnRight, m_BtnClose;
  Ref<Image> m_Bg;
  TemplatePtr m_PagePrefab, m_LevelItemPrefab;
};

}  // namespace Brindlecote::Game
