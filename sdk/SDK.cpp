/*
 * Makes the adapter classes known by name and checks the settings that they and their services
 * read.
 */
#include "sdk/SDK.h"

#include "ads/IronSourceMgr.h"
#include "ads/OfficialVersionAdPanel.h"
#include "ads/max/ApplovinMaxAdsAdapter.h"
#include "ads/tradplus/TradPlusAdsAdapter.h"
#include "platform/data/Classes.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "platform/services/analytics/Facebook.h"
#include "platform/services/analytics/Firebase.h"
#include "sdk/SDKConfig.h"
#include "sdk/adapters/AdjustDataAdapter.h"
#include "sdk/adapters/AppsflyerDataAdapter.h"
#include "sdk/adapters/FacebookDataAdapter.h"
#include "sdk/adapters/LarchkitAdapter.h"
#include "sdk/adapters/RangersAdapter.h"
#include "sdk/adapters/TalkingDataAdapter.h"
#include "sdk/adapters/ThinkingDataAdapter.h"

namespace Tovane {

void RegisterSDKClasses() {
  // RegisterAdapterIn finds a class by the name in its settings. An adapter missing from this list
  // is passed over with a "Not Support" warning, even when its settings enable it.
  Classes::Register<ThinkingDataAdapter, AdjustDataAdapter, AppsflyerDataAdapter, FacebookDataAdapter,
                    TalkingDataAdapter, RangersAdapter, LarchkitAdapter, IronSourceMgr, ApplovinMaxAdsAdapter,
                    TradPlusAdsAdapter, OfficialVersionAdPanel>();
}

void CheckSDKSettings() {
  // A check that throws ends the function, so the sections after it stay unchecked until that
  // mistake is mended.
  Settings::Check<SDKConfig>(SDKConfig::kSection);
  Settings::Check<AdSettings>("ads");
  Firebase::RemoteConfig::CheckSettings();
  Facebook::CheckSettings();
}

}  // namespace Tovane
