// A sprite, or without one a plain colour, in its node's rectangle.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutRule.h"

namespace Tovane {

// Auto slices a sprite that has a border and stretches any other. Contain and Cover keep the sprite's shape: the first
// shows all of it, the second fills the rectangle and cuts off the rest.
NAMED_ENUM(ImageFit, Auto, Stretch, Tiled, Contain, Cover);

// Where a partly filled image starts. The two round ones start at the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

// A behaviour that changes what the image on its node is about to draw.
class ImageEffect {
 public:
  virtual void Modify(Quad& quad) const = 0;

 protected:
  ~ImageEffect() = default;
};

// A behaviour that changes the triangles an image draws. They come as two triangles over the image's rectangle, whose
// six corners run bottom left, top left, top right, top right, bottom right, bottom left, in the node's coordinates.
class MeshEffect {
 public:
  virtual void ModifyMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const = 0;

 protected:
  ~MeshEffect() = default;
};

class Image : public Graphic, public ShowsSprite, public HasPreferredSize {
 public:
  void Describe(Fields& fields) override;

  // A node that was given no size takes the sprite's.
  void OnWake() override;

  const SpritePtr& GetSprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite) { Changes::Set(*this, m_Sprite, std::move(sprite)); }
  void ShowSprite(const AssetPtr<>& sprite) override { SetSprite(AssetCast<Sprite>(sprite)); }

  // Gives the node the sprite's own size.
  void SetNativeSize();
  Vec2 PreferredSize() const override { return Shown() ? Shown()->Size() : Vec2(); }

  void SetFit(ImageFit fit) { Changes::Set(*this, m_Fit, fit); }

  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { Changes::Set(*this, m_FillAmount, Clamp01(amount)); }
  void SetFillFrom(FillFrom start) { Changes::Set(*this, m_FillFrom, start); }

  Material& GetMaterial() { return m_Material; }
  void SetMaterial(Material material) {
    m_Material = std::move(material);
    Changes::Note(*this);
  }

  // Above 0, the pointer goes through the sprite wherever it is less opaque than this.
  void SetAlphaHitThreshold(float alpha) { m_AlphaHitThreshold = alpha; }
  bool Catches(Vec2 localPoint) const override;

 protected:
  virtual const SpritePtr& Shown() const { return m_Sprite; }
  void Paint(Painter& painter, Color tint) override;

 private:
  Rect PictureRect() const;
  Fit QuadFit() const;
  void Crop(Quad& quad) const;
  bool PaintMesh(Painter& painter, const Quad& quad) const;

  SpritePtr m_Sprite;
  ImageFit m_Fit = ImageFit::Auto;
  float m_Unit = 1;
  float m_FillAmount = 1;
  FillFrom m_FillFrom = FillFrom::Left;
  std::optional<Color> m_BottomColor;
  Material m_Material;
  float m_AlphaHitThreshold = 0;
};

// An image of what a camera draws, or of pixels that were made or loaded at run time.
class RawImage : public Image {
 public:
  void SetTexture(SpritePtr picture);
  void SetRenderTexture(std::shared_ptr<const RenderTexture> texture) {
    Changes::Set(*this, m_Texture, std::move(texture));
  }
  const SpritePtr& Texture() const { return Shown(); }

 protected:
  const SpritePtr& Shown() const override { return m_Texture ? m_Texture->Content() : GetSprite(); }

 private:
  std::shared_ptr<const RenderTexture> m_Texture;
};

}  // namespace Tovane
