// One package of the bundle manifest: its bundles, and every name that can be loaded from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Fields.h"
#include "platform/data/RecordClass.h"
#include "res/loading/eResType.h"

namespace Tovane {

// One bundle.
struct ABUnit {
  std::string abName;  // Its file, below the bundle folder.
  std::vector<std::string> abDepends;
  std::string md5;
  int64_t buildTime = 0;
  int fileSize = 0;

  void Describe(Fields& fields) { FIELDS(abName, abDepends, md5, buildTime, fileSize); }
  std::string ToString() const;
};

// One name. Every bundle is listed as one too.
struct AssetData {
  std::string m_AssetName;
  int m_AbIndex = 0;
  eResType m_AssetType = eResType::kAssetBundle;

  void Describe(Fields& fields) { FIELDS(m_AssetName, m_AbIndex, m_AssetType); }
};

// Names are looked up without case.
class AssetDataPackage {
 public:
  struct SerializeData {
    static const RecordClass kShape;

    std::string m_Key;
    std::vector<ABUnit> m_ABUnitArray;
    std::vector<AssetData> m_AssetDataArray;
    int64_t m_BuildTime = 0;

    void Describe(Fields& fields) { FIELDS(m_Key, m_ABUnitArray, m_AssetDataArray, m_BuildTime); }
  };

  AssetDataPackage() = default;
  AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime);
  AssetDataPackage(const SerializeData& data, std::string path);

  const std::string& key() const { return m_Key; }
  int64_t buildTime() const { return m_BuildTime; }
  const std::string& exportPath() const { return m_ExportPath; }

  void Reset();
  void SetSerizlizeData(const SerializeData& data);
  SerializeData GetSerializeData() const;

  // A file that is damaged, or that could lead outside the bundle folder, is logged and changes nothing.
  bool LoadFromFile(const std::string& path);
  bool Save(const std::string& outFolder) const;
  std::string ToBytes() const;

  // The first entry of a name stays.
  bool AddAssetData(AssetData data);

  // The bundle's index, new or known; -1 for an empty name.
  int AddAssetBundleName(ABUnit unit);

  const AssetData* GetAssetData(std::string_view name) const;
  const std::map<std::string, AssetData>& GetAllAssetData() const { return m_AssetDataMap; }
  const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }
  int GetAssetBundleIndex(std::string_view name) const;

  // Of the bundle that holds the asset.
  const ABUnit* GetABUnit(std::string_view assetName) const;
  std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
  std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
  std::optional<std::vector<std::string>> GetAssetBundleDepends(std::string_view bundleName) const;

  void Dump() const;

 private:
  const ABUnit* UnitAt(int index) const;

  std::string m_Key;
  int64_t m_BuildTime = 0;
  std::string m_ExportPath;  // The folder it is saved under.
  std::string m_FolderPath;  // The file it came from.
  std::vector<ABUnit> m_ABUnitArray;
  std::map<std::string, AssetData> m_AssetDataMap;  // By lower-case name.
};

}  // namespace Tovane
