// Sprites by name through the resource manager: out of atlases, one loader for each atlas, and on their own.
#pragma once

#include <map>

#include "core/singleton/TSingleton.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class SpriteLoadMgr : public TSingleton<SpriteLoadMgr> {
 public:
  // Made on first request, under the name "Atlas" and the atlas's.
  ResLoader& GetResLoader(const std::string& atlasName);
  SpriteAtlasPtr GetSpriteAtlas(const std::string& atlasName);
  SpritePtr GetSprite(const std::string& atlasName, const std::string& spriteName);

  // Lets go of what the atlas's loader holds and forgets the loader.
  void ReleaseSpriteAtlas(const std::string& atlasName);

  const std::map<std::string, Ref<ResLoader>>& dictLoaders() const { return m_DictLoaders; }

 private:
  std::map<std::string, Ref<ResLoader>> m_DictLoaders;
};

class SpriteLoader : public TSingleton<SpriteLoader> {
 public:
  // Null when the name is no picture.
  SpritePtr GetSpriteByName(const std::string& name);

  // Shows the picture of that name in the image, or nothing. What it loads stays held for the rest of the run.
  void ResetImageSprite(const std::string& name, Image& image);

 private:
  Ref<ResLoader> m_UILoader;
};

}  // namespace Tovane
