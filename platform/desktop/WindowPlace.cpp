/*
 * Turns the window's place into JSON and back. Trouble while loading becomes a warning and an
 * empty answer.
 */
#include "platform/desktop/WindowPlace.h"

#include "platform/base/PlatformLog.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"

namespace Tovane {

std::optional<WindowPlace> WindowPlace::Load(const std::string& path) {
  try {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return std::nullopt;
    const WindowPlace placement = FromJson<WindowPlace>(*text);
    // A place of 0 by 600 is refused like a damaged file, so a caller that gets a value can rely
    // on both sizes being positive.
    if (placement.width > 0 && placement.height > 0) return placement;
    PlatformLog::Warning(path + ": the window has no size");
  } catch (const std::exception& error) {
    PlatformLog::Warning(path + ": " + error.what());
  }
  return std::nullopt;
}

void WindowPlace::Save(const std::string& path) const {
  Guarded([&] { Files::Replace(path, ToJson(*this)); });
}

}  // namespace Tovane
