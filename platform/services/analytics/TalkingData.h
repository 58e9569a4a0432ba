// Stands in for the TalkingData SDK. The calls only reach the journal, and the app id does not even that.
#pragma once

#include "platform/storage/Journal.h"

namespace Tovane::TalkingData {

inline constexpr char kName[] = "TalkingData";

inline void SessionStarted(std::string_view /*appId*/, std::string_view channel) {
  Journal::Record(kName, __func__, {channel});
}
inline void SetExceptionReportEnabled(bool enabled) { Journal::Record(kName, __func__, {enabled}); }

inline void TrackEvent(std::string_view event) { Journal::Record(kName, __func__, {event}); }
inline void TrackEvent(std::string_view event, std::string_view label) {
  Journal::Record(kName, __func__, {event, label});
}
inline void TrackEvent(std::string_view event, std::string_view label, const ValueMap& parameters) {
  Journal::Record(kName, __func__, {event, label, parameters});
}

}  // namespace Tovane::TalkingData
