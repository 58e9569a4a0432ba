/*
 * Rewrites image meshes in place and passes a clip rectangle to particles. The two mesh effects
 * take the vertices handed to them: one swaps them for a quad with free corners, the other only
 * recolours them by height. The mask recomputes its bounds in the late frame and copies them to
 * the materials of the particle systems below.
 */
#include "ui/effects/UIMeshModify.h"

#include "platform/render/ParticleSystem.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

void UIMeshModify::ModifyMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const {
  constexpr size_t kCorners = 4;
  // Index 4 is read below, so at least five vertices are needed.
  if (m_BindPos.size() < kCorners || vertices.size() < 5) return;
  const std::array<size_t, kCorners> quadCorners{0, 1, 2, 4};  // Of the incoming pair of triangles.
  std::vector<MeshVertex> quad;
  // Texture coordinates are kept, but the vertices get a default colour, so a tint already in the
  // mesh is lost.
  for (size_t i = 0; i < kCorners; ++i) quad.push_back({m_BindPos[i], vertices[quadCorners[i]].uv, Color()});
  vertices = std::move(quad);
  indices = {0, 1, 2, 0, 2, 3};
}

void Gradient::ModifyMesh(std::vector<MeshVertex>& vertices, std::vector<int>&) const {
  if (vertices.empty()) return;
  // For a range, minmax returns copies, so the loop below can change the vertices freely.
  const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const MeshVertex& v) { return v.position.y; });
  // With heights from -50 to 50 the span is 100, and a vertex at 0 gets an even mix. A span of 0
  // would divide by zero, hence the test in the loop.
  const float low = lowest.position.y, span = highest.position.y - low;
  const Color bottom = Color::From(bottomColor), top = Color::From(topColor);
  for (MeshVertex& vertex : vertices)
    vertex.color = span > 0 ? Lerp(bottom, top, (vertex.position.y - low) / span) : bottom;
}

// Off the screen of the UI camera and into the root canvas, which lies where the world's origin does.
void EffectMask::OnLateFrame() {
  const UIRoot* root = UIMgr::S().uiRoot();
  if (!root) return;
  const Camera& camera = root->uiCamera();
  const Node& canvas = root->rootCanvas().GetNode();
  const Vec2 screen = camera.WorldToScreenPoint(GetNode().Position());
  const Vec2 point = canvas.ToLocal(camera.ScreenToWorldPoint(screen)).XY();
  const Rect rect = GetNode().LocalRect();
  // Only the position is converted; the rectangle is added in the node's own units, which fits a
  // node with the canvas's scale and no rotation.
  const Vec2 low = point + rect.Min(), high = low + rect.Size();
  minX = low.x / 100, minY = low.y / 100, maxX = high.x / 100, maxY = high.y / 100;
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    Material& material = system->GetMaterial();
    material.Set("_MinX", minX), material.Set("_MinY", minY), material.Set("_MaxX", maxX), material.Set("_MaxY", maxY);
  }
}

}  // namespace Tovane
