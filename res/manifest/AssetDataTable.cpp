#include "res/manifest/AssetDataTable.h"

#include "platform/base/Reversed.h"
#include "platform/base/Strings.h"
#include "platform/time/Clock.h"
#include "res/config/ProjectPathConfig.h"

namespace Tovane {
namespace {

constexpr std::string_view kLanguageFolder = "i18res";
constexpr std::string_view kSubFolder = "subres";

// What a loader queues before each name, over any number of packages.
class DependencyGraph {
 public:
  void Add(const AssetDataPackage& package) {
    for (const auto& [key, asset] : package.GetAllAssetData()) {
      const ABUnit* unit = package.GetABUnit(key);
      if (!unit) continue;
      const bool isBundle = asset.m_AssetType == eResType::kAssetBundle;
      for (const std::string& need : isBundle ? unit->abDepends : std::vector{unit->abName}) {
        m_Needs[key].push_back(ToLower(need));
      }
    }
  }

  // Each round takes away the names that need nothing more; what outlasts them all is a circle or an absurd chain.
  bool IsSound() && {
    for (int round = 0; round < kLongestChain && !m_Needs.empty(); ++round) {
      for (auto& [name, needs] : m_Needs)
        std::erase_if(needs, [&](const auto& need) { return !m_Needs.contains(need); });
      std::erase_if(m_Needs, [](const auto& entry) { return entry.second.empty(); });
    }
    return m_Needs.empty();
  }

 private:
  static constexpr int kLongestChain = 64;

  std::map<std::string, std::vector<std::string>> m_Needs;
};

}  // namespace

void AssetDataTable::Reset() {
  m_ActiveAssetDataPackages.clear();
  m_AllAssetDataPackages.clear();
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
  AssetDataPackage package;
  if (!package.LoadFromFile(path)) return;
  const AssetDataPackage* old = GetAssetDataPackage(package.key());
  if (old && old->buildTime() > package.buildTime()) return;

  DependencyGraph graph;
  graph.Add(package);
  for (const AssetDataPackage& other : m_AllAssetDataPackages) {
    if (&other != old) graph.Add(other);
  }
  if (!std::move(graph).IsSound()) {
    Log::e("{0}: its bundles depend on each other without end", path);
    return Log::e("Failed Load AssetDataTable:{0}", path);
  }

  const AssetDataPackage* added = &m_AllAssetDataPackages.emplace_back(std::move(package));
  std::ranges::replace(m_ActiveAssetDataPackages, old, added);
  m_AllAssetDataPackages.remove_if([&](const AssetDataPackage& each) { return &each == old; });
}

void AssetDataTable::SwitchLanguage(std::string_view key) {
  m_ActiveAssetDataPackages.clear();
  for (const AssetDataPackage& package : Reversed(m_AllAssetDataPackages)) {
    const auto has = [&](std::string_view part) { return package.key().find(part) != std::string::npos; };
    if (!has(kLanguageFolder) || has(Format("[{0}]", key))) m_ActiveAssetDataPackages.push_back(&package);
  }
  Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

template <class Ask>
auto AssetDataTable::AskActive(Ask ask) const {
  for (const AssetDataPackage* package : Reversed(m_ActiveAssetDataPackages)) {
    if (auto answer = ask(*package)) return answer;
  }
  return std::invoke_result_t<Ask, const AssetDataPackage&>();
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
  return AskActive([&](const AssetDataPackage& package) { return package.GetAssetData(assetName); });
}

std::string AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
  const auto name = AskActive([&](const AssetDataPackage& each) { return each.GetAssetBundleName(assetName, index); });
  if (!name) Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
  return name.value_or("");
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
  const auto path = AskActive([&](const AssetDataPackage& package) { return package.GetAssetBundlePath(assetName); });
  if (!path) Log::w("Failed GetAssetBundlePath : {0}", assetName);
  return path.value_or("");
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(std::string_view url) const {
  const std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
  return AskActive([&](const AssetDataPackage& package) { return package.GetAssetBundleDepends(name); })
      .value_or(std::vector<std::string>());
}

const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
  for (const AssetDataPackage& package : Reversed(m_AllAssetDataPackages)) {
    if (const ABUnit* unit = package.GetABUnit(name)) return unit;
  }
  return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
  std::vector<ABUnit> units;
  for (const AssetDataPackage& package : Reversed(m_AllAssetDataPackages)) {
    std::ranges::copy(package.GetAllABUnit(), std::back_inserter(units));
  }
  return units;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) {
  const auto package = std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
  return package == m_AllAssetDataPackages.end() ? nullptr : &*package;
}

int AssetDataTable::AddAssetBundleName(ABUnit unit, AssetDataPackage** package) {
  const PackagePlace place = GetPackageKeyFromABName(unit.abName);
  if (place.key.empty()) return -1;
  AssetDataPackage* home = GetAssetDataPackage(place.key);
  if (!home) home = &BuildAssetDataPackage(place);
  if (package) *package = home;
  return home->AddAssetBundleName(std::move(unit));
}

AssetDataPackage& AssetDataTable::BuildAssetDataPackage(const PackagePlace& place) {
  Log::i("#Create Config Group:{0}", place.key);
  return m_AllAssetDataPackages.emplace_back(place.key, place.exportPath, Clock::UtcNow().ticks);
}

bool AssetDataTable::AddAssetData(std::string_view key, AssetData data) {
  if (AssetDataPackage* package = GetAssetDataPackage(key)) return package->AddAssetData(std::move(data));
  Log::e("Not Find Group:{0}", key);
  return false;
}

void AssetDataTable::Save(const std::string& outFolder) const {
  for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Save(outFolder);
}

void AssetDataTable::Dump() const {
  Log::i("#DUMP AssetDataTable BEGIN");
  for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Dump();
  Log::i("#DUMP AssetDataTable END");
}

AssetDataTable::PackagePlace AssetDataTable::GetPackageKeyFromABName(std::string_view name) {
  for (const std::string_view word : {kLanguageFolder, kSubFolder}) {
    if (const auto place = SpecialFolderProcess(name, word)) return *place;
  }
  const std::string folder(name.substr(0, name.find('/')));
  return {folder, folder};
}

std::optional<AssetDataTable::PackagePlace> AssetDataTable::SpecialFolderProcess(std::string_view name,
                                                                                 std::string_view word) {
  const size_t at = name.find(word);
  if (at == name.npos) return std::nullopt;
  const std::string_view head = name.substr(0, at + word.size() + 1);
  const std::string_view folder = Split(name.substr(head.size()), '/').front();
  return PackagePlace{Format("{0}[{1}]", head, folder), Format("{0}{1}", head, folder)};
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData,
                                                    bool addNew) {
  std::vector<ABUnit> units = newData.GetAllABUnit();
  std::ranges::reverse(units);
  std::erase_if(units, [&](const ABUnit& unit) {
    const ABUnit* old = oldData.GetABUnit(unit.abName);
    const bool isLate = old ? old->md5 != unit.md5 && old->buildTime < unit.buildTime : addNew;
    return !isLate;
  });
  return units;
}

}  // namespace Tovane
