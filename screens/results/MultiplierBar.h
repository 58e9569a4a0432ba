// The pointer that sweeps to and fro over the zones ×2, ×3, ×5, ×3 and ×2, for as long as this behaviour is enabled.
#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class MultiplierBar : public Behaviour {
 public:
  Signal<> onMoved;

  // For a pointer that far from the bar's centre.
  static int MultipleAt(float x);

  void Describe(Fields& fields) override { FIELDS(m_GlofCursor); }
  void OnWake() override;
  void OnFrame() override;

  int GetRewardMultiple() const { return MultipleAt(m_GlofCursor->LocalPosition().x); }

 private:
  void Step();

  Ref<Node> m_GlofCursor;
  float m_Direction = 1;
  float m_UnspentSeconds = 0;
};

}  // namespace Brindlecote::Game
