// One fuzzing program for the reader that FUZZ_READER names (tests/fuzz/Readers.h).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Brindlecote::Fuzz::Reader& reader =
      (Brindlecote::Fuzz::Prepare(), Brindlecote::Fuzz::Readers().at(FUZZ_READER));
  reader(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
