// What images and texts share: a colour, and a rectangle that may stop the pointer. A bare Graphic shows nothing and
// only does that.
#pragma once

#include "platform/animation/Animatable.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Widget.h"

namespace Tovane {

class Graphic : public Widget, public Fadable {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Color, m_RaycastTarget); }

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { Changes::Set(*this, m_Color, color); }
  float Alpha() const override { return m_Color.a; }
  void SetAlpha(float alpha) override { Changes::Set(*this, m_Color.a, alpha); }

  bool RaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool stopsPointer) { m_RaycastTarget = stopsPointer; }

  bool Catches(Vec2 localPoint) const override { return m_RaycastTarget && GetNode().LocalRect().Contains(localPoint); }

  void Draw(Painter& painter) final {
    if (m_Color.a <= 0 || !painter.Sees(Reach())) return;
    const WidgetScope scope = WidgetScope::Of(GetNode());
    if (!scope.hidden) Paint(painter, scope.tint);
  }

 protected:
  // Where it may paint.
  virtual Rect Reach() const { return GetNode().LocalRect(); }

  // `tint` is that of the controls round it.
  virtual void Paint(Painter&, Color /*tint*/) {}

 private:
  Color m_Color;
  bool m_RaycastTarget = true;
};

}  // namespace Tovane
