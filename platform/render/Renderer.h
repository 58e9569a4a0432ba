// What draws in world units under a sorting order of its own: sprites, tile maps and particles. Inside a canvas, put
// them under a node of scale 100; they sort against the canvases by their order.
#pragma once

#include "platform/animation/Animatable.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Painter.h"

namespace Tovane {

class Renderer : public Drawable, public Fadable {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Order, m_Color, m_Material, m_Masking); }
  int OrderIn(const DrawScope&) const override { return m_Order; }

  int SortingOrder() const { return m_Order; }
  void SetSortingOrder(int order) { Changes::Set(*this, m_Order, order); }

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { Changes::Set(*this, m_Color, color); }
  float Alpha() const override { return m_Color.a; }
  void SetAlpha(float alpha) override { Changes::Set(*this, m_Color.a, alpha); }

  // Its colour, with the alpha of the material's "_Color" where that is set.
  Color DrawnColor() const {
    Color color = m_Color;
    if (!m_Material.Get("_Color").IsNull()) color.a *= m_Material.GetVector("_Color").w;
    return color;
  }

  Material& GetMaterial() { return m_Material; }
  void SetMaterial(Material material) {
    m_Material = std::move(material);
    Changes::Note(*this);
  }

  Masking GetMasking() const { return m_Masking; }
  void SetMasking(Masking masking) { Changes::Set(*this, m_Masking, masking); }

 protected:
  // The picture in that rectangle, with this renderer's colour, material and masking.
  Quad QuadOf(PicturePtr picture, const Rect& rect) const {
    return {.picture = std::move(picture),
            .rect = rect,
            .color = DrawnColor(),
            .unit = 1 / kUnitsPerWorldUnit,
            .material = &m_Material,
            .masking = m_Masking};
  }

 private:
  int m_Order = 0;
  Color m_Color;
  Material m_Material;
  Masking m_Masking = Masking::None;
};

}  // namespace Tovane
