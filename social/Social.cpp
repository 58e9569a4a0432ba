/*
 * Makes the social behaviours known to Classes and hands CloudTexts a source function that
 * forwards each request, with both its callbacks, to CloudMgr.
 */
#include "social/Social.h"

#include "platform/data/Classes.h"
#include "res/tables/CloudTexts.h"
#include "social/cloud/CloudMgr.h"
#include "social/device/ShareHideComponment.h"
#include "social/facebook/FBPhotoView.h"
#include "social/facebook/panels/FacebookPanels.h"
#include "social/promotion/CrossExtension.h"
#include "social/rating/ReviewPanel.h"
#include "social/sharing/QRCodeDrawDemo.h"
#include "social/sharing/SharePanel.h"

namespace Tovane {

void RegisterSocialClasses() {
  Classes::Register<QRCodeDrawDemo, ReviewPanel, SharePanel, ShareHideComponment, FBPhotoView, FBLoginPanel,
                    FBLogoutPanel, FBPlayerInfoPanel, FBRankCell, FBRankPanel, CrossExtensionView,
                    CrossExtensionPanel>();
  // CloudMgr::S() is called inside the lambda, so the manager is fetched at each request and not
  // during registration.
  CloudTexts::SetSource([](const std::string& file, CloudTexts::OnText onSuccess, CloudTexts::OnText onError) {
    CloudMgr::S().GetCloudTextRes(file, std::move(onSuccess), std::move(onError));
  });
}

}  // namespace Tovane
