// Stands in for the static methods of the app's main activity, and for the system services that are reached through it.
#pragma once

#include <string>
#include <string_view>

namespace Tovane {

namespace MainActivity {

// Whether the ad adapters may write to the log.
bool ApplovinMaxAdsLog();

// The notice that attribution is ready.
bool AfInitSuccess();

std::string GetOpenUdid();
int GetAndroidVersion();

// HttpDecrypt undoes both of the others, and throws DataError on bytes that they did not make. No peer shares the key,
// so it is drawn afresh for each run.
std::string HttpCompress(std::string_view text);
std::string HttpEncrypt(std::string_view bytes);
std::string HttpDecrypt(std::string_view bytes);

}  // namespace MainActivity

// A desktop has neither secure settings nor sensors.
namespace SystemServices {

inline constexpr int kLightSensor = 5;

std::string GetSecureSetting(std::string_view name);
bool HasDefaultSensor(int type);
inline std::string DeviceModel() { return "Desktop"; }

}  // namespace SystemServices
}  // namespace Tovane
