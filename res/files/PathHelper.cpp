#include "res/files/PathHelper.h"

#include <filesystem>

#include "platform/base/Strings.h"

namespace Tovane::PathHelper {
namespace {

std::u16string ToUtf16(std::string_view text) {
  constexpr char32_t kFirstPair = 0x10000;
  std::u16string units;
  for (const char32_t letter : DecodeUtf8(text)) {
    if (letter >= kFirstPair) units += char16_t(0xD800 + ((letter - kFirstPair) >> 10));
    units += char16_t(letter >= kFirstPair ? 0xDC00 + (letter & 0x3FF) : letter);
  }
  return units;
}

}  // namespace

std::string FileNameWithoutSuffix(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == 0 ? name : name.substr(0, dot));
}

std::string FullAssetPath2Name(std::string_view fullPath) {
  const std::string name = FileNameWithoutSuffix(fullPath);
  const size_t slash = name.rfind('/');
  return slash == 0 || slash == name.npos ? name : name.substr(slash + 1);
}

std::string GetFolderPath(std::string_view filePath) {
  return std::filesystem::absolute(filePath).lexically_normal().parent_path() / "";
}

bool IsConfinedName(std::string_view name) {
  if (name.find('\0') != name.npos) return false;
  // "!" marks a path into the package.
  const std::string path = Replace(name, "\\", "/");
  return std::ranges::none_of(Split(path, '/'), [](auto part) { return part.empty() || part == ".." || part == "!"; });
}

int StringHash(std::string_view text) {
  uint32_t halves[] = {5381, 5381};
  const std::u16string units = ToUtf16(text);
  for (size_t i = 0; units[i] != 0; ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
  return static_cast<int>(halves[0] + halves[1] * 1566083941);
}

}  // namespace Tovane::PathHelper
