// A read-only set of named files: a zip, or a folder on disk. Any thread may read from one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovane {

class Archive {
 public:
  // Each throws DataError when there is nothing of the kind to open.
  static std::shared_ptr<Archive> OpenFolder(const std::string& path);
  static std::shared_ptr<Archive> OpenZip(const std::string& path);
  static std::shared_ptr<Archive> OpenZipInMemory(std::string bytes);

  // A zip that is an entry of another archive: read where it lies when it is stored there uncompressed, else read
  // whole into memory. Null when there is no such entry.
  static std::shared_ptr<Archive> OpenZipWithin(const std::shared_ptr<const Archive>& outer, const std::string& entry);

  virtual ~Archive() = default;

  // The files' names, with "/" between folders.
  const std::vector<std::string>& Entries() const { return m_Entries; }

  // Nothing when there is no entry of exactly that name. Throws DataError when it is damaged.
  virtual std::optional<std::string> Read(const std::string& entry) const = 0;

  // Tells this content from any other without reading it: a zip's names, sizes and checksums of its entries, which its
  // directory holds. None for a folder, whose files may change under it.
  virtual std::optional<uint64_t> Digest() const { return std::nullopt; }

 protected:
  std::vector<std::string> m_Entries;
};

}  // namespace Tovane
