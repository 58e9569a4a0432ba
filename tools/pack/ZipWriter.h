// Builds a zip in memory. Nothing is compressed: packing follows every edit, and the game reads it all the quicker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovane::Pack {

struct ZipEntry {
  std::string name;
  std::string_view bytes;
};

// The same entries always give the same bytes. Throws DataError.
std::string Zip(const std::vector<ZipEntry>& entries);

}  // namespace Tovane::Pack
