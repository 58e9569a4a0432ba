/*
 * Loads a configuration asset at once, through a loader that lasts only for the call.
 */
#include "res/config/ConfigAsset.h"

#include "res/loading/ResLoader.h"

namespace Tovane {

AssetPtr<> LoadConfigAsset(const std::string& loaderName, const std::string& path) {
  return ScopedResLoader(loaderName)->LoadSync(path);
}

}  // namespace Tovane
