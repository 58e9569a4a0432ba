/*
 * Unpacks zips held on disk or in memory. Extract makes the target folder, has Plan check the
 * entries and settle their places, and only then lets Write copy them out in the archive's order,
 * a chunk at a time. A failure during writing leaves on disk what was written so far. FirstEntry
 * goes its own way and returns one entry's content without touching the disk.
 */
#include "platform/assets/Unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/base/Value.h"
#include "platform/storage/Files.h"

namespace Tovane::Unzip {
namespace {

namespace fs = std::filesystem;

constexpr size_t kChunk = 64 << 10;

using ZipPtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryPtr = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

ZipPtr OpenFile(const std::string& path) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!zip) throw DataError(path + ": missing or not a zip");
  return {zip, &zip_discard};
}

// The bytes must outlive the archive.
ZipPtr OpenBytes(const std::string& bytes) {
  // The source refers to the caller's bytes without copying them. An empty string gets no source
  // and is reported as damaged below.
  zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!zip) {
    zip_source_free(source);
    throw DataError("archive: damaged or not a zip");
  }
  return {zip, &zip_discard};
}

struct Entry {
  zip_uint64_t index;
  fs::path target;
  bool isFolder;
  // 0 when the archive does not state it.
  zip_uint64_t size;
};

bool IsLink(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
  // Unix keeps the file mode in the upper 16 bits. A link with mode 0120777 has the attributes
  // 0xA1FF0000; shifted and masked, that leaves 0120000, which is S_IFLNK.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool Inside(const fs::path& path, const fs::path& folder) {
  // Compares whole parts, not characters: "/data/out-2/a" is not inside "/data/out", although the
  // text begins the same. The folder counts as inside only if all its parts match, and it is not
  // inside itself.
  const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && path != folder;
}

// Where each entry goes, or the reason that the whole archive is refused.
std::vector<Entry> Plan(zip_t* zip, const fs::path& folder) {
  std::vector<Entry> plan;
  for (zip_int64_t i = 0, count = zip_get_num_entries(zip, 0); i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t facts;
    if (zip_stat_index(zip, index, 0, &facts) != 0 || !(facts.valid & ZIP_STAT_NAME)) throw DataError("damaged entry");
    const std::string name = facts.name;
    const auto refuse = [&name](const char* why) { throw DataError("the entry \"" + name + "\" " + why); };
    if (name.empty() || name.starts_with('/')) refuse("is an absolute path");
    if (name.find('\\') != name.npos) refuse("holds a backslash");
    if (name.find('\0') != name.npos) refuse("holds a null character");
    for (const fs::path& part : fs::path(name)) {
      // Whole parts again, so a name like "a..b" passes.
      if (part == "..") refuse("climbs out of its folder");
    }
    if (IsLink(zip, index)) refuse("is a symbolic link");
    // Resolves links in the part of the path that already exists. If "skins" in the folder links
    // elsewhere, "skins/a" resolves to that other place and fails the next check.
    const fs::path target = fs::weakly_canonical(folder / name);
    if (!Inside(target, folder)) refuse("lands outside the folder");
    plan.push_back({index, target, name.ends_with('/'), facts.valid & ZIP_STAT_SIZE ? facts.size : 0});
  }
  return plan;
}

void Write(zip_t* zip, const Entry& entry, Progress* progress) {
  const EntryPtr file(zip_fopen_index(zip, entry.index, 0), &zip_fclose);
  if (!file) throw DataError(entry.target.filename().string() + ": damaged");
  // A zip need not list its folders, or may list them after their files.
  Files::MakeFolder(entry.target.parent_path());
  std::ofstream out(entry.target, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError(entry.target.string() + ": cannot be written");
  std::vector<char> chunk(kChunk);
  int64_t done = 0;
  if (progress) progress->currentBytes = 0;
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), chunk.data(), chunk.size());
    // A wrong checksum shows up here too, since libzip compares it on reaching the end of the
    // entry.
    if (read < 0) throw DataError(entry.target.filename().string() + ": damaged");
    if (read == 0) break;
    if (!out.write(chunk.data(), read)) throw FileError(entry.target.string() + ": cannot be written");
    done += read;
    if (progress) {
      // Without a stated size the bytes so far stand in for it. The size is stored before the
      // count, so a reader that sees the new count finds the size that goes with it.
      progress->currentSize = entry.size > 0 ? static_cast<int64_t>(entry.size) : done;
      progress->currentBytes = done;
    }
  }
  // Closing writes out what is still buffered. The destructor would do so as well, but could not
  // report a failure.
  out.close();
  if (!out) throw FileError(entry.target.string() + ": cannot be written");
}

void Extract(zip_t* zip, const std::string& folder, Progress* progress) {
  Files::MakeFolder(folder);
  // Resolved once the folder exists, so that root is free of links and can be compared part by
  // part with the resolved targets.
  const fs::path root = fs::weakly_canonical(folder);
  const std::vector<Entry> plan = Plan(zip, root);
  if (progress) progress->entries = std::ssize(plan);
  for (const Entry& entry : plan) {
    entry.isFolder ? Files::MakeFolder(entry.target) : Write(zip, entry, progress);
    if (progress) ++progress->filesDone;
  }
}

}  // namespace

void File(const std::string& zipPath, const std::string& folder, Progress* progress) {
  Extract(OpenFile(zipPath).get(), folder, progress);
}

void Bytes(std::string bytes, const std::string& folder, Progress* progress) {
  // The temporary archive lives until Extract returns, and the parameter it reads from lives
  // longer still.
  Extract(OpenBytes(bytes).get(), folder, progress);
}

std::optional<std::string> FirstEntry(std::string bytes, size_t largest) {
  const ZipPtr zip = OpenBytes(bytes);
  if (zip_get_num_entries(zip.get(), 0) < 1) return std::nullopt;
  zip_stat_t facts;
  if (zip_stat_index(zip.get(), 0, 0, &facts) != 0) throw DataError("damaged entry");
  // Checked before memory is set aside for the content. Exactly `largest` bytes are still
  // accepted.
  if (facts.size > largest) throw DataError("the first entry is too large");
  const EntryPtr file(zip_fopen_index(zip.get(), 0, 0), &zip_fclose);
  std::string content(facts.size, '\0');
  char beyond;
  // Asking for one byte more makes the library reach the end, where it compares the checksum.
  if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw DataError("the first entry is damaged");
  }
  return content;
}

}  // namespace Tovane::Unzip
