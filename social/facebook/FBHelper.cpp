/*
 * Opens a top panel chosen by the Facebook state; a player with only a read login still gets the
 * login panel, not the log-out one.
 */
#include "social/facebook/FBHelper.h"

#include "sdk/SDKUI.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

void FBHelper::Login() {
  if (FacebookSocialAdapter::S().socialState() != SocialState::PublishPermission) {
    UIMgr::S().OpenTopPanel(SDKUI::FBLoginPanel);
  }
}

void FBHelper::Logout() {
  if (FacebookSocialAdapter::S().socialState() == SocialState::PublishPermission) {
    UIMgr::S().OpenTopPanel(SDKUI::FBLogoutPanel);
  }
}

}  // namespace Tovane
