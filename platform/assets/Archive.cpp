/*
 * Opens a folder or a zip as a set of named files behind the Archive interface. Both kinds list
 * their entries while opening and leave the list alone afterwards. A folder then reads each file
 * straight from disk, while a zip guards its libzip handle with a mutex. A zip that lies
 * uncompressed in another is read through the outer one, so it keeps that zip alive and shares its
 * mutex; otherwise the entry is read into memory and opened from there.
 */
#include "platform/assets/Archive.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/base/Value.h"

namespace Tovane {
namespace {

namespace fs = std::filesystem;

class Folder final : public Archive {
 public:
  explicit Folder(fs::path root) : m_Root(std::move(root)) {
    if (!fs::is_directory(m_Root)) throw DataError(m_Root.string() + ": no such folder");
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(m_Root)) {
      if (file.is_regular_file()) m_Entries.push_back(file.path().lexically_relative(m_Root));
    }
    // Read looks names up by binary search, which needs them in order.
    std::ranges::sort(m_Entries);
  }

  std::optional<std::string> Read(const std::string& entry) const override {
    // Only names listed at opening are found: a file added later gives nothing, and one removed
    // since then throws below.
    if (!std::ranges::binary_search(m_Entries, entry)) return std::nullopt;
    const std::ifstream file(m_Root / entry, std::ios::binary);
    if (!file) throw DataError(entry + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
  }

 private:
  fs::path m_Root;
};

class Zip final : public Archive {
 public:
  // The guard ends with this body, before the members go. Dropping m_Outer may destroy the outer
  // zip, whose destructor takes the same mutex and would hang if it were still held.
  ~Zip() override {
    const std::lock_guard lock(*m_Lock);  // A zip within another lets go of the outer one's file.
    m_Zip.reset();
  }

  void OpenFile(const std::string& path) { Adopt(zip_open(path.c_str(), ZIP_RDONLY, nullptr), path); }

  void OpenBytes(std::string bytes) {
    // libzip reads this buffer in place, so it is stored before the source is made from it and
    // must stay unchanged until the zip is closed.
    m_Bytes = std::move(bytes);
    zip_source_t* source =
        m_Bytes.empty() ? nullptr : zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // An opened zip owns its source; after a failure the source is still ours to free. Freeing
    // null does nothing.
    if (!zip) zip_source_free(source);
    Adopt(zip, "archive");
  }

  // Its reads go through the outer zip's, so the two share a lock.
  bool OpenWithin(const std::shared_ptr<const Zip>& outer, const std::string& entry) {
    const std::lock_guard lock(*outer->m_Lock);
    zip_t* from = outer->m_Zip.get();
    zip_stat_t facts;
    // Opening a zip means seeking in it, which the packed bytes of a compressed entry do not
    // allow. The caller then reads the entry whole.
    if (zip_stat(from, entry.c_str(), 0, &facts) != 0 || !(facts.valid & ZIP_STAT_COMP_METHOD) ||
        facts.comp_method != ZIP_CM_STORE) {
      return false;
    }
    zip_source_t* source = zip_source_zip(from, from, facts.index, 0, 0, -1);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
      zip_source_free(source);
      return false;
    }
    m_Outer = outer;
    m_Lock = outer->m_Lock;
    Adopt(zip, entry);
    return true;
  }

  std::optional<std::string> Read(const std::string& entry) const override {
    // Taken first and so released last, after the entry's handle below has been closed.
    const std::lock_guard lock(*m_Lock);
    zip_stat_t facts;
    if (zip_stat(m_Zip.get(), entry.c_str(), 0, &facts) != 0) return std::nullopt;
    if (facts.size > kLargestEntry) throw DataError(entry + ": too large");

    // Asking for one byte more makes the library reach the end, where it compares the checksum.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), facts.index, 0),
                                                                  &zip_fclose);
    std::string bytes(facts.size, '\0');
    char beyond;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      throw DataError(entry + ": damaged");
    }
    return bytes;
  }

  std::optional<uint64_t> Digest() const override {
    const std::lock_guard lock(*m_Lock);
    uint64_t digest = 0;
    zip_stat_t facts;
    for (zip_int64_t i = 0, count = zip_get_num_entries(m_Zip.get(), 0); i < count; ++i) {
      if (zip_stat_index(m_Zip.get(), i, 0, &facts) != 0) continue;
      // The size sits above the 32-bit checksum: size 5 with checksum 0x10 gives 0x500000010.
      // Multiplying at each step makes the order of the entries count.
      const uint64_t entry = std::hash<std::string_view>()(facts.name) ^ (facts.size << 32 | facts.crc);
      digest = (digest ^ entry) * kMixer + i;
    }
    return digest;
  }

 private:
  static constexpr uint64_t kMixer = 0x9e3779b97f4a7c15;

  // A downloaded archive may claim any size.
  static constexpr zip_uint64_t kLargestEntry = 256 << 20;

  void Adopt(zip_t* zip, const std::string& name) {
    if (!zip) throw DataError(name + ": missing or not a zip");
    m_Zip.reset(zip);
    for (zip_int64_t i = 0, count = zip_get_num_entries(zip, 0); i < count; ++i) {
      const char* entry = zip_get_name(zip, i, 0);
      // Names ending in a slash stand for folders, which are not listed.
      if (entry && !std::string_view(entry).ends_with('/')) m_Entries.emplace_back(entry);
    }
  }

  std::string m_Bytes;
  std::shared_ptr<const Zip> m_Outer;  // Outlives this one's reads from it.
  std::unique_ptr<zip_t, decltype(&zip_discard)> m_Zip{nullptr, &zip_discard};
  std::shared_ptr<std::mutex> m_Lock = std::make_shared<std::mutex>();
};

}  // namespace

std::shared_ptr<Archive> Archive::OpenFolder(const std::string& path) { return std::make_shared<Folder>(path); }

std::shared_ptr<Archive> Archive::OpenZip(const std::string& path) {
  const auto zip = std::make_shared<Zip>();
  zip->OpenFile(path);
  return zip;
}

std::shared_ptr<Archive> Archive::OpenZipInMemory(std::string bytes) {
  const auto zip = std::make_shared<Zip>();
  zip->OpenBytes(std::move(bytes));
  return zip;
}

std::shared_ptr<Archive> Archive::OpenZipWithin(const std::shared_ptr<const Archive>& outer, const std::string& entry) {
  if (const auto outerZip = std::dynamic_pointer_cast<const Zip>(outer)) {
    const auto zip = std::make_shared<Zip>();
    if (zip->OpenWithin(outerZip, entry)) return zip;
  }
  // Reached for a folder, a compressed entry or one that did not open in place. Bytes that are no
  // zip throw DataError.
  std::optional<std::string> bytes = outer->Read(entry);
  return bytes ? OpenZipInMemory(*std::move(bytes)) : nullptr;
}

}  // namespace Tovane
