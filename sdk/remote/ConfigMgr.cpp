/*
 * Loads or creates the first-open second when the singleton starts, and answers the two switches
 * afresh from the attribution and the remote table on each call.
 */
#include "sdk/remote/ConfigMgr.h"

#include <optional>
#include <string>

#include "core/helpers/Dates.h"
#include "core/helpers/DeviceHelpers.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/remote/TDRemoteConfigTable.h"

namespace Tovane {

void ConfigMgr::OnSingletonInit() {
  const std::string stored = KeyValueStore::GetString(STARTTIMEKEY, "");
  if (stored.empty()) {
    m_FirstOpenTimeTicks = Helper::GetCurrentTimeSecond();
    KeyValueStore::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
    return;
  }
  const std::optional<int64_t> seconds = ParseNumber<int64_t>(stored);
  // Thrown before the member is set, and the stored text is left as it was, so the next start
  // meets the same error.
  if (!seconds) throw DataError(std::string(STARTTIMEKEY) + " is not a number: " + stored);
  m_FirstOpenTimeTicks = *seconds;
}

bool ConfigMgr::isBigBoomOpen() const { return CustomExtensions::IsAfNonOrganic(); }

bool ConfigMgr::GetBigBoomStateByTime(int64_t) const { return true; }

bool ConfigMgr::isAppOnline() const {
  const TDRemoteConfig* row = TDRemoteConfigTable::GetData(APPSTATEKEY);
  // A missing row counts as online. Case and outer spaces do not matter, but any other text, even
  // an empty one, means offline.
  return !row || ToLower(Trim(row->value)) == "online";
}

}  // namespace Tovane
