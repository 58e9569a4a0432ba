// Assets by name, decoded on first use and cached. A name is a file's path without its extension, compared without
// case. The built-in resources are one store; each open bundle is another.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Archive.h"
#include "platform/assets/Asset.h"
#include "platform/data/Fields.h"

namespace Tovane {

class AssetStore;

struct AssetFile {
  std::string name;   // "Prefabs/Snake/Apple"
  std::string file;   // "Prefabs/Snake/Apple.tpl", for error messages
  std::string bytes;  // Empty for a folder.
  AssetStore& store;
};

// Throws DataError on a malformed file.
using AssetDecoder = std::function<std::shared_ptr<Asset>(AssetFile)>;

// Says how files ending in `extension` (".svg") become assets; "/" stands for folders.
void RegisterAssetKind(std::string extension, AssetDecoder decoder);

class AssetStore {
 public:
  // Adds the entries below `folder` ("resources/"), in place of any with the same names.
  void Mount(std::shared_ptr<Archive> archive, std::string_view folder = "");

  bool Contains(std::string_view name) const;

  // The names of the files at any depth below `folder` ("SkinAtlas/000001"), optionally of one extension only.
  std::vector<std::string> Names(std::string_view folder = "", std::string_view extension = "") const;

  // Throws DataError when the asset is missing, malformed or of another kind.
  template <class T = Asset>
  AssetPtr<T> Require(std::string_view name) {
    AssetPtr<T> asset = AssetCast<T>(Decode(name));
    if (!asset) ThrowWrongKind(name, typeid(T));
    return asset;
  }

  // Null instead. Only a malformed asset is logged: callers may probe for one that need not exist.
  template <class T = Asset>
  AssetPtr<T> Load(std::string_view name) {
    return AssetCast<T>(TryDecode(name));
  }

  // Forgets the cached assets that nobody else holds.
  void UnloadUnused();
  void UnloadIfUnused(std::string_view name);

 private:
  struct Entry {
    std::string name, extension;
    std::shared_ptr<Archive> archive;  // None for a folder.
    std::string pathInArchive;
    AssetPtr<> cached;
    bool decoding = false;
  };

  AssetPtr<> Decode(std::string_view name);
  AssetPtr<> TryDecode(std::string_view name);
  [[noreturn]] static void ThrowWrongKind(std::string_view name, const std::type_info& wanted);

  std::map<std::string, Entry> m_Entries;  // By lower-case name.
};

// The built-in resources.
AssetStore& Resources();

// An asset field holds the name of a built-in resource.
template <class T>
struct Codec<AssetPtr<T>> {
  static void Read(AssetPtr<T>& field, const Value& value, const ReadContext&) {
    field = value.IsNull() ? nullptr : Resources().Require<T>(value.As<std::string>());
  }
  static Value Write(const AssetPtr<T>& field) { return field ? Value(field->Path()) : Value(); }
};

}  // namespace Tovane
