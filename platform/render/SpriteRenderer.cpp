/*
 * Turns a sprite and its settings into one quad centred on the node's origin, and draws nothing
 * without a sprite.
 */
#include "platform/render/SpriteRenderer.h"

namespace Tovane {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(m_Sprite, m_FlipX, m_FlipY, m_Size, m_Fit, m_Cell);
}

Vec2 SpriteRenderer::Size() const { return m_Size.value_or(m_Sprite ? m_Sprite->WorldSize() : Vec2()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!m_Sprite) return;
  // Flipping negates a side of the size, and the rectangle stays centred on the origin.
  Quad quad = QuadOf(m_Sprite, Rect::Around({}, Size() * Vec2(m_FlipX ? -1 : 1, m_FlipY ? -1 : 1)));
  quad.fit = m_Fit;
  quad.cell = m_Cell;
  painter.Draw(quad);
}

void SpriteMask::DrawShape(Painter& painter) const {
  if (m_Sprite) painter.Draw({.picture = m_Sprite, .rect = Rect::Around({}, m_Sprite->WorldSize())});
}

}  // namespace Tovane
