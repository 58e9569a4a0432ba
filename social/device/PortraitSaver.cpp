/*
 * Writes, reads and deletes PNG files in the portrait folder. Save, SaveSprite, Delete and
 * GetImageByte turn the caller's name into a path through PathOf, and do nothing on disk when it
 * returns none. Failures to write or decode end in a log line and a false or null result.
 */
#include "social/device/PortraitSaver.h"

#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "res/files/FilePath.h"

namespace Tovane::PortraitSaver {
namespace {

constexpr std::string_view kSuffix = ".png";

// Nothing, after a line in the log, for a name that would lead out of the folder.
std::optional<std::string> PathOf(const std::string& filename) {
  std::string stem = filename;
  // The comparison is done on a lower-case copy, and one suffix is cut: "me.PNG" gives "me", while
  // "a.png.png" gives "a.png" and gets ".png" again below.
  if (ToLower(stem).ends_with(kSuffix)) stem.resize(stem.size() - kSuffix.size());
  // Checked after the cut, so a bare ".png" is refused as an empty stem. The explicit length 3
  // keeps the NUL character in the set, which a plain literal would end at.
  if (stem.empty() || stem == "." || stem == ".." ||
      filename.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
    Log::e("PortraitSaver: \"{0}\" is no plain file name", filename);
    return std::nullopt;
  }
  return Folder() + stem + std::string(kSuffix);
}

bool Write(const Bitmap& pixels, const std::string& filename) {
  const std::optional<std::string> path = PathOf(filename);
  if (!path) return false;
  try {
    Files::Replace(*path, pixels.ToPng());
    return true;
  } catch (const std::exception& error) {
    Log::e("PortraitSaver: {0}", error.what());
    return false;
  }
}

}  // namespace

const std::string& Folder() { return FilePath::persistentDataPath4Portrait(); }

bool Save(const RenderTexture& texture, const std::string& filename) {
  return Write(texture.Content()->Pixels(), filename);
}

bool SaveSprite(const SpritePtr& sprite, const std::string& filename) {
  return sprite && Write(sprite->Pixels(), filename);
}

SpritePtr GetSprite(const RenderTexture& texture) { return texture.Content(); }

void Delete(const std::string& filename) {
  const std::optional<std::string> path = PathOf(filename);
  std::error_code error;
  // Removing a file that is not there returns false with no error set, so only a real failure is
  // logged.
  if (path && !std::filesystem::remove(*path, error) && error)
    Log::e("PortraitSaver: {0}: {1}", *path, error.message());
}

std::optional<std::string> GetImageByte(const std::string& filename) {
  const std::optional<std::string> path = PathOf(filename);
  return path ? Files::Read(*path) : std::nullopt;
}

SpritePtr LoadTexture2Sprite(const std::string& filename) {
  const std::optional<std::string> bytes = GetImageByte(filename);
  if (!bytes) return nullptr;
  try {
    return Sprite::FromPng(*bytes);
  } catch (const DataError& error) {
    Log::e("PortraitSaver: {0}: {1}", filename, error.what());
    return nullptr;
  }
}

}  // namespace Tovane::PortraitSaver
