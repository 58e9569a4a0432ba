// Reads whole files by a relative name: a downloaded copy under the persistent "Res/" folder where there is one, else
// the application package's "assets/" entry. Create it on the main thread; after that any thread may read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/assets/Archive.h"

namespace Tovane {

// All of a file that was opened.
struct ReadStream {
  std::string bytes;
};

// A file that is there but cannot be read throws FileError or DataError.
class FileMgr : public TSingleton<FileMgr> {
 public:
  void OnSingletonInit() override;
  void InitStreamingAssetPath();
  void AddSearchPath(std::string folder) { m_SearchDirList.push_back(std::move(folder)); }

  // Null when it could not be opened.
  const std::shared_ptr<Archive>& package() const { return m_ZipFile; }

  // Only this one overlooks the case of a package entry's name.
  bool FileExists(const std::string& name) const;
  bool FindResInAppInternal(const std::string& name) const;
  std::optional<std::string> FindFilePath(const std::string& name) const;

  // These two log a missing file.
  std::optional<std::string> ReadSync(const std::string& name) const;
  std::optional<std::string> ReadSyncInternal(const std::string& name) const;

  static std::optional<std::string> ReadSyncByAbsoluteFilePath(const std::string& path);

  // A plain file, or an in-package path: "<package>/!/assets/<name>".
  std::optional<ReadStream> OpenReadStream(const std::string& path) const;

  // A zip in a plain file or in the package, by the same paths, read where it lies. Null when there is none.
  std::shared_ptr<Archive> OpenArchive(const std::string& path) const;

  // The in-package paths of the entries whose names end with `fileName`.
  std::vector<std::string> GetFileInInner(std::string_view fileName) const;

 private:
  std::optional<std::string> FindInSearchDirs(const std::string& name) const;
  std::optional<std::string> ReadEntry(const std::string& name, const std::string& askedFor) const;
  const std::vector<std::string>& Entries() const;

  std::vector<std::string> m_SearchDirList;
  std::string m_StreamingAssetsPath;
  std::shared_ptr<Archive> m_ZipFile;
};

}  // namespace Tovane
