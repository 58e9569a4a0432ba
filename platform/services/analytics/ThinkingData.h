// Stands in for the ThinkingData SDK. The calls only reach the journal, and the app id does not even that.
#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Behaviour.h"
#include "platform/storage/Journal.h"

namespace Tovane {

// The SDK's host in the scene.
class ThinkingAnalyticsAPI : public Behaviour {};

namespace ThinkingData {

inline constexpr char kName[] = "ThinkingData";

enum AutoTrackEvents { kAppStart = 1, kAppEnd = 2, kAppCrash = 16, kAppInstall = 32 };

inline void Start(std::string_view /*appId*/, std::string_view serverUrl) {
  Journal::Record(kName, __func__, {serverUrl});
}
inline void EnableAutoTrack(int events) { Journal::Record(kName, __func__, {events}); }

inline std::string GetDeviceId() { return Device::Id(); }
inline std::string GetDistinctId() { return "visitor-" + Device::Id(); }

inline void Track(std::string_view event) { Journal::Record(kName, __func__, {event}); }
inline void Track(std::string_view event, const ValueMap& properties) {
  Journal::Record(kName, __func__, {event, properties});
}
inline void TimeEvent(std::string_view event) { Journal::Record(kName, __func__, {event}); }

inline void UserSet(const ValueMap& properties) { Journal::Record(kName, __func__, {properties}); }
inline void UserSetOnce(const ValueMap& properties) { Journal::Record(kName, __func__, {properties}); }

}  // namespace ThinkingData
}  // namespace Tovane
