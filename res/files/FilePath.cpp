#include "res/files/FilePath.h"

#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Tovane::FilePath {
namespace {

namespace fs = std::filesystem;

struct KeptPaths {
  std::string res, photo, download, capture, portrait;
};

const std::string& Keep(std::string& kept, std::string_view sub) {
  if (kept.empty()) kept = GetPersistentPath(sub);
  return kept;
}

// A link to a folder is not followed, since it may lead in a circle.
void Search(const fs::path& folder, std::string_view name, fs::file_type type, std::vector<std::string>& found) {
  std::error_code ignored;
  if (fs::status(folder / name, ignored).type() == type) found.push_back(folder / name);

  std::vector<fs::path> subfolders;
  for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
    if (fs::is_directory(entry->symlink_status(ignored))) subfolders.push_back(*entry);
  }
  std::ranges::sort(subfolders);
  for (const fs::path& subfolder : subfolders) Search(subfolder, name, type, found);
}

std::vector<std::string> FindAll(const std::string& folder, std::string_view name, fs::file_type type) {
  std::vector<std::string> found;
  Search(folder, name, type, found);
  return found;
}

}  // namespace

std::string persistentDataPath() { return Folders::Persistent() + "/"; }
std::string streamingAssetsPath() { return Folders::Package() + "/!/assets/"; }

const std::string& persistentDataPath4Res() { return Keep(Global<KeptPaths>().res, "Res/"); }
const std::string& persistentDataPath4Photo() { return Keep(Global<KeptPaths>().photo, "Photos\\"); }
const std::string& persistentDownloadCachePath() { return Keep(Global<KeptPaths>().download, "Download/"); }
const std::string& persistentDataPath4Capture() { return Keep(Global<KeptPaths>().capture, "Capture/"); }
const std::string& persistentDataPath4Portrait() { return Keep(Global<KeptPaths>().portrait, "portrait/"); }

std::string GetPersistentPath(std::string_view sub) {
  const std::string path = persistentDataPath().append(sub);
  try {
    Files::MakeFolder(path);
  } catch (const FileError& error) {
    Log::e("{0}", error.what());
  }
  return path;
}

std::string GetResPathInPersistentOrStream(const std::string& relative) {
  const std::string downloaded = persistentDataPath4Res() + relative;
  return Files::Exists(downloaded) ? downloaded : streamingAssetsPath() + relative;
}

std::vector<std::string> GetFileInFolder(const std::string& folder, std::string_view fileName) {
  return FindAll(folder, fileName, fs::file_type::regular);
}

std::vector<std::string> GetFolderInFolder(const std::string& folder, std::string_view folderName) {
  return FindAll(folder, folderName, fs::file_type::directory);
}

std::string GetParentDir(std::string path, int levels) {
  for (; levels > 0; --levels) path = path.substr(0, path.rfind('/'));
  return path;
}

}  // namespace Tovane::FilePath
