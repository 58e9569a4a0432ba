#include "core/helpers/Transforms.h"

#include "platform/render/Camera.h"

namespace Tovane {
namespace {

Vec3 With(Vec3 point, float Vec3::*axis, float value) {
  point.*axis = value;
  return point;
}

void PlaceInViewport(const Camera& uiCamera, Vec2 viewportPoint, Node& target) {
  target.SetPosition(uiCamera.ViewportToWorldPoint(viewportPoint));
  CustomExtensions::SetLocalZ(target, 0);
}

}  // namespace

namespace CustomExtensions {

void SetLocalX(Node& node, float x) { node.SetLocalPosition(With(node.LocalPosition(), &Vec3::x, x)); }
void SetLocalY(Node& node, float y) { node.SetLocalPosition(With(node.LocalPosition(), &Vec3::y, y)); }
void SetLocalZ(Node& node, float z) { node.SetLocalPosition(With(node.LocalPosition(), &Vec3::z, z)); }
void SetX(Node& node, float x) { node.SetPosition(With(node.Position(), &Vec3::x, x)); }
void SetY(Node& node, float y) { node.SetPosition(With(node.Position(), &Vec3::y, y)); }
void SetZ(Node& node, float z) { node.SetPosition(With(node.Position(), &Vec3::z, z)); }

void ResetTrans(Node& node, float scale) {
  ResetLocalPos(node);
  ResetLocalAngle(node);
  node.SetLocalScale(scale);
}

void LookAtXZ(Node& node, Vec3 target) {
  const Vec3 towards = Helper::IgnoreHeight(target - node.Position());
  if (towards != Vec3()) node.SetLocalAngles({0, Helper::Radian2Angle(std::atan2(towards.x, towards.z)), 0});
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 position, Node& target) {
  PlaceInViewport(uiCamera, sceneCamera.WorldToViewportPoint(position), target);
}

void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec2 pixels, Node& target) {
  ScenePosition2UIPosition(sceneCamera, uiCamera, sceneCamera.ScreenToWorldPoint(pixels), target);
}

Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 position) {
  return sceneCamera.ViewportToWorldPoint(uiCamera.WorldToViewportPoint(position)).XY();
}

}  // namespace CustomExtensions

namespace Helper {

void SetParent(Node* node, Node* parent, bool reset) {
  if (!node) return;
  node->SetParent(parent, true);
  if (reset) ResetTransform(*node);
}

// The second remainder catches a tiny negative angle, which the sum rounds up to a full turn.
float AngleFit2(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f); }

}  // namespace Helper
}  // namespace Tovane
