// Fades a whole subtree, stops its controls from reacting, or lets the pointer through it.
#pragma once

#include "platform/animation/Animatable.h"
#include "platform/widgets/Widget.h"

namespace Tovane {

class CanvasGroup : public Widget, public Fadable {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Alpha, m_Interactable, m_BlocksRaycasts); }

  float Alpha() const override { return m_Alpha; }
  void SetAlpha(float alpha) override { Changes::Set(*this, m_Alpha, Clamp01(alpha)); }

  // Controls in a group that is not interactable keep their look and still block what lies behind them.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { Changes::Set(*this, m_Interactable, interactable); }

  bool BlocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

  void Enclose(DrawScope& scope) const override { scope.alpha *= m_Alpha; }
  void Affect(WidgetScope& scope) const override { scope.blocksRaycasts &= m_BlocksRaycasts || !Enabled(); }

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
};

}  // namespace Tovane
