/*
 * Forwards social operations to a platform adapter that is made on first use, and records what
 * follows from them in KeyValueStore, events and analytics. Play time is a stored total plus the
 * seconds since m_StartRunningSecond, and a change of focus moves the running part into the total.
 * The rating prompt compares that play time with a stored mark.
 */
#include "social/SocialMgr.h"

#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "core/numbers/RandomHelper.h"
#include "core/time/Timer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "res/language/I18Mgr.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "social/TDSocialAdapterTable.h"
#include "social/adapters/SocialAdapters.h"

namespace Tovane {
namespace {

constexpr float kShareImageSeconds = 5;
constexpr float kPlaySecondsBetweenPrompts = 1200;
// RATE_RECORD_KEY holds the play time of the last prompt or one of these marks. With no record the
// prompt counts as shown at second 1, so the first is due after more than 1201 seconds. A negative
// record stops the prompts.
constexpr float kNeverPrompted = 1, kAlreadyRated = -1;

// UTC, so a change of time zone during a run does not alter the play time. The integer division
// drops the fraction of a second.
int64_t NowInSeconds() { return Clock::UtcNow().ticks / DateTime::kTicksPerSecond; }

void Store(const char* key, float value) {
  KeyValueStore::SetFloat(key, value);
  KeyValueStore::Save();
}

}  // namespace

SocialMgr::SocialMgr() : m_StartRunningSecond(NowInSeconds()) {}

void SocialMgr::Init() {
  // Called for its effect: it installs the adapter unless an earlier call already has.
  Adapter();
  m_StartRunningSecond = NowInSeconds();
  EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, {this, &SocialMgr::OnApplicationFocusChange});
  Log::i("Init[SocialMgr]");
}

ISocialAdapter& SocialMgr::Adapter() const {
  if (!m_Adapter) {
    auto android = std::make_unique<AndroidSocialAdapter>();
    android->InitWithConfig(SDKConfig::S(), nullptr);
    m_Adapter = std::move(android);
  }
  return *m_Adapter;
}

void SocialMgr::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
  Adapter().ShareTextWithURL(title, msg, url);
  CountTextShare();
}

void SocialMgr::ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                          const std::string& package) {
  Adapter().ShareTextWithURLByPackage(title, msg, url, package);
  CountTextShare();
}

// Serves both text shares; ShareImage does not come here, so pictures leave the count alone. The
// adapter returns nothing, so a share counts once it was asked for, even if the player then backs
// out.
void SocialMgr::CountTextShare() {
  KeyValueStore::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
  EventSystem::S().Send(EngineEventID::OnShare2Social);
  DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

int SocialMgr::GetShareTime() const { return KeyValueStore::GetInt(SHARE_TIME_RECORD_KEY); }

void SocialMgr::ShareImage(const std::string& title, const std::string& path) {
  Adapter().ShareImage(title, path);
  Timer::S().Post2Really({this, [] { EventSystem::S().Send(SDKEventID::OnShareImageFinish); }}, kShareImageSeconds);
  DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

void SocialMgr::OpenMarketRatePage() {
  Adapter().OpenMarketRatePage();
  RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(const std::string& identifyer) {
  Adapter().OpenMarketDownloadPage(identifyer);
  DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::CROSS_EXT, identifyer);
}

float SocialMgr::GetGameTotalPlayingTime() const {
  return KeyValueStore::GetFloat(APP_RUNTIME_RECORD_KEY) + static_cast<float>(NowInSeconds() - m_StartRunningSecond);
}

// Losing the focus stores the total, which must happen before the start moves because the total is
// computed from it. Moving the start then keeps those seconds from counting twice, and on
// regaining the focus it drops the time away. With 300 stored and 40 seconds of play, 340 is
// stored, and counting resumes from 340.
void SocialMgr::OnApplicationFocusChange(int, const Args& args) {
  if (!ArgAt(args, 0).As<bool>()) Store(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
  m_StartRunningSecond = NowInSeconds();
}

bool SocialMgr::NeedShowRatePanel() const {
  const float lastPrompt = KeyValueStore::GetFloat(RATE_RECORD_KEY, kNeverPrompted);
  // After a prompt at 1500 the next is due past 2700; at exactly 2700 it is not yet.
  return lastPrompt >= 0 && GetGameTotalPlayingTime() - lastPrompt > kPlaySecondsBetweenPrompts;
}

// Overwrites any mark, kAlreadyRated included, so call it only for a prompt that NeedShowRatePanel
// allowed.
void SocialMgr::RecordOpenRatePanel() { Store(RATE_RECORD_KEY, GetGameTotalPlayingTime()); }

void SocialMgr::RecordShowRatePanel() {
  Store(RATE_RECORD_KEY, kAlreadyRated);
  DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(const std::string& prefix) const {
  for (const std::string& base : {prefix + I18Mgr::S().langugePrefix(), prefix}) {
    const TDSocialAdapter* count = TDSocialAdapterTable::GetData(base + "_Count");
    // Only a missing count row leads on to the plain prefix. With prefix "share_" and language
    // "en", "share_en_Count" holding 3 may draw 2 and give the text of "share_en_2"; if that row
    // is missing, the search ends with nothing.
    if (!count) continue;
    const int choice = RandomHelper::Range(0, Helper::String2Int(count->param1));
    if (const TDSocialAdapter* variant = TDSocialAdapterTable::GetData(Format("{0}_{1}", base, choice))) {
      return variant->param1;
    }
    Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
    return std::nullopt;
  }
  Log::e("Not Find RandomLanguageConfig:{0}", prefix);
  return std::nullopt;
}

}  // namespace Tovane
