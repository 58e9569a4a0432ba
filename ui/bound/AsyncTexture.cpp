/*
 * Keeps a raw image in step with a resource name. A new name clears the image, releases what the
 * loader held and starts a load, whose answer passes through OnLoaded to SetSprite. One loader is
 * taken for the first name that isn't empty and reused until the node is destroyed.
 */
#include "ui/bound/AsyncTexture.h"

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

void AsyncTexture::OnWake() {
  if (!m_RawImage) m_RawImage = GetNode().Get<RawImage>();
  // SetTexturePath would skip this load, since the member already holds the name.
  LoadTexture(m_TexturePath);
}

void AsyncTexture::OnDestroy() {
  if (m_ResLoader && !TetherSingleton::isApplicationQuit()) std::exchange(m_ResLoader, nullptr)->Recycle2Cache();
}

void AsyncTexture::SetTexturePath(const std::string& path) {
  if (path != m_TexturePath) LoadTexture(path);
}

void AsyncTexture::LoadTexture(const std::string& path) {
  if (m_RawImage) {
    m_RawImage->SetTexture(nullptr);
    if (m_AutoHide) m_RawImage->SetEnabled(false);
  }
  if (m_ResLoader) m_ResLoader->ReleaseAllRes();
  // Set before the load starts, because OnLoaded compares each answer with it.
  m_TexturePath = path;
  if (path.empty()) return;
  if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
  m_ResLoader->Add2Load(path, {this, &AsyncTexture::OnLoaded});
  m_ResLoader->LoadAsync();
}

void AsyncTexture::OnLoaded(bool success, IRes& res) {
  if (!success || res.name() != m_TexturePath) return;
  SetSprite(AssetCast<Sprite>(res.asset()));
}

void AsyncTexture::SetSprite(const SpritePtr& sprite) {
  if (!m_RawImage) return;
  m_RawImage->SetTexture(sprite);
  m_RawImage->SetEnabled(sprite != nullptr);
}

}  // namespace Tovane
