// A sprite centred on its node, and a sprite that serves as a mask for others.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Tovane {

class SpriteRenderer : public Renderer, public ShowsSprite {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  const SpritePtr& GetSprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite) { Changes::Set(*this, m_Sprite, std::move(sprite)); }
  void ShowSprite(const AssetPtr<>& sprite) override { SetSprite(AssetCast<Sprite>(sprite)); }

  bool FlipX() const { return m_FlipX; }
  bool FlipY() const { return m_FlipY; }
  void SetFlipX(bool flip) { Changes::Set(*this, m_FlipX, flip); }
  void SetFlipY(bool flip) { Changes::Set(*this, m_FlipY, flip); }

  // In world units: the sprite's own, unless another was set. The fit says how the sprite fills that.
  Vec2 Size() const;
  void SetSize(Vec2 size) { Changes::Set(*this, m_Size, size); }
  void SetFit(Fit fit) { Changes::Set(*this, m_Fit, fit); }

  Rect WorldBounds() const { return GetNode().LocalToWorld().BoundsOf(Rect::Around({}, Size())); }

 private:
  SpritePtr m_Sprite;
  bool m_FlipX = false, m_FlipY = false;
  std::optional<Vec2> m_Size;
  Fit m_Fit = Fit::Stretch;
  Vec2 m_Cell;  // See Quad::cell.
};

// Unseen itself. A renderer whose masking is Inside shows only where some mask is opaque; Outside, only where none is.
class SpriteMask : public Drawable {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Sprite); }

  void SetSprite(SpritePtr sprite) { Changes::Set(*this, m_Sprite, std::move(sprite)); }
  void DrawShape(Painter& painter) const;

 private:
  SpritePtr m_Sprite;
};

}  // namespace Tovane
