// Lifts scene objects above a guide's mask by giving them a canvas of their own, and shows or hides the scene's own
// hand and mask.
#pragma once

#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class SceneGuideMgr : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_GuideHand, m_UIMask); }

  // A canvas with its own order, and a raycaster so that the lifted object still takes the pointer.
  static void SetCanvasSorting(Node& object, int layerNum);
  static void CancelCanvasSorting(Node& object);

  // With a parent, the hand moves under it, at its origin and at scale one.
  void SetGuideShow(bool state, Node* parent = nullptr);

 private:
  Ref<Node> m_GuideHand, m_UIMask;
};

}  // namespace Brindlecote::Game
