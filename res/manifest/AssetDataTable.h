// The bundle manifest: which names are loaded from which bundles. S() is the installed one.
#pragma once

#include <list>

#include "core/singleton/TSingleton.h"
#include "res/manifest/AssetDataPackage.h"

namespace Tovane {

class AssetDataTable : public TSingleton<AssetDataTable> {
 public:
  AssetDataTable() = default;
  AssetDataTable(const AssetDataTable&) = delete;

  // In the order they were loaded.
  const std::list<AssetDataPackage>& allAssetDataPackages() const { return m_AllAssetDataPackages; }

  void Reset();

  // Takes the place of the package with the same key, unless that is a later build. A file that is unsound, alone or
  // together with the other packages, is logged and skipped.
  void LoadPackageFromFile(const std::string& path);

  // Activates the packages that belong to no language, and those of this one.
  void SwitchLanguage(std::string_view key);

  // Over the active packages. An unknown name gives null or empty.
  const AssetData* GetAssetData(std::string_view assetName) const;
  std::string GetAssetBundleName(std::string_view assetName, int index) const;
  std::string GetAssetBundlePath(std::string_view assetName) const;
  std::vector<std::string> GetAllDependenciesByUrl(std::string_view url) const;

  // Over all packages, the last loaded first.
  const ABUnit* GetABUnit(std::string_view name) const;
  std::vector<ABUnit> GetAllABUnit() const;
  AssetDataPackage* GetAssetDataPackage(std::string_view key);

  // --- Building ---

  // Adds the bundle to the package that its name designates. Gives its index there, or -1.
  int AddAssetBundleName(ABUnit unit, AssetDataPackage** package = nullptr);
  bool AddAssetData(std::string_view key, AssetData data);
  void Save(const std::string& outFolder) const;
  void Dump() const;

  struct PackagePlace {
    std::string key, exportPath;
  };

  // A bundle's first folder; but "i18res/cn/voices" is in the package "i18res/[cn]", and "subres" goes the same way.
  static PackagePlace GetPackageKeyFromABName(std::string_view name);

 private:
  static std::optional<PackagePlace> SpecialFolderProcess(std::string_view name, std::string_view word);
  AssetDataPackage& BuildAssetDataPackage(const PackagePlace& place);

  template <class Ask>
  auto AskActive(Ask ask) const;

  std::list<AssetDataPackage> m_AllAssetDataPackages;
  std::vector<const AssetDataPackage*> m_ActiveAssetDataPackages;
};

namespace ABUnitHelper {

// The bundles of the new table that are later and different builds of the old one's, and with `addNew` those it lacks.
std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData, bool addNew);

}  // namespace ABUnitHelper
}  // namespace Tovane
