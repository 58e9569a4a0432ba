#include "res/manifest/AssetDataPackage.h"

#include "platform/base/Strings.h"
#include "platform/data/BinaryRecords.h"
#include "platform/storage/Files.h"
#include "res/config/ProjectPathConfig.h"
#include "res/files/FileMgr.h"
#include "res/files/PathHelper.h"

namespace Tovane {
namespace {

using enum RecordMember::Type;
using SerializeData = AssetDataPackage::SerializeData;

constexpr RecordMember kUnitMembers[] = {
    {"abName", Text}, {"abDepends", TextArray}, {"md5", Text}, {"buildTime", Int64}, {"fileSize", Int32}};
constexpr RecordClass kUnitShape{"Tovane.ABUnit", kUnitMembers};

constexpr RecordMember kAssetMembers[] = {{"m_AssetName", Text}, {"m_AbIndex", Int32}, {"m_AssetType", Int16}};
constexpr RecordClass kAssetShape{"Tovane.AssetData", kAssetMembers};

constexpr RecordMember kPackageMembers[] = {{"m_Key", Text},
                                            {"m_ABUnitArray", ObjectArray, &kUnitShape},
                                            {"m_AssetDataArray", ObjectArray, &kAssetShape},
                                            {"m_BuildTime", Int64}};

// Names become paths that are opened and deleted.
void CheckName(const std::string& name) {
  if (!PathHelper::IsConfinedName(name)) throw DataError(Format("\"{0}\" leads outside the bundle folder", name));
}

void Check(const SerializeData& data) {
  for (const ABUnit& unit : data.m_ABUnitArray) {
    CheckName(unit.abName);
    std::ranges::for_each(unit.abDepends, CheckName);
  }
  for (const AssetData& asset : data.m_AssetDataArray) {
    CheckName(asset.m_AssetName);
    if (asset.m_AbIndex < 0 || asset.m_AbIndex >= std::ssize(data.m_ABUnitArray)) {
      throw DataError(Format("\"{0}\" is in a bundle that is not listed", asset.m_AssetName));
    }
  }
}

// A bundle without dependencies stores null, not an empty array.
Value StoredForm(const SerializeData& data) {
  ValueList units;
  for (const ABUnit& unit : data.m_ABUnitArray) {
    ValueMap members = FieldsOf(unit).Write();
    if (unit.abDepends.empty()) members.Set("abDepends", nullptr);
    units.emplace_back(std::move(members));
  }
  ValueMap package = FieldsOf(data).Write();
  package.Set("m_ABUnitArray", std::move(units));
  return package;
}

}  // namespace

const RecordClass SerializeData::kShape{"Tovane.AssetDataPackage+SerializeData", kPackageMembers};

std::string ABUnit::ToString() const {
  std::string text = Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
  for (const std::string& dependency : abDepends) text += Format(" #:{0}", dependency);
  return text;
}

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

AssetDataPackage::AssetDataPackage(const SerializeData& data, std::string path) : m_FolderPath(std::move(path)) {
  SetSerizlizeData(data);
}

void AssetDataPackage::Reset() {
  m_ABUnitArray.clear();
  m_AssetDataMap.clear();
}

void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
  m_Key = data.m_Key;
  m_BuildTime = data.m_BuildTime;
  m_ABUnitArray = data.m_ABUnitArray;
  for (const AssetData& asset : data.m_AssetDataArray) AddAssetData(asset);
}

SerializeData AssetDataPackage::GetSerializeData() const {
  std::vector<AssetData> assets;
  for (const auto& [name, asset] : m_AssetDataMap) assets.push_back(asset);
  return {m_Key, m_ABUnitArray, std::move(assets), m_BuildTime};
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
  if (path.empty()) return false;
  SerializeData data;
  bool decoded = false;
  try {
    const std::optional<ReadStream> file = FileMgr::S().OpenReadStream(path);
    if (!file) throw DataError("there is no such file");
    ReadValue(data, ReadBinaryRecords(file->bytes, SerializeData::kShape));
    decoded = true;
    Check(data);
  } catch (const std::exception& error) {
    const bool isRefused = decoded || dynamic_cast<const ForeignClassError*>(&error);
    Log::e("{0}: {1}", path, error.what());
    if (!isRefused) Log::w("DeserializeBinary Failed!");
    Log::e(isRefused ? "Failed Load AssetDataTable:{0}" : "Failed Deserialize AssetDataTable:{0}", path);
    return false;
  }
  Reset();
  SetSerizlizeData(data);
  m_FolderPath = path;
  return true;
}

