/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/storage/Files.h"

namespace Tovane {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::string pattern = std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX");
  if (!mkdtemp(pattern.data())) throw FileError("Cannot make " + pattern + ": " + std::strerror(errno));
  m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a removal that fails is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Tovane
