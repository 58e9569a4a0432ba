#include "res/manifest/InstalledManifests.h"

#include <filesystem>

#include "platform/storage/KeyValueStore.h"
#include "res/config/ProjectPathConfig.h"
#include "res/files/FileMgr.h"
#include "res/files/FilePath.h"

namespace Tovane::InstalledManifests {
namespace {

// The bundles do not follow the player's language.
constexpr char kBundleLanguage[] = "cn";

void LoadDownloaded(AssetDataTable& table) {
  const std::string& fileName = ProjectPathConfig::S().abConfigfileName();
  for (const std::string& path : FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), fileName)) {
    table.LoadPackageFromFile(path);
  }
}

bool IsNewInstall(AssetDataTable& packaged) {
  const std::string key = KeyValueStore::GetString(INNER_RES_PACKAGE);
  const AssetDataPackage* package = key.empty() ? nullptr : packaged.GetAssetDataPackage(key);
  if (!package) return true;
  const auto drift = int32_t(uint32_t(package->buildTime()) - uint32_t(KeyValueStore::GetInt(INNER_RES_BUILDTIME)));
  return drift < -1 || drift > 1;
}

void ProcessNewInstall(AssetDataTable& packaged) {
  const bool isNew = IsNewInstall(packaged);
  Log::i("Check Is New Install:{0}", isNew);
  if (!isNew) return;

  AssetDataTable downloaded;
  LoadDownloaded(downloaded);
  for (const ABUnit& stale : ABUnitHelper::CalculateLateList(downloaded, packaged, false)) {
    std::error_code ignored;
    std::filesystem::remove(ProjectPathConfig::AssetBundleName2ExterUrl(stale.abName), ignored);
  }

  if (packaged.allAssetDataPackages().empty()) return;
  const AssetDataPackage& first = packaged.allAssetDataPackages().front();
  KeyValueStore::SetString(INNER_RES_PACKAGE, first.key());
  KeyValueStore::SetInt(INNER_RES_BUILDTIME, static_cast<int32_t>(first.buildTime()));
  KeyValueStore::Save();
}

}  // namespace

void LoadInto(AssetDataTable& table) {
  table.Reset();
  for (const std::string& path : FileMgr::S().GetFileInInner(ProjectPathConfig::S().abConfigfileName())) {
    table.LoadPackageFromFile(path);
  }
  ProcessNewInstall(table);
  LoadDownloaded(table);
  table.SwitchLanguage(kBundleLanguage);
}

}  // namespace Tovane::InstalledManifests
