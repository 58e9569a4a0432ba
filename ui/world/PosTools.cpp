/*
 * Takes a world position to a point on the interface in two steps: the main camera gives a screen
 * point, which is then converted into a node's local coordinates.
 */
#include "ui/world/PosTools.h"

namespace Tovane {
namespace {

// Without a UI camera the screen point itself serves as the world position.
Vec2 ScreenPointIn(const Camera* uiCamera, const Node& parent, Vec2 screenPoint) {
  return parent.ToLocal(uiCamera ? uiCamera->ScreenToWorldPoint(screenPoint) : Vec3(screenPoint)).XY();
}

Vec2 MainCameraScreenPoint(Vec3 worldPosition) {
  const Camera* main = Camera::Main();
  return main ? main->WorldToScreenPoint(worldPosition) : worldPosition.XY();
}

}  // namespace

Vec2 PosTools::ConvertWorldToUIPos(Vec3 worldPosition, const Node& canvas) const {
  return ScreenToLocal(canvas, MainCameraScreenPoint(worldPosition));
}

Vec2 PositionHelper::ConverWorldPosToUIAnchorPos(const Camera* uiCamera, const Node& parent, Vec3 worldPosition) {
  return ScreenPointIn(uiCamera, parent, MainCameraScreenPoint(worldPosition));
}

}  // namespace Tovane
