// The real package, with manifests of the test's own in the persistent folder.
#pragma once

#include "platform/data/BinaryRecords.h"
#include "res/loading/ResMgr.h"
#include "res/manifest/AssetDataPackage.h"
#include "tests/support/PackageTest.h"

namespace Tovane {

class DownloadsTest : public PackageTest {
 protected:
  using Manifest = AssetDataPackage::SerializeData;

  // Lists one asset per bundle, under the bundle's own name and with the bundle's position as
  // index: bundles a and b give {a, 0} and {b, 1}.
  static Manifest WithBundles(std::vector<ABUnit> units, std::string key = "dl", int64_t buildTime = 0) {
    Manifest manifest{std::move(key), std::move(units), {}, buildTime};
    int index = 0;
    for (const ABUnit& unit : manifest.m_ABUnitArray) manifest.m_AssetDataArray.push_back({unit.abName, index++});
    return manifest;
  }

  static std::string BytesOf(const Manifest& manifest) {
    return WriteBinaryRecords(ToValue(manifest), Manifest::kShape);
  }

  // Takes raw bytes such as BytesOf makes. The file must be written before the reload, or the
  // table would be built without it.
  void Install(const std::string& manifest) {
    WriteScratchFile("Res/Assets/dl/asset_bindle_config.bin", manifest);
    ResMgr::S().ReloadABTable();
  }
};

}  // namespace Tovane
