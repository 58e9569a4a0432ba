/*
 * Reads, replaces, moves and appends whole files through OpenFile, which owns one descriptor and
 * turns failed system calls into FileError. Replace writes a draft beside the target, syncs it,
 * renames it over the target and then syncs the folder, in that order. Read looks at the file's
 * kind only after opening it, so the file that is checked is the one that is read.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/base/Format.h"

namespace Tovane::Files {
namespace {

namespace fs = std::filesystem;

// The default argument takes errno as the call is made, before building the message can change it.
[[noreturn]] void Fail(const std::string& path, int error = errno) {
  throw FileError(path + ": " + std::generic_category().message(error));
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags, mode_t mode = 0666)
      : m_Path(path), m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    if (m_Descriptor < 0) Fail(path);
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(m_Descriptor); }

  std::string ReadAll(size_t largest) const {
    struct stat status {};
    if (fstat(m_Descriptor, &status) != 0) Fail(m_Path);
    if (!S_ISREG(status.st_mode)) throw FileError(m_Path + ": not a regular file");
    std::string bytes;
    char block[16 << 10];
    // Zero ends the loop at the end of the file. An interrupted read gives -1, which Checked turns
    // into 0 bytes, so the loop simply goes round again. The size is tested after each block, so
    // at most 16 KiB beyond the limit is ever held.
    while (const ssize_t count = read(m_Descriptor, block, sizeof block)) {
      bytes.append(block, Checked(count));
      if (bytes.size() > largest) throw FileError(Format("{0}: larger than {1} bytes", m_Path, largest));
    }
    return bytes;
  }

  // A write may take only part of the bytes; the rest goes round again.
  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(write(m_Descriptor, bytes.data(), bytes.size())));
  }

  void Sync() const { Checked(fsync(m_Descriptor)); }

 private:
  size_t Checked(ssize_t result) const {
    if (result < 0 && errno != EINTR) Fail(m_Path);
    return std::max<ssize_t>(result, 0);
  }

  std::string m_Path;
  int m_Descriptor;
};

// Makes a rename survive a power cut. Some file systems cannot, and the file is in place all the same.
void SyncFolderOf(const std::string& path) {
  try {
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  } catch (const FileError&) {
  }
}

}  // namespace

// A pipe or a device counts as existing too, and ReadAll is what turns it down.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error) && !fs::is_directory(path, error);
}

// Opening without blocking keeps a pipe in the file's place from waiting for a writer.
std::optional<std::string> Read(const std::string& path, size_t largest) {
  if (!Exists(path)) return std::nullopt;
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(largest);
}

// A path whose status cannot be found out, for want of permission say, is refused as well; only a
// missing one passes.
void CheckRegular(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
    throw FileError(path + ": not a regular file");
  }
}

void Replace(const std::string& path, std::string_view bytes, Readers readers) {
  const std::string draft = path + ".new";
  unlink(draft.c_str());  // A crash may have left one, with other permissions.
  try {
    // The mode counts only when open creates the file, so O_EXCL insists on a new one.
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, readers == Readers::OwnerOnly ? 0600 : 0666);
    file.WriteAll(bytes);
    // Without this, a power cut after the rename could leave the path with content that never
    // reached the disk.
    file.Sync();
    if (rename(draft.c_str(), path.c_str()) != 0) Fail(path);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
  SyncFolderOf(path);
}

void Move(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail(from);
  SyncFolderOf(to);
}

// The bytes are not synced, so a power cut may lose the latest ones.
void Append(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, 0600).WriteAll(bytes);
}

void MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail(path, error.value());
}

}  // namespace Tovane::Files
