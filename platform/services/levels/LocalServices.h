// Connects the game to a level service: the one that "services.address" names, or else one of its own, which starts
// with the first request and keeps its data in the persistent folder.
#pragma once

#include "platform/services/levels/ServiceSettings.h"

namespace Tovane::LocalServices {

// From now on, requests to levels.localhost, storage.localhost and cloud.localhost go there, whatever their port.
void RouteShippedHosts();

// The storage settings to upload with. Where they hold no keys, those of the game's own service, if it is in use.
// Throws when that cannot start.
StorageSettings Storage();

// The folder of the game's own service. Its cloud texts lie in "cloud" below it.
std::string Folder();

}  // namespace Tovane::LocalServices
