// The milestones' calendar: a day is 24 hours, counted from a stored first start.
#pragma once

#include <optional>
#include <string_view>

#include "core/helpers/Dates.h"
#include "platform/base/Value.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"

namespace Tovane::MilestoneDays {

inline constexpr float kCheckSeconds = 60;

inline void StoreMoment(std::string_view key, DateTime moment) {
  KeyValueStore::SetString(key, GameExtensions::ToStringEx(moment));
}

// `ifMissing` when nothing is stored, and nothing when that is no date.
inline std::optional<DateTime> StoredMoment(std::string_view key, std::optional<DateTime> ifMissing) try {
  const std::string text = KeyValueStore::GetString(key);
  return text.empty() ? ifMissing : GameExtensions::Parse2DateTime(text);
} catch (const DataError&) {
  return std::nullopt;
}

inline std::optional<int> DaysSince(std::string_view key) {
  const std::optional<DateTime> start = StoredMoment(key, Clock::LocalNow());
  return start ? std::optional(Clock::LocalNow().WholeDaysSince(*start)) : std::nullopt;
}

// Stores the day if it is later than the stored one, and says so. A clock that is set back starts no day.
inline bool AdvanceTo(std::string_view key, int day) {
  if (KeyValueStore::GetInt(key, -1) >= day) return false;
  KeyValueStore::SetInt(key, day);
  return true;
}

}  // namespace Tovane::MilestoneDays
