/*
 * Decides where requests to the shipped hosts go and which storage settings an upload uses. Route,
 * which RouteShippedHosts hands to Http, gives the configured address, or that of the one shared
 * BuiltInService when none is configured. Storage falls back on the same instance, so address and
 * keys come from one service. Its folder lies in the persistent folder, which must be set before
 * the service is first needed.
 */
#include "platform/services/levels/LocalServices.h"

#include "platform/base/Global.h"
#include "platform/data/Settings.h"
#include "platform/net/Http.h"
#include "platform/services/levels/LevelService.h"
#include "platform/storage/Folders.h"

namespace Tovane::LocalServices {
namespace {

constexpr std::string_view kShippedHosts[] = {"levels.localhost", "storage.localhost", "cloud.localhost"};

ServicesSettings Services() { return Settings::Read<ServicesSettings>("services"); }
StorageSettings ConfiguredStorage() { return Settings::Read<StorageSettings>("storage"); }

// A start that fails is tried again by the next request.
struct BuiltInService : LevelService {
  BuiltInService()
      : LevelService(
            {.folder = Folder(), .accessParameter = Services().accessParameter, .storage = ConfiguredStorage()},
            Resources()) {}
};

std::optional<std::string> Route(const std::string& host) {
  if (std::ranges::count(kShippedHosts, host) == 0) return std::nullopt;
  const std::string address = Services().address;
  return address.empty() ? Global<BuiltInService>().Address().ToString() : address;
}

}  // namespace

void RouteShippedHosts() { Http::SetRouter(&Route); }

// With an outside address configured, settings without keys are returned as they are, and the
// built-in service is not started for them.
StorageSettings Storage() {
  const StorageSettings configured = ConfiguredStorage();
  return configured.HasKeys() || !Services().address.empty() ? configured : Global<BuiltInService>().Storage();
}

std::string Folder() { return Folders::Persistent() + "/level-service"; }

}  // namespace Tovane::LocalServices
