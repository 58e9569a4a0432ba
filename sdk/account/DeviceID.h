// Small facts about the device and the build.
#pragma once

#include "platform/device/Device.h"
#include "platform/services/MainActivity.h"

namespace Tovane {

namespace DeviceID {

inline std::string GetAndroidID() {
  const std::string id = SystemServices::GetSecureSetting("android_id");
  return id.empty() ? "android" : id;
}

inline std::string Get() { return GetAndroidID() + "_" + Device::Id(); }

}  // namespace DeviceID

namespace DeviceInfoHelper {

inline std::string GetIDFA() { return ""; }
inline bool HasIDFA() { return false; }
inline std::string GetDeviceModel() { return SystemServices::DeviceModel(); }
inline std::string GetUUID() { return Device::Id(); }

}  // namespace DeviceInfoHelper

// The services take the platform for a phone, whose SDKs it stands in for.
namespace Platform {

constexpr bool IsAndroid() { return true; }
constexpr bool IsEditor() { return false; }
constexpr bool IsIOS() { return false; }
constexpr bool IsLinuxSystem() { return true; }

// Every real phone has a light sensor.
inline bool IsAndroidSimulator() { return !SystemServices::HasDefaultSensor(SystemServices::kLightSensor); }

}  // namespace Platform
}  // namespace Tovane
