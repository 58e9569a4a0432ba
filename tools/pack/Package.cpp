/*
 * Nests zips: a bundle with files in it becomes an inner zip, is recorded in the manifest with its
 * MD5, size and build time, and goes into the outer zip beside the resources and tables. The
 * manifest is serialised after the last bundle, once it has gathered them all. ZipEntry borrows
 * its bytes, so whatever the entries point at has to live until the closing Zip call.
 */
#include "tools/pack/Package.h"

#include <list>

#include "platform/data/Crypto.h"
#include "platform/scene/Scenes.h"
#include "res/config/ProjectPathConfig.h"
#include "res/manifest/AssetDataPackage.h"
#include "tools/pack/ZipWriter.h"

namespace Tovane::Pack {
namespace {

constexpr char kPackageKey[] = "base";

void AddFiles(std::vector<ZipEntry>& entries, const std::string& folder, const FileSet& files) {
  for (const auto& [name, file] : files) entries.push_back({folder + file.entry, file.bytes});
}

ProjectPathConfig PathsOf(const Sources& sources) {
  ProjectPathConfig paths;
  const auto file = sources.resources.find("config/projectconfig");
  // Without this file the path settings keep their defaults.
  if (file != sources.resources.end()) ReadValue(paths, ParseJson(file->second.bytes), {.strict = true});
  return paths;
}

// A scene in a bundle is listed under its name, as scenes are asked for; its template stays at "Scenes/<name>".
AssetData EntryOf(const SourceFile& file, int bundleIndex) {
  const std::string name = file.Name();
  const std::string_view folder = Scenes::kFolder;
  if (name.starts_with(folder)) return {name.substr(folder.size()), bundleIndex, eResType::kABScene};
  return {name, bundleIndex, eResType::kABAsset};
}

}  // namespace

std::string BuildPackage(const Sources& sources, int64_t buildTime) {
  const ProjectPathConfig paths = PathsOf(sources);
  const std::string bundleFolder = "assets/" + paths.abRelativePath();

  std::vector<ZipEntry> entries;
  AddFiles(entries, "resources/", sources.resources);
  AddFiles(entries, "assets/config/", sources.tables);

  AssetDataPackage manifest(kPackageKey, kPackageKey, buildTime);
  // A list, since its strings stay where they are as it grows; `entries` holds views into them.
  std::list<std::string> bundleZips;
  for (const auto& [bundle, files] : sources.bundles) {
    // An empty bundle gets neither a zip nor a place in the manifest.
    if (files.empty()) continue;
    std::vector<ZipEntry> contents;
    AddFiles(contents, "", files);
    const std::string& zip = bundleZips.emplace_back(Zip(contents));
    const std::string name = Format("{0}/{1}", kPackageKey, bundle);
    entries.push_back({bundleFolder + name, zip});

    const std::string md5 = Crypto::ToHex(Crypto::Digest(Crypto::Hash::Md5, zip));
    // The index ties the assets added below to this bundle.
    const int index = manifest.AddAssetBundleName({name, {}, md5, buildTime, static_cast<int>(zip.size())});
    for (const auto& [key, file] : files) manifest.AddAssetData(EntryOf(file, index));
  }

  const std::string manifestBytes = manifest.ToBytes();
  entries.push_back({Format("{0}{1}/{2}", bundleFolder, kPackageKey, paths.abConfigfileName()), manifestBytes});
  return Zip(entries);
}

}  // namespace Tovane::Pack
