// The four screens of the Facebook layer: login, log-out, the player's card and the friends' leaderboard with its row.
// Nothing in the game opens them; whoever does registers their rows under the SDKUI ids.
#pragma once

#include "platform/widgets/Text.h"
#include "social/facebook/FBPhotoView.h"
#include "ui/lists/IUListView.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class FBLoginPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  BackKeyCodeResult OnBackKeyDown() override;
  void Login2FB();

 protected:
  void OnUIInit() override;
  void OnOpen() override;

 private:
  void OnFBLoginEvent(int, const Args& args);

  Ref<Button> m_RetryButton, m_OKButton, m_CloseButton;
  Ref<Text> m_LoginState;  // Nothing writes it.
};

class FBLogoutPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void Logout2FB();

 protected:
  void OnUIInit() override;
  void OnOpen() override;

 private:
  Ref<Button> m_OKButton, m_CloseButton;
};

class FBPlayerInfoPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void ShowLoadingUI() {}

 protected:
  void OnUIInit() override;
  void OnOpen() override;
  void OnPanelOpen(const Args& args) override;

 private:
  // Asks for the player's record when there is none yet, unless the last answer said that it failed.
  void UpdateUI(bool mayAsk);
  void OnPlayerInfo(int, const Args& args);

  Ref<FBPhotoView> m_HighQualityIcon, m_LowQualityIcon;
  Ref<Button> m_CloseButton;
  Ref<Text> m_NameLabel, m_ScoreLabel, m_RankLabel;
};

class FBRankCell : public IUListItemView {
 public:
  void Describe(Fields& fields) override;
  void SetData(const FacebookUser& user, int index);

 private:
  Ref<Text> m_RankNum, m_NameLabel, m_MaxScore;
  Ref<FBPhotoView> m_Icon;
  Ref<Image> m_SelfBackGround, m_RankIcon;
  Color m_FirstColor, m_ScenedColor;
  std::vector<SpritePtr> m_CrownImage;  // One for each place on the podium.
};

class FBRankPanel : public AbstractPanel {
 public:
  static constexpr int kRankLimit = 30;

  void Describe(Fields& fields) override;

  bool isReady2Show() const { return m_IsReadyShow; }
  void SetReady2Show(bool ready);
  void RegisterReadyShowListener(Action callback) { m_ReadyShowCallback = std::move(callback); }

 protected:
  void OnUIInit() override;
  void OnOpen() override;

 private:
  void UpdateUI();
  void UpdateRankListview();
  void OnRenderRow(Node& row, int index);

  Ref<Button> m_LoginButton, m_CloseButton;  // Either may be missing.
  Ref<IUListView> m_ListView;
  std::vector<FacebookUser> m_DataArray;
  bool m_IsReadyShow = false;
  Action m_ReadyShowCallback;
};

}  // namespace Tovane
