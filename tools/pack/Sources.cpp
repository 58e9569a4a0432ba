/*
 * Walks the given folders and reads their files into sets keyed by lower-case name without
 * extension. Several folders merge into one Sources, bundles of the same name included, and a name
 * claimed twice within a set is an error.
 */
#include "tools/pack/Sources.h"

#include <filesystem>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace Tovane::Pack {
namespace {

namespace fs = std::filesystem;

void Claim(FileSet& files, SourceFile file) {
  const auto [place, isNew] = files.try_emplace(ToLower(file.Name()), std::move(file));
  // try_emplace leaves its argument alone when the key is taken, so file.origin can still be read
  // after the move.
  if (!isNew) throw DataError(Format("{0}:1: {1} has the same name", file.origin, place->second.origin));
}

void AddFolder(FileSet& files, const std::string& folder) {
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    const std::string path = file.path();
    const bool isHidden = path[path.rfind('/') + 1] == '.' || path.ends_with('~');
    if (file.is_regular_file() && !isHidden) Claim(files, {path, path.substr(folder.size() + 1), *Files::Read(path)});
  }
}

}  // namespace

std::string SourceFile::Name() const {
  // Stopping at a slash as well keeps a dot in a folder's name from counting: `v1.2/hit` stays
  // whole, `v1.2/hit.wav` loses `.wav`.
  const size_t dot = entry.find_last_of("./");
  return dot != entry.npos && entry[dot] == '.' ? entry.substr(0, dot) : entry;
}

Sources Sources::Gather(const std::vector<std::string>& folders) {
  Sources sources;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(folder)) throw DataError(folder + ": no such folder");
    AddFolder(sources.resources, folder + "/resources");
    AddFolder(sources.tables, folder + "/tables");
    if (!fs::is_directory(folder + "/bundles")) continue;
    for (const fs::directory_entry& bundle : fs::directory_iterator(folder + "/bundles")) {
      AddFolder(sources.bundles[bundle.path().filename()], bundle.path());
    }
  }

  // A bundled asset is asked for without its bundle's name.
  FileSet bundled;
  // Each bundle's set has refused its own duplicates; this one, thrown away afterwards, catches a
  // name shared by two bundles.
  for (const auto& [bundle, files] : sources.bundles) {
    for (const auto& [name, file] : files) Claim(bundled, {file.origin, file.entry});
  }
  return sources;
}

}  // namespace Tovane::Pack
