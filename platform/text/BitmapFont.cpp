/*
 * Finds a character's rectangle in the map without building a std::string for the key.
 */
#include "platform/text/BitmapFont.h"

namespace Tovane {

const Rect* BitmapFont::Glyph(std::string_view character) const {
  const auto found = m_Glyphs.find(character);
  return found == m_Glyphs.end() ? nullptr : &found->second;
}

}  // namespace Tovane
