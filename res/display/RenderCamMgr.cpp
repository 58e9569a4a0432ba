/*
 * Gives out the picture of the camera's target texture, places copies of templates under a parent,
 * and switches the light. The loader is made by the first LoadRes, so ReleaseRes and OnDestroy do
 * nothing before it.
 */
#include "res/display/RenderCamMgr.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"

namespace Tovane {

std::shared_ptr<RenderTexture> RenderCamMgr::GetTexture() const {
  return renderCam ? renderCam->TargetTexture() : nullptr;
}

SpritePtr RenderCamMgr::GetRenderSprite() const {
  const std::shared_ptr<RenderTexture> texture = GetTexture();
  return texture ? texture->Content() : nullptr;
}

Node* RenderCamMgr::LoadRes(const std::string& name, Node* parent) {
  if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("RenderCamMgr");
  const TemplatePtr model = m_ResLoader->LoadSync<Template>(name);
  if (!model) return nullptr;
  Node& instance = model->Instantiate(parent);
  // "Models/Fox" becomes "Fox". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
  // name stays whole.
  instance.SetName(name.substr(name.rfind('/') + 1));
  return &instance;
}

void RenderCamMgr::ReleaseRes(const std::string& name) {
  if (m_ResLoader) m_ResLoader->ReleaseRes(name);
}

void RenderCamMgr::SetLight(bool on) {
  if (lightRoot) lightRoot->SetActive(on);
  if (!transFreaksRoot) return;
  // The tweens end first, or a running one could turn the root again after the reset.
  Tweens::Kill(*transFreaksRoot);
  transFreaksRoot->SetLocalRotation(0);
}

void RenderCamMgr::OpenLight() { SetLight(true); }

void RenderCamMgr::CloseLight() {
  SetLight(false);
  ClearAllModel();
}

void RenderCamMgr::ClearAllModel() {
  if (transFreaksRoot) transFreaksRoot->DestroyChildren();
}

void RenderCamMgr::OnDestroy() {
  if (m_ResLoader) m_ResLoader->Recycle2Cache();
}

}  // namespace Tovane
