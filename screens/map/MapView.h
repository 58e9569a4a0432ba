// The chapter map on the level select: one of three scrolling landscapes, the overview that switches between them, and
// the reward at a chapter's end. A chapter is built when it is first shown.
#pragma once

#include <array>

#include "core/events/EventRegisterHelper.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "res/language/AutoTranslation.h"
#include "screens/map/ChapterReward.h"

namespace Brindlecote::Game {

class MapView : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  int mapIndex() const { return m_MapIndex; }

 private:
  void BindButtons();
  void Init();
  void ShowChapter(int chapter, float position);
  void UpdateLevelProgress();
  void OnPropNumUpdate();
  void OnBtnLevel();

  // The overview
  void OnBtnMap();
  void TurnOverviewTo(int chapter);
  void OnBtnMapSelect(int chapter);
  void OnBtnCloseMini() { m_MapMini->SetActive(false); }

  // The reward
  void ShowMapRewardView();
  void OnBtnGetMapReward();

  Ref<ScrollView> m_srView;
  Ref<Button> m_btnHome, m_btnSetting, m_btnLevel, m_btnMap;
  Ref<Text> m_txtCoin;
  Ref<AutoTranslation> m_txtChapter;
  Ref<Image> m_imgProgress;

  Ref<Node> m_MapMini;
  Ref<ScrollView> m_srViewMini;
  Ref<Button> m_btnMapLeft, m_btnMapRight, m_btnCloseMini;
  std::vector<Ref<Button>> m_btnMapSelect;  // By chapter, like the locks.
  std::vector<Ref<Node>> m_objLock;

  Ref<Node> m_Shield, m_MapRewardView;
  Ref<Text> m_txtRewardCoin;
  Ref<Image> m_imgMapIcon;
  Ref<Button> m_btnGetMapReward;

  std::array<Ref<Node>, kChapterCount> m_MapList;
  int m_MapIndex = 0, m_OverviewIndex = 0;
  std::optional<TDLevelSkin> m_Reward;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

}  // namespace Brindlecote::Game
