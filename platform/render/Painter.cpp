/*
 * A laid-out text is drawn as a quad moved to the box's centre; null draws nothing.
 */
#include "platform/render/Painter.h"

#include "platform/text/TextLayout.h"

namespace Tovane {

void Painter::DrawText(const TextLayoutPtr& text, const Rect& box, Color tint) {
  if (text) Draw({.picture = text, .rect = text->InkRect(), .color = tint, .transform = {.origin = box.Center()}});
}

}  // namespace Tovane
