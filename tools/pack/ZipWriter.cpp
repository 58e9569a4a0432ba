/*
 * Writes the entries into a memory buffer through libzip and reads the finished archive back out
 * of it. Entries are given one fixed date, so the clock leaves no trace in the bytes.
 */
#include "tools/pack/ZipWriter.h"

#include <zip.h>

#include <memory>

#include "platform/base/Value.h"

namespace Tovane::Pack {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Writer = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;

void Add(zip_t* zip, const ZipEntry& entry) {
  // The 0 leaves the bytes with the caller. libzip reads them in zip_close, so they have to last
  // until then.
  zip_source_t* content = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
  // A successful add hands `content` to the archive; after a failed one it is still ours to free.
  if (index < 0) {
    zip_source_free(content);
    throw DataError(entry.name + ": " + zip_strerror(zip));
  }
  zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  zip_file_set_dostime(zip, index, 0, kFirstDosDate, 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t facts;
  if (zip_source_stat(source, &facts) != 0 || zip_source_open(source) != 0) throw DataError("the zip came out empty");
  std::string bytes(facts.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string Zip(const std::vector<ZipEntry>& entries) {
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  Writer zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), &zip_discard);
  if (!zip) throw DataError("cannot start a zip");
  // The archive drops one reference to the buffer on closing; this second one keeps it alive for
  // ReadAll.
  zip_source_keep(buffer.get());

  for (const ZipEntry& entry : entries) Add(zip.get(), entry);
  if (zip_close(zip.get()) != 0) throw DataError(zip_strerror(zip.get()));
  // A successful zip_close has freed the archive, so zip_discard must not run on it as well.
  zip.release();
  return ReadAll(buffer.get());
}

}  // namespace Tovane::Pack
