#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/Global.h"
#include "platform/storage/Files.h"

namespace Tovane {
namespace Folders {
namespace {

namespace fs = std::filesystem;

struct Paths {
  std::string persistent;
  std::string package = Program() + "/brindlecote.obb";
};

}  // namespace

const std::string& Persistent() {
  const std::string& path = Global<Paths>().persistent;
  if (path.empty()) throw std::logic_error("The persistent folder is not set");
  return path;
}

// The player's progress is nobody else's business; files in it are made for their owner only, too.
void SetPersistent(const std::string& path) {
  Files::MakeFolder(path);
  std::error_code readOnly;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, readOnly);
  Global<Paths>().persistent = fs::canonical(path);
}

std::string DefaultPersistent() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/brindlecote";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/brindlecote";
}

std::string Program() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const std::string& Package() { return Global<Paths>().package; }
void SetPackage(const std::string& path) { Global<Paths>().package = path; }

}  // namespace Folders

// The lock is on the folder itself, which works on a read-only disk too and leaves no file behind.
FolderLock::FolderLock(const std::string& folder)
    : m_Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (m_Descriptor < 0) throw FileError(folder + ": cannot be opened");
  if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(m_Descriptor);
  throw FileError("Another copy is already running on the data folder " + folder);
}

FolderLock::~FolderLock() { close(m_Descriptor); }

}  // namespace Tovane
