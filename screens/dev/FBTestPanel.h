// A developer's panel for the Facebook layer: its buttons lead to login, sharing, the leaderboard, a test score and a
// like, and after a login it shows the player's photo.
#pragma once

#include "platform/widgets/Button.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

using namespace Tovane;

class FBTestPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  // Gives the "UserIcon" child the photo of the player who logged in.
  void OnLogin(bool isLogin);

 protected:
  void OnUIInit() override;

 private:
  void OnLoginClick() {}
  void OnShareClick();
  void OnRankClick() {}
  void OnScoreTestClick() {}
  void OnLikeClick() {}

  Ref<Button> m_LoginButton, m_OpenInvitePanelButton, m_OpenSharePanelButton, m_OpenRankPanelButton,
      m_OpenScoreTestButton, m_LikeButton;
};

}  // namespace Brindlecote::Game
