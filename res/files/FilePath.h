// The folders that the game reads and writes. Each path ends in its separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovane::FilePath {

std::string persistentDataPath();

// The package's "assets/", as an in-package path that FileMgr::OpenReadStream reads.
std::string streamingAssetsPath();

// Each of these is created when it is first asked for.
const std::string& persistentDataPath4Res();
const std::string& persistentDataPath4Photo();
const std::string& persistentDownloadCachePath();
const std::string& persistentDataPath4Capture();
const std::string& persistentDataPath4Portrait();

// Creates the folder when it is missing. A disk that refuses is logged, and the game plays on.
std::string GetPersistentPath(std::string_view sub);

// The downloaded copy where there is one, else the packaged one, which need not exist.
std::string GetResPathInPersistentOrStream(const std::string& relative);

// The full paths of the files or folders of that name at any depth; a folder's own come before its subfolders'.
std::vector<std::string> GetFileInFolder(const std::string& folder, std::string_view fileName);
std::vector<std::string> GetFolderInFolder(const std::string& folder, std::string_view folderName);

std::string GetParentDir(std::string path, int levels);

}  // namespace Tovane::FilePath
