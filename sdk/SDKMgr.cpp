/*
 * Starts the SDK managers in two stages that both need a network. Init starts the referrer,
 * Firebase and analytics, or sets a timer that tries again every ten seconds, and asks for
 * permissions either way. The answer leads, on the main thread, to InitSDKAfterRequestPermission,
 * which starts social and ads.
 */
#include "sdk/SDKMgr.h"

#include "ads/AdsMgr.h"
#include "core/events/EventSystem.h"
#include "core/helpers/DeviceHelpers.h"
#include "core/threads/MainThreadHandler.h"
#include "core/time/Timer.h"
#include "platform/device/Device.h"
#include "sdk/SDKEventID.h"
#include "sdk/account/AccountMgr.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/attribution/InstallReferrerMgr.h"
#include "sdk/remote/FirebaseMgr.h"
#include "social/SocialMgr.h"

namespace Tovane {
namespace {

constexpr float kNetworkCheckSeconds = 10;

}  // namespace

void SDKMgr::Init() {
  Log::i("Init[SDKMgr]");
  // Init also runs from this timer, so cancelling it here ends the polling once the network is
  // there.
  Timer::S().Cancel(m_Timer);

  // Made even without a network: the game reports to it while quitting, when it is too late to make one.
  DataAnalysisMgr& analytics = DataAnalysisMgr::S();
  if (Device::IsReachable()) {
    InstallReferrerMgr::S().GetInstallReferer();
    FirebaseMgr::S().Init();
    analytics.Init();
  } else {
    m_Timer = Timer::S().Post2Really({this, &SDKMgr::InitIfReachable}, kNetworkCheckSeconds, Timer::kForever);
  }

  // One handler serves all three outcomes, so a refusal does not hold up the start.
  const CustomExtensions::OnPermission onAnswer{this, &SDKMgr::OnPermissionAnswer};
  CustomExtensions::RequestPermissions(
      {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
       "android.permission.ACCESS_COARSE_LOCATION"},
      onAnswer, onAnswer, onAnswer);
  Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitIfReachable() {
  if (Device::IsReachable()) Init();
}

void SDKMgr::OnPermissionAnswer() { MainThreadHandler::S().PostAction({this, &SDKMgr::InitSDKAfterRequestPermission}); }

void SDKMgr::InitSDKAfterRequestPermission() {
  // This can run twice: an offline start gets its answer without a network, then Init asks again
  // once there is one. The two flags keep each part from being done a second time.
  if (m_NetEnvirMgrsInited) return;
  if (!m_PermissionChecked) AccountMgr::S().Init();

  if (Device::IsReachable()) {
    DataAnalysisMgr::S().InitSupplement();
    SocialMgr::S().Init();
    AdsMgr::S().Init();
    m_NetEnvirMgrsInited = true;
    Log::i("Init[SDKMgr] After Permission : NetEnvirMgrsInited");
  }

  if (std::exchange(m_PermissionChecked, true)) return;
  EventSystem::S().Send(SDKEventID::OnPemissionCallBack);
  Log::i("Init[SDKMgr] After Permission : PermissionChecked");
}

void SDKMgr::OnAppFocus(bool focused) {
  if (focused && DataAnalysisMgr::S().isAdapterInited()) DataAnalysisMgr::S().CheckRetention(true);
}

}  // namespace Tovane
