/*
 * Keeps the attribution status under one stored key, which Offer writes only while it is empty and
 * Replace overwrites regardless.
 */
#include "sdk/attribution/StoredAttribution.h"

#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/analytics/DataAnalysisMgr.h"

namespace Tovane::StoredAttribution {
namespace {

constexpr char kKey[] = "AppsFlyerAttr";

}  // namespace

bool IsOrganic() { return EqualsIgnoringCase(Trim(KeyValueStore::GetString(kKey)), kOrganic); }

bool Offer(const std::string& status) {
  const std::string saved = KeyValueStore::GetString(kKey);
  if (saved.empty()) {
    Replace(status);
    DataAnalysisMgr::S().CustomEvent("AppsFlyerAttribute", status);
  } else if (saved != status) {
    // The saved status stays; the event carries the one that disagreed.
    Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr:{1}", saved, status);
    DataAnalysisMgr::S().CustomEvent("AppsFlyerTrackerExpection", status);
  }
  // Read before Replace ran, so it is still empty when this call stored the status.
  return saved.empty();
}

void Replace(const std::string& status) { KeyValueStore::SetString(kKey, status); }

}  // namespace Tovane::StoredAttribution
