// Portraits as PNG files in the portrait folder. A name is a plain file name; ".png" is made its suffix, so "me",
// "me.png" and "me.PNG" are one file. A name with a separator, "." or ".." is refused, with a line in the log.
#pragma once

#include <optional>

#include "platform/render/Camera.h"

namespace Tovane::PortraitSaver {

// The portrait folder, made on first use.
const std::string& Folder();

// Replaces a file of that name. False when the name is refused or the file could not be written.
bool Save(const RenderTexture& texture, const std::string& filename);
bool SaveSprite(const SpritePtr& sprite, const std::string& filename);

SpritePtr GetSprite(const RenderTexture& texture);

void Delete(const std::string& filename);

// Nothing when there is no such file.
std::optional<std::string> GetImageByte(const std::string& filename);
SpritePtr LoadTexture2Sprite(const std::string& filename);

}  // namespace Tovane::PortraitSaver
