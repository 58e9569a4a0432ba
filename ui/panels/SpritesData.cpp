/*
 * Finds sprites by name through a map that is built from the list at the first lookup. A handler
 * asks its lists from last to first.
 */
#include "ui/panels/SpritesData.h"
#include "platform/base/Reversed.h"

#include <ranges>

namespace Tovane {

SpritePtr SpritesData::Find(const std::string& spriteName) {
  if (!m_SpritesMap) {
    m_SpritesMap.emplace();
    for (const SpritePtr& sprite : m_SpriteList) {
      // Null entries are skipped, and of two sprites with one name the first stays.
      if (sprite) m_SpritesMap->emplace(sprite->Name(), sprite);
    }
  }
  return m_SpritesMap->contains(spriteName) ? m_SpritesMap->at(spriteName) : nullptr;
}

void SpritesData::AddSprite(SpritePtr sprite) {
  if (!sprite) return;
  if (!m_SpritesMap) ClearAllSprites();
  // The list grows only when the map took the name, which keeps the two in step.
  if (m_SpritesMap->emplace(sprite->Name(), sprite).second) m_SpriteList.push_back(std::move(sprite));
}

void SpritesData::ClearAllSprites() {
  m_SpriteList.clear();
  m_SpritesMap.emplace();
}

SpritePtr SpritesHandler::FindSprite(const std::string& spriteName) const {
  for (const auto& list : Reversed(m_SpritesData)) {
    if (SpritePtr sprite = list ? list->Find(spriteName) : nullptr) return sprite;
  }
  return nullptr;
}

}  // namespace Tovane
