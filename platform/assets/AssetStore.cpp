/*
 * Maps lower-case names to files in mounted archives and turns each into a shared asset when it is
 * first asked for. Mount only records where the files lie; Decode reads the bytes, picks the
 * decoder by extension and keeps the result. A decoder is handed the store, so it may ask for
 * further assets while its own is being built. The cache holds one reference to each asset, and
 * unloading relies on that count.
 */
#include "platform/assets/AssetStore.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"

namespace Tovane {
namespace {

constexpr char kFolderKind[] = "/";

std::shared_ptr<Asset> DecodeText(AssetFile file) { return std::make_shared<TextAsset>(std::move(file.bytes)); }

struct AssetKinds {
  std::map<std::string, AssetDecoder> decoders = {{".txt", DecodeText}, {".json", DecodeText}};
};

struct BuiltInResources : AssetStore {};

}  // namespace

// The extension must be in lower case, as Mount stores it. Decoders are looked up on decoding, so
// one may be registered after its files are mounted.
void RegisterAssetKind(std::string extension, AssetDecoder decoder) {
  Global<AssetKinds>().decoders[std::move(extension)] = std::move(decoder);
}

AssetStore& Resources() { return Global<BuiltInResources>(); }

void AssetStore::Mount(std::shared_ptr<Archive> archive, std::string_view folder) {
  for (const std::string& path : archive->Entries()) {
    if (!path.starts_with(folder)) continue;
    std::string name = path.substr(folder.size());
    // With the folder "resources/", "resources/UI/Coin.PNG" gets the name "UI/Coin" and the
    // extension ".png". Searching for the slash too keeps the dot in "v1.2/Coin" from starting an
    // extension.
    const size_t dot = name.find_last_of("./");
    const std::string extension = dot != name.npos && name[dot] == '.' ? ToLower(name.substr(dot)) : "";
    name.resize(name.size() - extension.size());
    m_Entries[ToLower(name)] = {name, extension, archive, path};

    // A file and a folder may share a name; the name then means the file.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
      name.resize(slash);
      m_Entries.try_emplace(ToLower(name), Entry{name, kFolderKind});
    }
  }
}

bool AssetStore::Contains(std::string_view name) const { return m_Entries.contains(ToLower(name)); }

std::vector<std::string> AssetStore::Names(std::string_view folder, std::string_view extension) const {
  // The slash keeps "Skin" from matching "Skins/A". Keys are sorted, so those with the prefix lie
  // side by side.
  const std::string prefix = folder.empty() ? "" : ToLower(folder) + "/";
  std::vector<std::string> names;
  for (auto at = m_Entries.lower_bound(prefix); at != m_Entries.end() && at->first.starts_with(prefix); ++at) {
    const Entry& entry = at->second;
    if (entry.archive && (extension.empty() || entry.extension == extension)) names.push_back(entry.name);
  }
  return names;
}

AssetPtr<> AssetStore::Decode(std::string_view name) {
  const auto found = m_Entries.find(ToLower(name));
  if (found == m_Entries.end()) throw DataError(Format("no resource \"{0}\"", name));
  Entry& entry = found->second;
  if (entry.cached) return entry.cached;

  const std::string file = entry.name + entry.extension;
  const auto& decoders = Global<AssetKinds>().decoders;
  if (!decoders.contains(entry.extension)) throw DataError(file + ": unknown kind of file");
  // If A needs B and B needs A, the second call for A ends here instead of recursing without end.
  if (entry.decoding) throw DataError(file + " is built from itself");

  std::string bytes = entry.archive ? entry.archive->Read(entry.pathInArchive).value_or("") : "";
  // Set after the read, so that a read that throws leaves the flag clear.
  entry.decoding = true;
  try {
    const std::shared_ptr<Asset> asset = decoders.at(entry.extension)({entry.name, file, std::move(bytes), *this});
    entry.decoding = false;
    asset->m_Path = entry.name;
    return entry.cached = asset;
  } catch (const std::exception& error) {
    entry.decoding = false;
    const std::string reason = error.what();
    // A message that already starts with the file's name does not get it twice.
    throw DataError(reason.starts_with(file) ? reason : file + ": " + reason);
  }
}

AssetPtr<> AssetStore::TryDecode(std::string_view name) {
  try {
    return Contains(name) ? Decode(name) : nullptr;
  } catch (const DataError& error) {
    PlatformLog::Error(error.what());
    return nullptr;
  }
}

void AssetStore::ThrowWrongKind(std::string_view name, const std::type_info& wanted) {
  throw DataError(Format("\"{0}\" is no {1}", name, ShortTypeName(wanted)));
}

void AssetStore::UnloadIfUnused(std::string_view name) {
  const auto found = m_Entries.find(ToLower(name));
  if (found != m_Entries.end() && found->second.cached.use_count() == 1) found->second.cached.reset();
}

// A template holds its sprites, so letting go of one asset may free others.
void AssetStore::UnloadUnused() {
  for (bool freedAny = true; std::exchange(freedAny, false);) {
    for (auto& [key, entry] : m_Entries) {
      // A count of 1 is the cache's own reference, and 0 means nothing is cached. If "ui/panel"
      // holds "sprites/coin", the first pass meets the coin while it is still held and frees the
      // panel, the second frees the coin, and the third frees nothing and ends the loop.
      if (entry.cached.use_count() != 1) continue;
      entry.cached.reset();
      freedAny = true;
    }
  }
}

}  // namespace Tovane
