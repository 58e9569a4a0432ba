/*
 * Lays two nodes out as one centred line by changing only their local x.
 */
#include "ui/layout/UICenterHelper.h"

namespace Tovane::UICenterHelper {

void CenterImageWithText(Image& image, Text& text, float offset) {
  CenterSideBySide(image.GetNode(), image.PreferredSize().x, text.GetNode(), text.PreferredSize().x, offset);
}

void CenterSideBySide(Node& first, float firstWidth, Node& second, float secondWidth, float offset) {
  // Widths of 40 and 100 with a gap of 10 start at -75: the first goes to -55 and the second to
  // -25, from where it reaches 75.
  const float left = -(firstWidth + secondWidth + offset) / 2;
  const auto setX = [](Node& node, float x) {
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({x, position.y, position.z});
  };
  setX(first, left + firstWidth / 2);
  setX(second, left + firstWidth + offset);
}

}  // namespace Tovane::UICenterHelper
