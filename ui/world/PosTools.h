// Where on the interface a point of the world appears: for labels and markers that follow things of the game.
#pragma once

#include "core/singleton/TSingleton.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {

class PosTools : public TSingleton<PosTools> {
 public:
  // The point, in the canvas node's own coordinates, at which the main camera shows the world position. Without a
  // main camera the world position is taken as a screen point.
  Vec2 ConvertWorldToUIPos(Vec3 worldPosition, const Node& canvas) const;
};

namespace PositionHelper {

// The same, into the given parent and through the given camera of the interface.
Vec2 ConverWorldPosToUIAnchorPos(const Camera* uiCamera, const Node& parent, Vec3 worldPosition);

}  // namespace PositionHelper
}  // namespace Tovane
