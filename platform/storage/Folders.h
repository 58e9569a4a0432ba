// Where the game keeps the player's data and where it finds its own. No path here ends in "/".
#pragma once

#include <string>

namespace Tovane {
namespace Folders {

// The folder that outlasts the run. Throws when none was set, so that no test can reach a player's real data.
const std::string& Persistent();

// Creates the folder when it is missing, and lets only its owner in. Throws FileError.
void SetPersistent(const std::string& path);

// $XDG_DATA_HOME/brindlecote, or ~/.local/share/brindlecote.
std::string DefaultPersistent();

// The folder of the running program, whatever the working directory.
std::string Program();

// The application package, a zip: brindlecote.obb beside the program unless another was set.
const std::string& Package();
void SetPackage(const std::string& path);

}  // namespace Folders

// Keeps a second process off a data folder for as long as it lives. The system lets go of it however the process ends.
class FolderLock {
 public:
  // Throws FileError, with a line for the player, when another holds the folder.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_Descriptor;
};

}  // namespace Tovane
