/*
 * Stands between the screens that want an ad and IronSourceMgr, which shows it. A request is
 * reported, checked for readiness (an interstitial also against level and cooldown), and passed on
 * with the caller's callbacks wrapped by OnSuccess and OnFailure. The success wrapper also stamps
 * m_RecordShowTime, which the interstitial gate reads, so rewarded videos and interstitials share
 * one cooldown. Apart from that, Init registers the mediation adapters, InitAllAdData starts them,
 * and the ad table is kept by group with the eCPM of each unit. Init must come before
 * InitAllAdData, which goes through the registered adapters only once.
 */
#include "ads/AdsMgr.h"

#include "ads/IPlatformAdsAdapter.h"
#include "ads/IronSourceMgr.h"
#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {
namespace {

constexpr int kClickGuardSeconds = 5;
// Misses 1 to 14 in a row show the "try later" text, the 15th and later ones this advice. A
// request that finds a video ready sets the count back to 0.
constexpr int kMissesThatBlameTheNetwork = 15;
constexpr char kCheckNetwork[] = "Sorry, the video is not ready yet. Please check your network.";

void Report(const char* event, const std::string& tag) { DataAnalysisMgr::S().CustomEvent(event, tag); }

// Repeated taps on one button count as one click. The guard opens again once less than a whole second of it is left.
void ReportClick(const std::string& tag) {
  const std::string key = "reward_event_time_" + tag;
  // A missing or unreadable entry counts as 0 ticks, long past, so the first click on a tag is
  // reported.
  const DateTime guardedUntil{ParseNumber<int64_t>(KeyValueStore::GetString(key)).value_or(0)};
  // With 5 seconds, a click at 0 s blocks those up to and including 4 s. A blocked click returns
  // before the store is written, so steady tapping does not extend the guard.
  if (guardedUntil >= Clock::LocalNow().AddSeconds(1)) return;
  KeyValueStore::SetString(key, std::to_string(Clock::LocalNow().AddSeconds(kClickGuardSeconds).ticks));
  Report("s_ads_reward_click", tag);
}

// Below 1 and NaN both fail the comparison and give -1, which the gate treats as off. The cap
// keeps the cast within int, where a larger float would be undefined behaviour. 3.7 becomes 3, 0
// becomes -1.
int LevelOrOff(float number) {
  constexpr float kBeyondAnyLevel = 1e9f;
  return number >= 1 ? static_cast<int>(std::min(number, kBeyondAnyLevel)) : -1;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// IPlatformAdsAdapter, the element type of m_Adapters.
AdsMgr::AdsMgr() = default;
AdsMgr::~AdsMgr() = default;

void AdsMgr::PlayRewardAd(const std::string& tag, OnAdDone successCallBack, Action failedCallBack,
                          const std::string& inter, Action normalCallBack) {
  IronSourceMgr::Trace("PlayRewardAd 111111");
  ReportClick(tag);
  IronSourceMgr::Trace("PlayRewardAd 222222");

  if (!IsRerwardReady(inter)) {
    // Both callbacks run before the message, each guarded by itself, so a fault in one does not
    // cost the other or the message.
    Guarded(failedCallBack);
    Guarded(normalCallBack);
    FloatMessage::S().ShowMsg(++m_AdNotShowCount >= kMissesThatBlameTheNetwork ? kCheckNetwork
                                                                               : IronSourceMgr::kTryLater);
    return;
  }
  Report("s_ads_reward_ready", tag);
  IronSourceMgr::Instance().PlayRewardAd(OnSuccess("s_ads_reward_success", tag, std::move(successCallBack)),
                                         OnFailure("s_ads_reward_failed", tag, std::move(failedCallBack)), inter,
                                         std::move(normalCallBack));
  m_AdNotShowCount = 0;
}

void AdsMgr::PlayInterAd(const std::string& tag, OnAdDone callBack, int level, const std::string& inter) {
  const bool isAllowed = IsTimeShowAble(level);
  PlatformLog::Info(Format("IsTimeShowAble = {0}, Level = {1}", isAllowed, level));
  if (!isAllowed) return Report("s_ads_in_remote_cd", tag);

  Report("s_ads_inter_cilck", tag);
  // Neither this exit nor the gate's above runs the callback; only the reports tell them apart.
  if (!IronSourceMgr::Instance().IsInterstitialReady(inter)) return;
  Report("s_ads_inter_ready", tag);
  // The failure side gets an empty callback, so a failed show is reported but the caller is not
  // told.
  IronSourceMgr::Instance().PlayInterAd(OnSuccess("s_ads_inter_success", tag, std::move(callBack)),
                                        OnFailure("s_ads_inter_falied", tag, {}), inter);
}

// The callers' callbacks are guarded, so that a fault in a screen cannot keep the next ad from loading.
OnAdDone AdsMgr::OnSuccess(const char* event, const std::string& tag, OnAdDone callback) {
  return {this, [=, this](bool clicked) {
            // Stamped before the caller's callback, so that an interstitial requested from inside
            // that callback already meets the new cooldown.
            m_RecordShowTime = static_cast<float>(Clock::RealTime());
            Guarded([&] { callback(clicked); });
            Report(event, tag);
          }};
}

Action AdsMgr::OnFailure(const char* event, const std::string& tag, Action callback) {
  return {this, [=] {
            Guarded(callback);
            Report(event, tag);
          }};
}

bool AdsMgr::IsRerwardReady(const std::string& inter) const {
  return IronSourceMgr::Instance().IsRewardedAdReady(inter);
}
void AdsMgr::ShowBanner(const std::string& inter) { IronSourceMgr::Instance().ShowBanner(inter); }
void AdsMgr::HideBanner(const std::string& inter) { IronSourceMgr::Instance().HideBanner(inter); }

// --- The interstitial gate ---

bool AdsMgr::IsTimeShowAble(int level) const {
  // With "3|30|10|60", level 3 is refused, levels 4 to 10 wait 30 seconds and level 11 waits 60.
  // With the initial -1 values both level rules are off and the cooldown of -1 has always passed.
  if (level == kAnyLevel) return true;
  if (m_InterOpenLevel > 0 && level <= m_InterOpenLevel) return false;
  const float cooldown = m_InterSubLevel > 0 && level > m_InterSubLevel ? m_SubInterCd : m_InterCd;
  return static_cast<float>(Clock::RealTime()) - m_RecordShowTime >= cooldown;
}

void AdsMgr::SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd) {
  m_InterOpenLevel = openLevel;
  m_InterCd = interCd;
  m_InterSubLevel = subLevel;
  m_SubInterCd = subInterCd;
}

void AdsMgr::InitRemoteInterCd(std::string_view remoteConfig) {
  if (remoteConfig.empty()) return;
  Log::i("{0}", remoteConfig);
  const std::vector<float> numbers = Helper::String2ListFloat(remoteConfig, "|");
  // Levels go through LevelOrOff, cooldowns are taken as they are. "5|20" sets the open level to 5
  // and the cooldown to 20 and leaves the sub values alone; a leading 0 switches the open level
  // off.
  m_InterOpenLevel = LevelOrOff(numbers[0]);
  if (numbers.size() > 1) m_InterCd = numbers[1];
  if (numbers.size() > 2) m_InterSubLevel = LevelOrOff(numbers[2]);
  if (numbers.size() > 3) m_SubInterCd = numbers[3];
}

// --- The no-ads flags ---

void AdsMgr::SetIsNoAdsMode(bool on) {
  // Must come before SetNoAdsFlag, which updates m_IsNoAds and would make this comparison find no
  // change, so nothing would be stored.
  if (on != m_IsNoAds) KeyValueStore::SetInt(KEY_NO_ADS, on);
  SetNoAdsFlag(m_IsNoAds, on);
}

void AdsMgr::SetNoAdsFlag(bool& flag, bool on) {
  // The exchange returns the old value, so setting the same value again ends here. The flag is
  // already new when the event goes out, so listeners read the current state.
  if (std::exchange(flag, on) == on) return;
  // Only switching on touches the banner; switching off leaves showing it again to the listeners.
  if (on) HideBanner("Banner0");
  EventSystem::S().Send(SDKEventID::OnNoAdModeChange);
}

// --- The mediation adapters ---

void AdsMgr::Init() {
  if (std::exchange(m_IsInit, true)) return;
  // Set directly and not through SetNoAdsFlag, so loading the stored state sends no event.
  m_IsNoAds = KeyValueStore::GetInt(KEY_NO_ADS) == 1;
  InitSupportedAdapter(SDKConfig::S());
  Log::i("Init[AdsMgr]");
}

void AdsMgr::InitSupportedAdapter(const SDKConfig& config) {
  if (!config.adsConfig.isEnable) return Log::w("Ads System Is Not Enable.");
  RegisterAdapter(config, config.adsConfig.applovinMaxConfig);
  RegisterAdapter(config, config.adsConfig.tradPlusConfig);
}

void AdsMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
  RegisterAdapterIn(m_Adapters, "PlatformAds", config, adapterConfig);
}

