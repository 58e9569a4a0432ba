// Lists of sprites that a page finds by their bare names.
#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/render/Sprite.h"

namespace Tovane {

class SpritesData {
 public:
  void Describe(Fields& fields) { FIELDS(m_AtlasName, m_SpriteList); }

  const std::string& atlasName() const { return m_AtlasName; }
  void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
  const std::vector<SpritePtr>& spritesList() const { return m_SpriteList; }

  SpritePtr Find(const std::string& spriteName);

  // Before the first Find, this starts a new list in place of the template's.
  void AddSprite(SpritePtr sprite);
  void ClearAllSprites();

 private:
  std::string m_AtlasName;
  std::vector<SpritePtr> m_SpriteList;
  std::optional<std::map<std::string, SpritePtr>> m_SpritesMap;
};

class SpritesHandler {
 public:
  void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }

  // A later list wins over an earlier one.
  SpritePtr FindSprite(const std::string& spriteName) const;

 private:
  std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

}  // namespace Tovane
