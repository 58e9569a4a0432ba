/*
 * Supplies the defaults that FirebaseMgr installs before its fetch, and later reads the active
 * values and passes them to the ad, milestone and attribution managers. Values are read as text
 * and parsed here or by the manager that gets them. A parsing error travels as an exception to
 * ApplyAdPacing or ApplyAll, which stops there and keeps what was already set.
 */
#include "sdk/remote/RemoteValues.h"

#include "ads/AdsMgr.h"
#include "core/helpers/Parsers.h"
#include "platform/base/Reversed.h"
#include "platform/base/Strings.h"
#include "platform/services/analytics/Firebase.h"
#include "sdk/SDKConfig.h"
#include "sdk/attribution/InstallReferrerMgr.h"
#include "sdk/milestones/GgMgr.h"
#include "sdk/milestones/VarazaMgr.h"

namespace Tovane::RemoteValues {
namespace {

using Firebase::RemoteConfig::GetValue;

constexpr char kOpenAds[] = "open_ads";
constexpr char kOpenAllAds[] = "open_ads_all";
constexpr char kOrganicSet[] = "organic_set";
constexpr char kGroupWaitTick[] = "Max_TP_test";
constexpr char kInterstitialGate[] = "intervideo_config";

// Keys with their defaults, the highest threshold of each kind first.
using Thresholds = std::span<const std::pair<const char*, const char*>>;
constexpr Thresholds::value_type kDailyEcpm[] = {{"Varaza25_Top10Percent", "id=162"},
                                                 {"Varaza25_Top20Percent", "id=96"},
                                                 {"Varaza25_Top30Percent", "id=65"},
                                                 {"Varaza25_Top40Percent", "id=46"},
                                                 {"Varaza25_Top50Percent", "id=32"}};
constexpr Thresholds::value_type kLevels[] = {{"LevelEvents_Top30Percent", "id=18"},
                                              {"LevelEvents_Top35Percent", "id=16"},
                                              {"LevelEvents_Top40Percent", "id=14"}};
constexpr Thresholds::value_type kVideos[] = {
    {"RewardVideo_Top30Percent", "id=6"}, {"RewardVideo_Top35Percent", "id=5"}, {"RewardVideo_Top40Percent", "id=1"}};

// Managers match thresholds by position, so the order counts. The daily eCPM defaults come out as
// 32, 46, 65, 96, 162, and the levels and videos as 14, 16, 18 and then 1, 5, 6.
Args LowestFirst(std::initializer_list<Thresholds> kinds) {
  Args texts;
  for (const Thresholds kind : kinds) {
    // The default in the pair is not needed here, because Defaults has given it to Firebase and
    // GetValue falls back to it.
    for (const auto& [key, fallback] : Reversed(kind)) texts.emplace_back(GetValue(key));
  }
  return texts;
}

bool GetSwitch(const char* key) {
  const std::string text = ToLower(GetValue(key));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  // Anything else, an empty text included, throws rather than counting as off.
  throw DataError(Format("{0} is no switch", key));
}

void SetAdPacing() {
  AdsMgr::S().InitRemoteInterCd(GetValue(kInterstitialGate));
  AdsMgr::S().SetGroupTick(Helper::RequireInteger<int>(GetValue(kGroupWaitTick)));
}

}  // namespace

ValueMap Defaults() {
  ValueMap defaults{{kOpenAds, true}, {kOpenAllAds, true}, {kOrganicSet, 0}};
  for (const Thresholds kind : {Thresholds(kDailyEcpm), Thresholds(kLevels), Thresholds(kVideos)}) {
    for (const auto& [key, fallback] : kind) defaults.Set(key, fallback);
  }
  const FirebaseConfig& config = SDKConfig::S().firebaseConfig;
  defaults.Set(kGroupWaitTick, "2");
  // GetABTest looks for "b", so a player without a value from the server is not in that segment.
  defaults.Set(config.remoteName, "a");
  defaults.Set(kInterstitialGate, config.remoteInter);
  return defaults;
}

void ApplyAdPacing() try { SetAdPacing(); } catch (const std::exception&) {
}

void ApplyAll() try {
  // Init25 acts once a run, so this must follow the fetch: an earlier call would fix the
  // thresholds at older values.
  VarazaMgr::S().Init25(LowestFirst({kDailyEcpm}));
  GgMgr::S().Init(LowestFirst({kLevels, kVideos}));
  SetAdPacing();
  // The remote switch says that ads are open and the setter takes the opposite, a mode without
  // ads, hence the negation.
  AdsMgr::S().SetIsRemoteOrNoAdsMode(!GetSwitch(kOpenAds));
  AdsMgr::S().SetIsRemoteAllNoAdsMode(!GetSwitch(kOpenAllAds));

  // 0 leaves the attribution alone.
  const auto organicSet = Helper::RequireInteger<int64_t>(GetValue(kOrganicSet));
  // 1 marks the install as organic, and any other number but 0, such as 2, as not organic.
  if (organicSet != 0) InstallReferrerMgr::S().SetOrganic(organicSet == 1);
} catch (const std::exception&) {
}

}  // namespace Tovane::RemoteValues
