/*
 * Brings the plug-in's answer to the main thread, records it and announces it. The proxy's signal
 * leads to OnAnswer, which offers the status to StoredAttribution, whereas SetOrganic replaces
 * what is stored. Both set m_Init, and OnAnswer returns at once when it is set, so a late answer
 * can't undo SetOrganic.
 */
#include "sdk/attribution/InstallReferrerMgr.h"

#include "core/events/EventSystem.h"
#include "core/threads/MainThreadHandler.h"
#include "platform/time/Clock.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/attribution/StoredAttribution.h"

namespace Tovane {

void InstallResultAndroidProxy::onReceiveRefererResult(bool isOrganic) {
  MainThreadHandler::S().PostAction({this, [this, isOrganic] { OnReceiveRefererResult.CallGuarded(isOrganic); }});
}

void InstallReferrerMgr::GetInstallReferer() {
  // Connected before the plug-in is started, so that an answer can't come while nobody listens.
  m_Proxy.OnReceiveRefererResult.Add({this, &InstallReferrerMgr::OnAnswer});
  IntallRefererHelper::initInstallReferer(m_Proxy);
}

void InstallReferrerMgr::OnAnswer(bool isOrganic) {
  if (m_Init) return;
  SetIsNonOrganicUser(!isOrganic);
  Log::i("install referer geted => {0}{1}", isOrganic, Status());
  // The time is reported only if this answer was the one stored; AppsFlyer may have been first.
  if (StoredAttribution::Offer(Status())) {
    DataAnalysisMgr::S().CustomEventWithAppsflyer("g_attribute_get_time", static_cast<float>(Clock::RealTime()));
  }
  EventSystem::S().Send(SDKEventID::OnAFStatusFetched);
}

void InstallReferrerMgr::SetOrganic(bool organic) {
  SetIsNonOrganicUser(!organic);
  Log::i("af set install referer geted => {0}{1}", organic, Status());
  StoredAttribution::Replace(Status());
  DataAnalysisMgr::S().CustomEvent("AppsFlyerAttribute_firebase", Status());
  EventSystem::S().Send(SDKEventID::OnAFStatusFetched);
}

void InstallReferrerMgr::SetIsNonOrganicUser(bool nonOrganic) {
  m_IsOrganic = !nonOrganic;
  m_Init = true;
}

std::string InstallReferrerMgr::Status() const {
  return m_IsOrganic ? StoredAttribution::kOrganic : StoredAttribution::kNonOrganic;
}

}  // namespace Tovane
