/*
 * Init starts a dependency check, and its result, brought to the main thread, opens the event gate
 * m_Init and starts the fetch and the messaging. OnFetchEnd records the outcome, hands the values
 * out through RemoteValues and tells the listeners. The attribution ids and the user segment wait
 * for both the fetch and OnSDKConfSuccFetched. All events of this class pass through LogEvent,
 * which drops them while m_Init is false.
 */
#include "sdk/remote/FirebaseMgr.h"

#include "core/events/EventSystem.h"
#include "core/threads/MainThreadHandler.h"
#include "platform/services/analytics/Adjust.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "sdk/account/AccountMgr.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/attribution/StoredAttribution.h"
#include "sdk/remote/RemoteValues.h"

namespace Tovane {
namespace {

using Firebase::DependencyStatus, Firebase::LastFetchStatus;

constexpr int kAlwaysAskTheServer = 0;

// For a callback that the SDK makes on a thread of its own.
template <class T>
Callback<void(T)> OnMainThread(Callback<void(T)> callback) {
  // The inner lambda captures the argument by copy. Even when T is a reference to a string, the
  // posted action holds a string of its own and does not depend on the SDK's after this callback
  // returns.
  return {kNoOwner, [callback](T argument) {
            MainThreadHandler::S().PostAction({kNoOwner, [callback, argument] { callback(argument); }});
          }};
}

void StartMessaging() {
  using Text = const std::string&;
  Firebase::Messaging& messaging = Firebase::Messaging::S();
  // Only the arrival is logged, not the token itself.
  messaging.tokenReceived.Add(OnMainThread<Text>(+[](Text) { Log::i("Received a messaging token"); }));
  messaging.messageReceived.Add(
      OnMainThread<Text>(+[](Text sender) { Log::i("Received a message from {0}", sender); }));
}

// Firebase Analytics counts a value as money only when a currency comes with it, so the two are
// built together.
ValueMap Dollars(double value) {
  return {{Firebase::Analytics::kParameterValue, value},
          {Firebase::Analytics::kParameterCurrency, AdRevenueData::kCurrency}};
}

}  // namespace

void FirebaseMgr::Init() {
  m_Init = false;
  EventSystem::S().Register(SDKEventID::OnSDKConfSuccFetched, {this, &FirebaseMgr::OnAttributionReady});
  Firebase::CheckAndFixDependencies(OnMainThread<DependencyStatus>({this, &FirebaseMgr::OnDependenciesChecked}));
}

void FirebaseMgr::OnDependenciesChecked(DependencyStatus status) {
  // After a failed check no fetch starts, so m_Init stays false, events are dropped and
  // OnFirebaseRemoteFinish is not sent from here.
  if (status != DependencyStatus::Available) {
    return PlatformLog::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
  }
  Log::i("Firebase init");
  Firebase::Analytics::LogEvent(Firebase::Analytics::kEventLogin);
  // Set before the fetch starts, because SendUserSegment, which runs when the fetch ends, needs
  // it.
  m_Init = true;
  StartRemoteConfig();
  StartMessaging();
}

void FirebaseMgr::StartRemoteConfig() {
  // The defaults go in first, so that the reads below find a value before the server has answered.
  Firebase::RemoteConfig::SetDefaults(RemoteValues::Defaults());
  Firebase::RemoteConfig::Fetch(kAlwaysAskTheServer, {this, &FirebaseMgr::OnFetchEnd});
  // Does not wait for the fetch: the ads get their pacing from what is active now, and ApplyAll
  // sets it again when the fetch ends.
  RemoteValues::ApplyAdPacing();
}

void FirebaseMgr::OnFetchEnd(LastFetchStatus status) {
  // Both flags are set before OnSDKConfSuccFetched is sent, since OnAttributionReady listens to
  // that event and checks them.
  m_RemoteFinish = true;
  Log::i("remoteconfig {0}", status);
  if (status == LastFetchStatus::Failure) Log::e("Firebase.RemoteConfig.LastFetchStatus.Failure");
  if (status == LastFetchStatus::Success) {
    Firebase::RemoteConfig::FetchAndActivate();
    m_RemoteSuccess = true;
    Guarded([] { EventSystem::S().Send(SDKEventID::OnSDKConfSuccFetched); });
  }
  // Runs after a failure too, so the milestones and ads still start, with the defaults or with
  // values activated earlier.
  RemoteValues::ApplyAll();
  EventSystem::S().Send(SDKEventID::OnFirebaseRemoteFinish);
}

bool FirebaseMgr::GetABTest() const {
  return m_RemoteFinish && GetRemoteValue(SDKConfig::S().firebaseConfig.remoteName) == "b";
}

void FirebaseMgr::OnAttributionReady() {
  // An event that comes before the fetch has ended is passed over; OnFetchEnd sends it again on
  // success.
  if (!m_RemoteFinish) return;
  AfInitSuccessEvent();
  SendUserSegment();
}

void FirebaseMgr::AfInitSuccessEvent() {
  const DataAnalysisConfig& analytics = SDKConfig::S().dataAnalysisConfig;
  // Adjust goes first when both services are enabled, and the adapter is then not called.
  if (analytics.adjustConfig.isEnable) {
    Firebase::Analytics::SetUserProperty("appsflyer_device_id", Adjust::GetAdid());
    Firebase::Analytics::SetUserProperty("openudid", AccountMgr::S().GetOpenUdid());
    Log::i("Firebase has the attribution ids");
  } else if (analytics.appsflyerConfig.isEnable) {
    m_Adapter.AfInitSuccessEvent();
  }
}

// Once for each install that is not known to be organic.
void FirebaseMgr::SendUserSegment() {
  const FirebaseConfig& config = SDKConfig::S().firebaseConfig;
  // The key holds the remote name, so a test under a new name is sent once more.
  const std::string sentKey = "ABTest" + config.remoteName;
  // m_Init is checked here because LogEvent would drop the event silently, and the key below would
  // still mark it as sent.
  if (!m_Init || !m_RemoteSuccess || StoredAttribution::IsOrganic() || KeyValueStore::GetInt(sentKey) != 0) return;

  constexpr char kEvent[] = "w_user_segment";
  const ValueMap parameters{{"description", config.description}, {"type", GetRemoteValue(config.remoteName)}};
  DataAnalysisMgr::S().CustomEventDic(kEvent, parameters);
  LogEvent(kEvent, parameters);
  KeyValueStore::SetInt(sentKey, 1);
}

void FirebaseMgr::CustomEventWithStruct(std::string_view event, const ValueMap& parameters) {
  LogEvent(event, EventParameters::AsTexts(parameters));
}

void FirebaseMgr::CustomEventWithVaraza25(std::string_view event, double ecpm) { LogEvent(event, Dollars(ecpm)); }

// The argument is the revenue gathered by VarazaMgr::CustomEvent30, such as 0.011 dollars, not an
// eCPM.
void FirebaseMgr::CustomEventWithVaraza30(double ecpm) {
  LogEvent(DataAnalysisDefine::Total_Ads_Revenue_001, Dollars(ecpm));
}

void FirebaseMgr::CustomEventWithVaraza30Revenue(double rev, std::string_view adnetwork, std::string_view adformat) {
  LogEvent("Ad_Impression_Revenue",
           EventParameters::Merged(Dollars(rev), {{"adNetwork", adnetwork}, {"adFormat", adformat}}));
}

void FirebaseMgr::LogEvent(std::string_view event, const ValueMap& parameters) const {
  if (m_Init) Firebase::Analytics::LogEvent(event, parameters);
}

}  // namespace Tovane
