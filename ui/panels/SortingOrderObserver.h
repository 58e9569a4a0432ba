// Keeps a renderer that is no part of a canvas, such as an effect, in order with a panel's canvas wherever that moves.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {

class SortingOrderObserver : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_TargetCanvas, m_OrderOffset, m_Renderer); }

  virtual void OnSortingOrderUpdate() {
    if (m_TargetCanvas && m_Renderer) m_Renderer->SetSortingOrder(m_TargetCanvas->SortingOrder() + m_OrderOffset);
  }

 private:
  Ref<Canvas> m_TargetCanvas;
  int m_OrderOffset = 0;
  Ref<Renderer> m_Renderer;
};

}  // namespace Tovane
