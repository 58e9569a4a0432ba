// Unpacks a zip into a folder. Every entry is checked before anything is written: an archive with an entry that is an
// absolute path, holds a ".." part or a backslash, is a symbolic link, or would land outside the folder, through a
// link already on disk too, is refused whole. Files are always overwritten and empty folders made; file times are not
// restored. Any thread may call these.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Tovane::Unzip {

// Written as the extraction goes, for another thread to read.
struct Progress {
  std::atomic<int64_t> entries = 0;
  std::atomic<int64_t> filesDone = 0;     // Empty folders count too.
  std::atomic<int64_t> currentBytes = 0;  // Of the entry being written,
  std::atomic<int64_t> currentSize = 0;   // and its size.
};

// Each throws DataError for a refused or damaged archive, FileError when the folder refuses.
void File(const std::string& zipPath, const std::string& folder, Progress* progress = nullptr);
void Bytes(std::string bytes, const std::string& folder, Progress* progress = nullptr);

// The whole content of the first entry; nothing for an archive without entries. Throws DataError for a damaged
// archive, or a first entry that claims more than `largest` bytes.
std::optional<std::string> FirstEntry(std::string bytes, size_t largest);

}  // namespace Tovane::Unzip
