// A card that turns over: the face in view narrows away and the other widens into view. Each flip goes the other way.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"

namespace Tovane {

class FlipAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_FrontPage, m_BackPage); }

  void FlipPage() { FlipPage(Ease::Linear, kFlipTime); }
  void FlipPage(Ease ease, float duration);

  Node& Front() const { return *m_FrontPage; }

 private:
  static constexpr float kFlipTime = 0.3f;
  Ref<Node> m_FrontPage, m_BackPage;
};

}  // namespace Tovane
