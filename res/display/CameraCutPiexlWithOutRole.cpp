/*
 * Each late frame casts a ray from the target towards this node and gathers the tagged hits, which
 * fade through their renderer's material. The list of the frame before is kept beside the new one,
 * and a node found only in the old list gets alpha 1 again. An alpha is written into the
 * material's colour and also picks its rendering mode, which sets blend factors, depth writing,
 * keywords and queue together.
 */
#include "res/display/CameraCutPiexlWithOutRole.h"

#include <algorithm>

#include "platform/scene/Physics.h"

namespace Tovane {
namespace {

// The blend factors.
constexpr int kZero = 0, kOne = 1, kSrcAlpha = 5, kOneMinusSrcAlpha = 10;
constexpr int kShadersOwnQueue = -1, kAlphaTestQueue = 2450, kTransparentQueue = 3000;

constexpr char kAlphaTest[] = "_ALPHATEST_ON", kAlphaBlend[] = "_ALPHABLEND_ON",
               kAlphaPremultiply[] = "_ALPHAPREMULTIPLY_ON";

void SetAlpha(Node& node, float alpha) {
  if (Renderer* renderer = node.Get<Renderer>()) CameraCutPiexlWithOutRole::SetMaterialsAlpha(*renderer, alpha);
}

}  // namespace

void CameraCutPiexlWithOutRole::OnLateFrame() {
  if (!target) return;
  const Vec3 from = target->Position();
  const Vec3 direction = (GetNode().Position() - from).Normalized();

  // The exchange hands over the old list and leaves colliderObject empty, so the loop below builds
  // it anew.
  lastColliderObject = std::exchange(colliderObject, {});
  for (const RaycastHit& hit : Physics::RaycastAll(from, direction, kRayLength)) {
    if (hit.node->Tag() != kCutTag) continue;
    colliderObject.emplace_back(hit.node);
    SetAlpha(*hit.node, kFadedAlpha);
  }
  for (const Ref<Node>& last : lastColliderObject) {
    // If A and B were hit last frame and only B is hit now, A returns to alpha 1 and B keeps the
    // fade it was given above.
    if (last && std::ranges::find(colliderObject, last) == colliderObject.end()) SetAlpha(*last, 1);
  }
}

void CameraCutPiexlWithOutRole::SetMaterialsAlpha(Renderer& renderer, float alpha) {
  Material& material = renderer.GetMaterial();
  // Without a "_Color" value the colour starts as white, so that only the alpha is new.
  Vec4 color = material.Get("_Color").IsNull() ? Vec4{1, 1, 1, 1} : material.GetVector("_Color");
  color.w = alpha;
  material.SetVector("_Color", color);
  SetMaterialRenderingMode(material, alpha > 0.99f ? RenderingMode::Opaque : RenderingMode::Transparent);
}

void CameraCutPiexlWithOutRole::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
  struct Setting {
    int source, destination, zWrite;
    const char* on;
    int queue;
  };
  const Setting setting = [&] {
    switch (mode) {
      case RenderingMode::Cutout: return Setting{kOne, kZero, 1, kAlphaTest, kAlphaTestQueue};
      case RenderingMode::Fade: return Setting{kSrcAlpha, kOneMinusSrcAlpha, 0, kAlphaBlend, kTransparentQueue};
      case RenderingMode::Transparent: return Setting{kOne, kOneMinusSrcAlpha, 0, kAlphaPremultiply, kTransparentQueue};
      case RenderingMode::Opaque: break;
    }
    // Opaque breaks out of the switch to here.
    return Setting{kOne, kZero, 1, nullptr, kShadersOwnQueue};
  }();
  material.Set("_SrcBlend", setting.source);
  material.Set("_DstBlend", setting.destination);
  material.Set("_ZWrite", setting.zWrite);
  // At most one keyword stays on, whatever mode the material had before; for Opaque, setting.on is
  // null and all three go off.
  for (const char* keyword : {kAlphaTest, kAlphaBlend, kAlphaPremultiply}) {
    if (setting.on && std::string_view(keyword) == setting.on) {
      material.EnableKeyword(keyword);
    } else {
      material.DisableKeyword(keyword);
    }
  }
  material.renderQueue = setting.queue;
}

}  // namespace Tovane
