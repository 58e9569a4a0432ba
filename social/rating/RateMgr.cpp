/*
 * Counts requests for a review and passes one on at each multiple of the caller's frequency. On
 * Android the handler answers with the rating panel, and the store's page opens through SocialMgr.
 */
#include "social/rating/RateMgr.h"

#include "core/log/Log.h"
#include "sdk/SDKConfig.h"
#include "social/SocialMgr.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

void Plugin::RateHandler_Android::RequestReview() { UIMgr::S().OpenTopPanel(EngineUI::RatePanel); }
void Plugin::RateHandler_Android::OpenRatingPage() { SocialMgr::S().OpenMarketRatePage(); }
void Plugin::RateHandler_Editor::OpenRatingPage() { Log::i("No rating page for editor."); }

bool RateMgr::RequestReviewCount(int frequency) {
  ++m_RateCount;
  // Zero is tested first, because a remainder by zero is undefined. With a frequency of 3, the
  // third and sixth calls ask.
  if (frequency == 0 || m_RateCount % frequency != 0) return false;
  RequestReview();
  return true;
}

std::string RateMgr::iOS_App_ID() { return SDKConfig::S().iosAppID; }
std::string RateMgr::Android_App_ID() { return SDKConfig::S().bundleIDAndroid; }

}  // namespace Tovane
