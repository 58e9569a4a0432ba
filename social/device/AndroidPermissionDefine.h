// The names of the Android permissions that the services ask for.
#pragma once

namespace Tovane::AndroidPermissionDefine {

// The network-state permission, whatever the name says.
inline constexpr char STORAGE_PERMISSION[] = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr char INTERNET[] = "android.permission.INTERNET";
inline constexpr char ACCESS_WIFI_STATE[] = "android.permission.ACCESS_WIFI_STATE";
inline constexpr char READ_PHONE_STATE[] = "android.permission.READ_PHONE_STATE";
inline constexpr char READ_EXTERNAL_STORAGE[] = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr char ACCESS_COARSE_LOCATION[] = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr char WAKE_LOCK[] = "android.permission.WAKE_LOCK";
inline constexpr char REQUEST_INSTALL_PACKAGES[] = "android.permission.REQUEST_INSTALL_PACKAGES";

}  // namespace Tovane::AndroidPermissionDefine
