// A fresh folder of its own under the system's temporary folder, removed with all it holds when this goes. For the
// programs and tests that must leave nothing behind: the driver, the tests, the benchmark and the fuzzers.
#pragma once

#include <filesystem>
#include <string_view>

namespace Tovane {

class TemporaryFolder {
 public:
  // Its name begins with the prefix. Throws FileError when no folder can be made.
  explicit TemporaryFolder(std::string_view prefix);
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace Tovane
