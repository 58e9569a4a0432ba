#include "res/files/FileMgr.h"

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "res/files/FilePath.h"

namespace Tovane {
namespace {

constexpr std::string_view kInPackageMark = "!/assets/";

std::string EntryName(const std::string& name) { return "assets/" + name; }

// The name under "assets/" of an in-package path.
std::optional<std::string> PackageEntryOf(const std::string& path) {
  const size_t mark = path.find(kInPackageMark);
  const bool inPackage = mark != path.npos && (path.find(".apk/") < mark || path.find(".obb/") < mark);
  return inPackage ? std::optional(path.substr(mark + kInPackageMark.size())) : std::nullopt;
}

}  // namespace

void FileMgr::OnSingletonInit() {
  try {
    AddSearchPath(FilePath::persistentDataPath4Res());
    InitStreamingAssetPath();
    m_ZipFile = Archive::OpenZip(Folders::Package());
  } catch (const std::exception& error) {
    Log::e("FileMgr OnSingletonInit==》{0}/n", error.what());
  }
}

void FileMgr::InitStreamingAssetPath() { m_StreamingAssetsPath = FilePath::streamingAssetsPath(); }

bool FileMgr::FileExists(const std::string& name) const {
  const std::string wanted = EntryName(name);
  return FindInSearchDirs(name) ||
         std::ranges::any_of(Entries(), [&](const std::string& entry) { return EqualsIgnoringCase(entry, wanted); });
}

bool FileMgr::FindResInAppInternal(const std::string& name) const {
  return std::ranges::count(Entries(), EntryName(name)) > 0;
}

std::optional<std::string> FileMgr::FindFilePath(const std::string& name) const {
  if (const auto path = FindInSearchDirs(name)) return path;
  return FindResInAppInternal(name) ? std::optional(m_StreamingAssetsPath + name) : std::nullopt;
}

std::optional<std::string> FileMgr::ReadSync(const std::string& name) const {
  const auto path = FindInSearchDirs(name);
  return path ? Files::Read(*path) : ReadSyncInternal(name);
}

std::optional<std::string> FileMgr::ReadSyncInternal(const std::string& name) const { return ReadEntry(name, name); }

std::optional<std::string> FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) { return Files::Read(path); }

std::optional<ReadStream> FileMgr::OpenReadStream(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> entry = PackageEntryOf(path);
  auto bytes = entry ? ReadEntry(*entry, path) : Files::Read(path);
  if (!bytes) return std::nullopt;
  return ReadStream{*std::move(bytes)};
}

std::shared_ptr<Archive> FileMgr::OpenArchive(const std::string& path) const {
  if (path.empty()) return nullptr;
  const std::optional<std::string> entry = PackageEntryOf(path);
  if (!entry) return Files::Exists(path) ? Archive::OpenZip(path) : nullptr;
  std::shared_ptr<Archive> archive = m_ZipFile ? Archive::OpenZipWithin(m_ZipFile, EntryName(*entry)) : nullptr;
  if (!archive) Log::e("Can't Find File {0}", path);
  return archive;
}

std::vector<std::string> FileMgr::GetFileInInner(std::string_view fileName) const {
  std::vector<std::string> paths;
  for (const std::string& entry : Entries()) {
    if (entry.ends_with(fileName)) paths.push_back(Folders::Package() + "/!/" + entry);
  }
  return paths;
}

std::optional<std::string> FileMgr::FindInSearchDirs(const std::string& name) const {
  for (const std::string& folder : m_SearchDirList) {
    if (const std::string path = folder + "/" + name; Files::Exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> FileMgr::ReadEntry(const std::string& name, const std::string& askedFor) const {
  if (!m_ZipFile) {
    Log::e("can't open apk");
    return std::nullopt;
  }
  std::optional<std::string> bytes = m_ZipFile->Read(EntryName(name));
  if (!bytes) Log::e("Can't Find File {0}", askedFor);
  return bytes;
}

const std::vector<std::string>& FileMgr::Entries() const {
  static const std::vector<std::string> kNone;
  return m_ZipFile ? m_ZipFile->Entries() : kNone;
}

}  // namespace Tovane
