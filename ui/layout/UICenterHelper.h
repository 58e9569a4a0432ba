// Centres a picture and a text, side by side, as one line within their parent.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tovane::UICenterHelper {

// `offset` is the gap between the two, which keep their heights.
void CenterImageWithText(Image& image, Text& text, float offset);

// What the helpers of this kind share: the first thing's centre and the second's left edge go where the pair, with
// the gap, is centred on x = 0.
void CenterSideBySide(Node& first, float firstWidth, Node& second, float secondWidth, float offset);

}  // namespace Tovane::UICenterHelper
