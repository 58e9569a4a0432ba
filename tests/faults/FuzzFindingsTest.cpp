#include <fstream>
#include <sstream>

#include "tests/fuzz/Readers.h"
#include "tests/support/EngineTest.h"

namespace Brindlecote::Fuzz {
namespace {

namespace fs = std::filesystem;

using FuzzFindingsTest = Tovane::EngineTest;

// What once broke a reader, and the seeds the fuzzing starts from, are read again as the game would read them.
TEST_F(FuzzFindingsTest, NoReaderBreaksOnWhatOnceBrokeOne) {
  for (const auto& [name, reader] : Readers()) {
    for (const char* kept : {"findings", "seeds"}) {
      const fs::path folder = fs::path("tests/fuzz") / kept / name;
      if (!fs::is_directory(folder)) continue;
      for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(reader(bytes.str())) << file.path();
      }
    }
  }
}

}  // namespace
}  // namespace Brindlecote::Fuzz