void AdsMgr::InitAllAdData() {
  if (std::exchange(m_IsDataInit, true)) return;
  for (const auto& adapter : m_Adapters) adapter->InitializeAds();
  InitGroupData();
}

void AdsMgr::ReInitAllAdData() {
  for (const auto& adapter : m_Adapters) {
    // InitializeAds may work from cached rows, and DicConf refills them only when they are empty,
    // so they are reread first.
    adapter->InitConfDic();
    adapter->InitializeAds();
  }
  InitGroupData();
  Log::i("The ad data were rebuilt");
}

// A unit that the new table still has keeps its eCPM.
void AdsMgr::InitGroupData() {
  std::map<std::string, double> ecpmOfUnit;
  // Moves the old groups out and leaves the map empty; otherwise the loop below would append the
  // table a second time.
  for (const auto& [group, entries] : std::exchange(m_DicAdsGroup, {})) {
    for (const AdsGroupInfo& entry : entries) ecpmOfUnit[entry.unitId] = entry.ecpm;
  }
  for (const TDAdConfig& row : TDAdConfigTable::dataList()) {
    // A unit that was not there before gets 0 from the map's operator[].
    m_DicAdsGroup[row.group].push_back({row.adInterface, row.unitIDAndroid, ecpmOfUnit[row.unitIDAndroid], row.adType});
  }
}

void AdsMgr::UpdateGroupData(const std::string& unitId, double ecpm) {
  // Lets a load that is reported before InitAllAdData still find its unit. The loop then updates
  // the unit in every group that lists it; an unknown id changes nothing.
  if (m_DicAdsGroup.empty()) InitGroupData();
  for (auto& [group, entries] : m_DicAdsGroup) {
    for (AdsGroupInfo& entry : entries) {
      if (entry.unitId == unitId) entry.ecpm = ecpm;
    }
  }
}

}  // namespace Tovane
