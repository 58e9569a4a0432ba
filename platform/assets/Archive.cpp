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
    std::ranges::sort(m_Entries);
  }

  std::optional<std::string> Read(const std::string& entry) const override {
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
  void OpenFile(const std::string& path) { Adopt(zip_open(path.c_str(), ZIP_RDONLY, nullptr), path); }

  void OpenBytes(std::string bytes) {
    m_Bytes = std::move(bytes);
    zip_source_t* source =
        m_Bytes.empty() ? nullptr : zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) zip_source_free(source);
    Adopt(zip, "archive");
  }

  std::optional<std::string> Read(const std::string& entry) const override {
    const std::lock_guard lock(m_Lock);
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
    const std::lock_guard lock(m_Lock);
    uint64_t digest = 0;
    zip_stat_t facts;
    for (zip_int64_t i = 0, count = zip_get_num_entries(m_Zip.get(), 0); i < count; ++i) {
      if (zip_stat_index(m_Zip.get(), i, 0, &facts) != 0) continue;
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
      if (entry && !std::string_view(entry).ends_with('/')) m_Entries.emplace_back(entry);
    }
  }

  std::string m_Bytes;
  std::unique_ptr<zip_t, decltype(&zip_discard)> m_Zip{nullptr, &zip_discard};
  mutable std::mutex m_Lock;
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

}  // namespace Tovane
