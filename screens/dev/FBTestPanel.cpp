/*
 * Connects the panel's buttons to their click methods and shows the player's photo after a login.
 * OnLogin goes from the login result to the current Facebook user, and from there to the
 * NetImageView on the icon node.
 */
#include "screens/dev/FBTestPanel.h"

#include "core/log/Log.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "ui/bound/NetImageView.h"

namespace Brindlecote::Game {

void FBTestPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_LoginButton, m_OpenInvitePanelButton, m_OpenSharePanelButton, m_OpenRankPanelButton, m_OpenScoreTestButton,
         m_LikeButton);
}

// The invite button is left as it is.
void FBTestPanel::OnUIInit() {
  Bind(m_LoginButton, &FBTestPanel::OnLoginClick);
  Bind(m_OpenSharePanelButton, &FBTestPanel::OnShareClick);
  Bind(m_OpenRankPanelButton, &FBTestPanel::OnRankClick);
  Bind(m_OpenScoreTestButton, &FBTestPanel::OnScoreTestClick);
  Bind(m_LikeButton, &FBTestPanel::OnLikeClick);
}

void FBTestPanel::OnShareClick() { Log::i("This is the share Button Click"); }

void FBTestPanel::OnLogin(bool isLogin) {
  if (!isLogin) return;
  Log::i("init Icon");
  Node* icon = GetNode().FindBelow("UserIcon");
  NetImageView* photo = icon ? icon->Get<NetImageView>() : nullptr;
  const FacebookUser self = FacebookSocialAdapter::S().selfUserInfo();
  // With no icon node, no image view on it or no known user, the picture stays as it is.
  if (!photo || !self) return;
  photo->SetPrefixKey("FBPhoto:");
  // What is passed as the url is the bare user id; the prefix set just before marks it as a photo
  // key.
  photo->SetImageUrl(self->userID);
}

}  // namespace Brindlecote::Game
