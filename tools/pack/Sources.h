// The files to pack, gathered from folders that are laid out like data/.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tovane::Pack {

struct SourceFile {
  std::string origin;  // Its path, for error messages.
  std::string entry;   // Its name below resources/, tables/ or its bundle's folder.
  std::string bytes;

  std::string Name() const;  // Without the extension.
};

// By lower-case name.
using FileSet = std::map<std::string, SourceFile>;

struct Sources {
  FileSet resources, tables;
  std::map<std::string, FileSet> bundles;

  // Throws DataError when two files would be asked for by one name.
  static Sources Gather(const std::vector<std::string>& folders);
};

}  // namespace Tovane::Pack
