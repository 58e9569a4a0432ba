// Stands in for Firebase. Analytics only reach the journal. The remote values are those of the resource
// "Config/RemoteValues", with the settings file's "remote" laid over them.
#pragma once

#include <functional>

#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace Tovane::Firebase {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
           UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther);
NAMED_ENUM(LastFetchStatus, Success, Failure, Pending);

void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked);

// What the check finds from now on.
void SetDependencyStatus(DependencyStatus status);

namespace Analytics {

inline constexpr char kEventLogin[] = "login";
inline constexpr char kParameterValue[] = "value";
inline constexpr char kParameterCurrency[] = "currency";

void LogEvent(std::string_view event, const ValueMap& parameters = {});
void SetUserProperty(std::string_view name, std::string_view value);

}  // namespace Analytics

namespace RemoteConfig {

// Throws DataError when the settings file's "remote" holds anything but texts, numbers and switches.
void CheckSettings();

void SetDefaults(ValueMap defaults);

// Fails without a network. When it succeeds, the values are already active.
void Fetch(int cacheSeconds, Callback<void(LastFetchStatus)> onEnd);
void FetchAndActivate();

// A real fetch takes longer than the game needs to start. This one would not, so it waits for `isReady`.
void HoldFetchUntil(std::function<bool()> isReady);

// The active value, else the default, else "". A switch reads "true" or "false".
std::string GetValue(std::string_view key);

}  // namespace RemoteConfig

// Nobody sends this copy any messages.
struct Messaging {
  static Messaging& S();

  Signal<const std::string&> tokenReceived;
  Signal<const std::string&> messageReceived;  // With the sender.
};

}  // namespace Tovane::Firebase
