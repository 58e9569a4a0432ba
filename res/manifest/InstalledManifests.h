// The manifests of this installation: the packaged ones, and any that were downloaded into the persistent "Res/".
#pragma once

#include "res/manifest/AssetDataTable.h"

namespace Tovane::InstalledManifests {

// Where the key/value store remembers which package it last saw, and the low bits of that one's build time.
inline constexpr char INNER_RES_PACKAGE[] = "eirp_1988520905";
inline constexpr char INNER_RES_BUILDTIME[] = "eirv_1988520905";

// After an update of the application it also deletes the downloaded bundles that the package supersedes.
void LoadInto(AssetDataTable& table);

}  // namespace Tovane::InstalledManifests
