// A landscape of a few pictures, each shown at many places. It is one graphic rather than hundreds of nodes, so a
// chapter map is built in no time.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class Scenery : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override;

 protected:
  void Paint(Painter& painter, Color tint) override;

 private:
  struct Scatter {
    SpritePtr sprite;
    std::vector<Vec2> at;  // Centres, from the node's pivot.
    float every = 0;       // Repeats each of them this far apart, to the right edge.

    void Describe(Fields& fields) { FIELDS(sprite, at, every); }
  };

  void Lay(const std::vector<Scatter>& pictures);

  std::vector<Scatter> m_Ground;  // Drawn in the order given.
  std::vector<Scatter> m_Props;   // Over the ground; the lower one stands, the nearer it is.
  std::vector<Quad> m_Quads;
};

}  // namespace Brindlecote::Game
