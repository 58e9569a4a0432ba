#include "core/helpers/DeviceHelpers.h"

#include "core/app/EngineDefine.h"
#include "core/helpers/CustomVibration.h"
#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/services/Permissions.h"
#include "platform/storage/KeyValueStore.h"

namespace Tovane::CustomExtensions {
namespace {

// At this density a pixel is one density-independent pixel.
constexpr float kBaselineDpi = 160;

void ReadRemoteConf(const HttpResponse& response, const Callback<void(const std::string&)>& onValue) {
  if (!response.Succeeded()) return PlatformLog::Error(response.Failed() ? response.error : response.StatusAndError());
  try {
    const Value reply = ParseJson(response.body);
    const std::string value = reply["data"]["v"].Or<std::string>("");
    if (reply["success"].Or(false) && !value.empty()) onValue(value);
  } catch (const std::exception& failure) {
    PlatformLog::Error(Format("remote conf :{0}", failure.what()));
  }
}

}  // namespace

float Pixel2DP(float pixels) { return pixels * kBaselineDpi / Screen::Current().dpi; }
float DP2Pixel(float dp) { return Screen::Current().dpi / kBaselineDpi * dp; }

void DoBuzz(int64_t milliseconds) {
  if (KeyValueStore::GetInt(EngineDefine::BUZZ_STATE, 1) > 0) CustomVibration::Vibrate(milliseconds);
}

bool IsAfNonOrganic() { return EqualsIgnoringCase(Trim(KeyValueStore::GetString("AppsFlyerAttr")), "non-organic"); }
bool GetInternetState() { return Device::IsReachable(); }
std::string GetLocalIPv4() { return Device::LocalIPv4(); }
bool IsPermissionGranted(const std::string& name) { return Permissions::IsGranted(name); }

void RequestPermissions(const std::vector<std::string>& names, OnPermission granted, OnPermission denied,
                        OnPermission deniedForGood) {
  Permissions::Request(names, {std::move(granted), std::move(denied), std::move(deniedForGood)});
}

void RequestPermission(const std::string& name, OnPermission granted, OnPermission denied, OnPermission deniedForGood) {
  if (!IsPermissionGranted(name)) RequestPermissions({name}, granted, denied, deniedForGood);
}

void RequestSensitivePermissions() {
  for (const char* name : {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
                           "android.permission.ACCESS_COARSE_LOCATION"}) {
    RequestPermission(name, nullptr, nullptr, nullptr);
  }
}

HttpRequest GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key, std::string_view channel,
                                           std::string_view baseUrl, HttpHeaders headers) {
  return {.url = std::string(baseUrl) + Format("/v1/kv/{0}/{1}/{2}", appName, channel, key),
          .contentType = "application/json",
          .headers = std::move(headers),
          .timeout = 15,
          .retries = 3,
          .retryDelay = 5};
}

void FetchRemoteConfParams(std::string_view appName, std::string_view key, Callback<void(const std::string&)> onValue,
                           std::string_view channel, std::string_view baseUrl, HttpHeaders headers) {
  Http::Send(GetRequestHelper_GetRemoteConf(appName, key, channel, baseUrl, std::move(headers)),
             {kNoOwner, [onValue](const HttpResponse& response) { ReadRemoteConf(response, onValue); }});
}

}  // namespace Tovane::CustomExtensions
