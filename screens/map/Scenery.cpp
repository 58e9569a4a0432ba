/*
 * Turns the scattered pictures into a flat list of quads once, on waking, and afterwards just
 * paints that list in order. Whatever comes later in the list covers what came before.
 */
#include "screens/map/Scenery.h"

#include "platform/assets/AssetStore.h"
#include "platform/scene/Node.h"

namespace Brindlecote::Game {

void Scenery::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(m_Ground, m_Props);
}

void Scenery::OnWake() {
  Lay(m_Ground);
  const auto groundCount = std::ssize(m_Quads);
  Lay(m_Props);
  const auto foot = [](const Quad& quad) { return quad.rect.Min().y; };
  // Sorts the props alone, highest foot first; those at equal height keep their given order.
  std::ranges::stable_sort(m_Quads.begin() + groundCount, m_Quads.end(), std::greater(), foot);
}

void Scenery::Lay(const std::vector<Scatter>& pictures) {
  const float rightEdge = GetNode().LocalRect().Max().x;
  for (const auto& [sprite, centres, every] : pictures) {
    const Vec2 half = sprite->Size() / 2;
    for (Vec2 centre : centres) {
      do {
        m_Quads.push_back({.picture = sprite, .rect = Rect::Between(centre - half, centre + half)});
        // With a half width of 50, a step of 100 and the edge at 240, a centre at 0 is repeated at
        // 100 and 200.
        centre.x += every;
      } while (every > 0 && centre.x - half.x < rightEdge);
    }
  }
}

void Scenery::Paint(Painter& painter, Color) {
  for (const Quad& quad : m_Quads) {
    if (painter.Sees(quad.rect)) painter.Draw(quad);
  }
}

}  // namespace Brindlecote::Game
