/*
 * Takes two opposite corners of a node's own rectangle through world space into the viewport of
 * the UI root's camera.
 */
#include "ui/layout/Rects.h"

#include "ui/layout/UIHelper.h"

namespace Tovane::RectTransformHelper {

std::array<Vec2, 2> GetRectTransformViewPort(const Node& rect) {
  const Camera& camera = UIHelper::UICamera();
  const Rect local = rect.LocalRect();
  return {camera.WorldToViewportPoint(rect.ToWorld({local.Min(), 0})),
          camera.WorldToViewportPoint(rect.ToWorld({local.Max(), 0}))};
}

}  // namespace Tovane::RectTransformHelper
