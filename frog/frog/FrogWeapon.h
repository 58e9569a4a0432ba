// The frog's tongue, drawn under the frog's turning node with its local y pointing forwards: a body stretched along y,
// an end anchor and a tip picture. Lengths are in cells.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class FrogWeapon : public Behaviour {
 public:
  // How long the tongue takes to go out or to come back over n cells.
  static constexpr float Duration(int n) { return (n - 1) * 0.05f + 0.15f; }

  void Describe(Fields& fields) override { FIELDS(m_Shetou, m_EndPos, m_EndImgTrans); }

  void Out(int n, Action done);
  void Back(int n, Action done);
  void UpdateStickMoveShow(int n, float seconds, Ease ease);

  // The tongue's length as shown, in cells.
  float ShownLength() const { return m_Shetou->LocalScale().y; }

 private:
  Tween Stretch(int n, float seconds, Ease ease);

  Ref<Node> m_Shetou, m_EndPos, m_EndImgTrans;
  float m_UnitSize = 0.78f;
  float m_Offset = 0.153f;
};

}  // namespace Brindlecote::Game
