// Keeps a target in view: each frame, whatever tagged "CanCut" stands between the target and this camera fades to 0.4,
// and whatever stood there in the frame before and no longer does comes back whole.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

namespace Tovane {

class CameraCutPiexlWithOutRole : public Behaviour {
 public:
  enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

  static constexpr char kCutTag[] = "CanCut";
  static constexpr float kFadedAlpha = 0.4f;
  static constexpr float kRayLength = 100;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(target); }
  void OnLateFrame() override;

  // The material's "_Color" takes the alpha, and it draws opaque above 0.99, else transparent.
  static void SetMaterialsAlpha(Renderer& renderer, float alpha);
  static void SetMaterialRenderingMode(Material& material, RenderingMode mode);

  Ref<Node> target;
  std::vector<Ref<Node>> colliderObject;
  std::vector<Ref<Node>> lastColliderObject;
};

}  // namespace Tovane
