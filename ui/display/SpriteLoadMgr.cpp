/*
 * Fetches sprites synchronously, through loaders that keep what they loaded. The atlas manager
 * maps each atlas name to its own loader, so one atlas can be released without touching the
 * others; the sprite loader uses a single one for all lookups by name.
 */
#include "ui/display/SpriteLoadMgr.h"

#include "platform/base/PlatformLog.h"

namespace Tovane {

ResLoader& SpriteLoadMgr::GetResLoader(const std::string& atlasName) {
  // The subscript adds an empty entry for a new name, and the reference lets the next line fill it
  // in place.
  Ref<ResLoader>& loader = m_DictLoaders[atlasName];
  if (!loader) loader = ResLoader::Allocate("Atlas" + atlasName);
  return *loader;
}

SpriteAtlasPtr SpriteLoadMgr::GetSpriteAtlas(const std::string& atlasName) {
  return GetResLoader(atlasName).LoadSync<SpriteAtlas>(atlasName);
}

SpritePtr SpriteLoadMgr::GetSprite(const std::string& atlasName, const std::string& spriteName) {
  const SpriteAtlasPtr atlas = GetSpriteAtlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteLoadMgr::ReleaseSpriteAtlas(const std::string& atlasName) {
  const auto found = m_DictLoaders.find(atlasName);
  if (found == m_DictLoaders.end()) return;
  // Recycled before the entry is erased. A later request for the atlas allocates a new loader, so
  // references from GetResLoader must not be kept across a release.
  if (found->second) found->second->Recycle2Cache();
  m_DictLoaders.erase(found);
}

SpritePtr SpriteLoader::GetSpriteByName(const std::string& name) {
  if (!m_UILoader) {
    m_UILoader = ResLoader::Allocate("UI_UpgradePreviewLoader");
    PlatformLog::Info("loaded init upgrade panel");
  }
  return m_UILoader->LoadSync<Sprite>(name);
}

void SpriteLoader::ResetImageSprite(const std::string& name, Image& image) {
  image.SetSprite(ResLoader::Allocate("SpriteLoader")->LoadSync<Sprite>(name));
}

}  // namespace Tovane
