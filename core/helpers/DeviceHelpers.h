// Helpers that ask the device: its screen, vibrator, permissions and network, and a remote key/value service.
#pragma once

#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace Tovane::CustomExtensions {

float Pixel2DP(float pixels);
float DP2Pixel(float dp);

// Unless the player has switched vibration off.
void DoBuzz(int64_t milliseconds);

// Whether the install is attributed to an advertisement.
bool IsAfNonOrganic();
inline std::string GetSDKChannel() { return "googleplay"; }

bool GetInternetState();
std::string GetLocalIPv4();

// Takes the permission's name.
using OnPermission = Callback<void(const std::string&)>;

bool IsPermissionGranted(const std::string& name);
void RequestPermissions(const std::vector<std::string>& names, OnPermission granted, OnPermission denied,
                        OnPermission deniedForGood);

// These two do not ask for what is granted already.
void RequestPermission(const std::string& name, OnPermission granted, OnPermission denied, OnPermission deniedForGood);
void RequestSensitivePermissions();

using HttpHeaders = decltype(HttpRequest::headers);

HttpRequest GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key, std::string_view channel,
                                           std::string_view baseUrl, HttpHeaders headers = {});

// `onValue` runs only when the service has a value for the key; failures are logged.
void FetchRemoteConfParams(std::string_view appName, std::string_view key, Callback<void(const std::string&)> onValue,
                           std::string_view channel, std::string_view baseUrl, HttpHeaders headers = {});

}  // namespace Tovane::CustomExtensions
