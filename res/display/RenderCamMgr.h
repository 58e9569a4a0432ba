// Shows models in the interface: they stand under a root that a camera films into a texture, with a light of their
// own, and the texture becomes a sprite.
//
//   RenderCamMgr::S().LoadFreak("Models/Fox");
//   image.SetSprite(RenderCamMgr::S().GetRenderSprite());
#pragma once

#include <memory>
#include <string>

#include "core/singleton/TTetherSingleton.h"
#include "platform/render/Camera.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class RenderCamMgr : public TTetherSingleton<RenderCamMgr> {
 public:
  // The scene sets these three.
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(renderCam, transFreaksRoot, lightRoot); }

  // None without a camera.
  std::shared_ptr<RenderTexture> GetTexture() const;
  // The camera's picture, centred on its pivot; none without a camera or a texture.
  SpritePtr GetRenderSprite() const;

  // Loads the template at once, and places a copy named after it under the parent.
  Node* LoadRes(const std::string& name, Node* parent);
  Node* LoadFreak(const std::string& name) { return LoadRes(name, transFreaksRoot.Get()); }
  void ReleaseRes(const std::string& name);

  // Both stop the root's tweens where they stand and turn it back to no rotation.
  void OpenLight();
  void CloseLight();
  // The models leave the scene at once, and are freed at the end of the frame.
  void ClearAllModel();

  void OnDestroy() override;

  Ref<Camera> renderCam;
  Ref<Node> transFreaksRoot;
  Ref<Node> lightRoot;

 private:
  void SetLight(bool on);

  Ref<ResLoader> m_ResLoader;
};

}  // namespace Tovane
