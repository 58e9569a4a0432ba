// Stands in for the Adjust SDK. The calls only reach the journal, without the app token; the install is organic.
#pragma once

#include <optional>

#include "platform/device/Device.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane::Adjust {

inline constexpr char kName[] = "Adjust";
// Counted from Start, so the game gets its attribution after Start has returned.
inline constexpr double kAttributionSeconds = 1;

struct Attribution {
  // An unset field means that nothing was reported, which differs from an empty text. Start fills
  // only trackerName and network.
  std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
};

struct Config {
  std::string appToken;
  bool isSandbox = false;
  Callback<void(const Attribution&)> attributionChanged;
  std::string sceneName;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency, network, unit, placement;

  void Describe(Fields& fields) { FIELDS(source, revenue, currency, network, unit, placement); }
};

// The device id serves as the adid. The attribution that Start sends leaves its own adid unset, so
// this is where to get it.
inline std::string GetAdid() { return Device::Id(); }

inline void AddSessionCallbackParameter(std::string_view key, std::string_view value) {
  Journal::Record(kName, __func__, {key, value});
}

inline void Start(const Config& config) {
  Journal::Record(kName, __func__, {config.isSandbox ? "sandbox" : "production", config.sceneName});
  const Attribution organic{.trackerName = "Organic", .network = "Organic"};
  // The listener and the attribution are copied into the post, because both the caller's config
  // and the local are gone by the time it runs.
  Inbox::Post({kNoOwner, [listener = config.attributionChanged, organic] { listener(organic); }}, kAttributionSeconds);
}

inline void TrackEvent(std::string_view event, const ValueMap& callbackParameters) {
  Journal::Record(kName, __func__, {event, callbackParameters});
}
inline void TrackAdRevenue(const AdRevenue& revenue) { Journal::Record(kName, __func__, {ToValue(revenue)}); }

}  // namespace Tovane::Adjust