std::string AssetDataPackage::ToBytes() const {
  return WriteBinaryRecords(StoredForm(GetSerializeData()), SerializeData::kShape);
}

bool AssetDataPackage::Save(const std::string& outFolder) const {
  const std::string path = Format("{0}{1}/{2}", outFolder, m_ExportPath, ProjectPathConfig::S().abConfigfileName());
  try {
    Files::MakeFolder(outFolder + m_ExportPath);
    Files::Replace(path, ToBytes());
  } catch (const FileError& error) {
    Log::e("{0}", error.what());
    Log::e("Failed Save AssetDataTable:{0}", path);
    return false;
  }
  Log::i("Success Save AssetDataTable:{0}", path);
  return true;
}

bool AssetDataPackage::AddAssetData(AssetData data) {
  const std::string key = ToLower(data.m_AssetName);
  if (key.ends_with(' ')) Log::e("Asset Name Is InValid:{0}", key);
  const auto [entry, isNew] = m_AssetDataMap.try_emplace(key, data);
  if (isNew) return true;

  const std::string oldBundle = GetAssetBundleName(key, entry->second.m_AbIndex).value_or("");
  const std::string report = Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.m_AssetName,
                                    oldBundle, GetAssetBundleName(key, data.m_AbIndex).value_or(""));
  const bool isExpected = data.m_AssetName.ends_with("spritesdata") || oldBundle.find("anim") != oldBundle.npos;
  isExpected ? Log::w("{0}", report) : Log::e("{0}", report);
  return false;
}

int AssetDataPackage::AddAssetBundleName(ABUnit unit) {
  if (unit.abName.empty()) return -1;
  if (const AssetData* known = GetAssetData(unit.abName)) return known->m_AbIndex;
  const int index = static_cast<int>(m_ABUnitArray.size());
  AddAssetData({unit.abName, index, eResType::kAssetBundle});
  m_ABUnitArray.push_back(std::move(unit));
  return index;
}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
  const auto entry = m_AssetDataMap.find(ToLower(name));
  return entry == m_AssetDataMap.end() ? nullptr : &entry->second;
}

int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
  const auto unit = std::ranges::find(m_ABUnitArray, name, &ABUnit::abName);
  if (unit != m_ABUnitArray.end()) return static_cast<int>(unit - m_ABUnitArray.begin());
  Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
  return -1;
}

const ABUnit* AssetDataPackage::UnitAt(int index) const {
  return index >= 0 && index < std::ssize(m_ABUnitArray) ? &m_ABUnitArray[index] : nullptr;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) const {
  const AssetData* asset = GetAssetData(assetName);
  return asset ? UnitAt(asset->m_AbIndex) : nullptr;
}

std::optional<std::string> AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index) const {
  const ABUnit* unit = GetAssetData(assetName) ? UnitAt(index) : nullptr;
  return unit ? std::optional(unit->abName) : std::nullopt;
}

std::optional<std::string> AssetDataPackage::GetAssetBundlePath(std::string_view assetName) const {
  const ABUnit* unit = GetABUnit(assetName);
  return unit ? std::optional(m_FolderPath + unit->abName) : std::nullopt;
}

std::optional<std::vector<std::string>> AssetDataPackage::GetAssetBundleDepends(std::string_view bundleName) const {
  const ABUnit* unit = GetABUnit(bundleName);
  return unit ? std::optional(unit->abDepends) : std::nullopt;
}

void AssetDataPackage::Dump() const {
  Log::i("#DUMP AssetDataGroup :{0}", m_Key);
  Log::i(" #DUMP AssetBundleNameArray BEGIN");
  for (const ABUnit& unit : m_ABUnitArray) Log::i("{0}", unit.ToString());
  Log::i(" #DUMP AssetBundleNameArray END");
  Log::i("#DUMP AssetDataGroup END");
}

}  // namespace Tovane
