/*
 * Journals the calls made to it and answers the dependency check and the fetch through messages
 * posted to the inbox. One State, reached through Global, holds the status, both sets of remote
 * values and the condition for ending a fetch. A fetch that succeeds replaces the active values,
 * and GetValue looks there before it turns to the defaults.
 */
#include "platform/services/analytics/Firebase.h"

#include "platform/assets/AssetStore.h"
#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane::Firebase {
namespace {

constexpr char kName[] = "Firebase";
constexpr char kSection[] = "remote";
constexpr char kShippedValues[] = "Config/RemoteValues";
constexpr double kFetchSeconds = 0.05;

struct State {
  DependencyStatus dependencies = DependencyStatus::Available;
  ValueMap defaults, active;
  // Empty until HoldFetchUntil sets it; Fetch hands it to the inbox beside the delay.
  std::function<bool()> fetchMayEnd;
};

// The settings go in last, so they win over a shipped value of the same key. Without the shipped
// asset they stand alone.
ValueMap ServerValues() {
  const auto shipped = Resources().Load<TextAsset>(kShippedValues);
  ValueMap values = shipped ? ParseJson(shipped->Text()).AsMap() : ValueMap();
  for (const auto& [key, value] : Settings::Read<ValueMap>(kSection)) values.Set(key, value);
  return values;
}

// Runs when the answer is delivered, so the network's state at that moment decides. A failure
// leaves the active values as they were; a success replaces the whole map, and a key that is gone
// from it reads as its default again.
LastFetchStatus EndFetch() {
  if (!Device::IsReachable()) return LastFetchStatus::Failure;
  Global<State>().active = ServerValues();
  return LastFetchStatus::Success;
}

}  // namespace

void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) {
  Journal::Record(kName, __func__);
  // The status is read inside the lambda, so a SetDependencyStatus made before the answer still
  // counts.
  Inbox::Post({kNoOwner, [onChecked] { onChecked(Global<State>().dependencies); }});
}

void SetDependencyStatus(DependencyStatus status) { Global<State>().dependencies = status; }

void Analytics::LogEvent(std::string_view event, const ValueMap& parameters) {
  Journal::Record(kName, __func__, {event, parameters});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Journal::Record(kName, __func__, {name, value});
}

void RemoteConfig::CheckSettings() {
  Settings::Check<ValueMap>(kSection);
  for (const auto& [key, value] : Settings::Read<ValueMap>(kSection)) {
    if (value.Is<std::string>() || value.Is<double>() || value.Is<bool>()) continue;
    throw DataError(Format("{0}: {1}: expected a text, a number, true or false", kSection, key));
  }
}

void RemoteConfig::SetDefaults(ValueMap defaults) {
  // Recorded first, because the move below empties `defaults`.
  Journal::Record(kName, __func__, {defaults});
  Global<State>().defaults = std::move(defaults);
}

void RemoteConfig::Fetch(int cacheSeconds, Callback<void(LastFetchStatus)> onEnd) {
  Journal::Record(kName, __func__, {cacheSeconds});
  Inbox::Post({kNoOwner, [onEnd] { onEnd(EndFetch()); }}, kFetchSeconds, Global<State>().fetchMayEnd);
}

void RemoteConfig::FetchAndActivate() { Journal::Record(kName, __func__); }

void RemoteConfig::HoldFetchUntil(std::function<bool()> isReady) { Global<State>().fetchMayEnd = std::move(isReady); }

std::string RemoteConfig::GetValue(std::string_view key) {
  const State& state = Global<State>();
  // The key's presence decides, not its content: an active empty text still hides the default.
  const Value& value = (state.active.Contains(key) ? state.active : state.defaults)[key];
  return value.Is<bool>() ? WriteJson(value) : value.ToString();
}

Messaging& Messaging::S() { return Global<Messaging>(); }

}  // namespace Tovane::Firebase
