/*
 * Gives a node its own canvas and raycaster or takes both off, and switches the guide's hand and
 * mask together. The two static methods keep no record of what was added, so cancelling removes
 * whichever canvas and raycaster the node has.
 */
#include "guide/screens/SceneGuideMgr.h"

#include "platform/widgets/Canvas.h"

namespace Brindlecote::Game {

// Nodes carry no sorting layers here: every canvas sorts among those of the interface.
void SceneGuideMgr::SetCanvasSorting(Node& object, int layerNum) {
  // An existing canvas is reused, so a repeated call just changes the order.
  Canvas* canvas = object.Get<Canvas>();
  if (!canvas) canvas = &object.Add<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(layerNum);
  if (!object.Get<Raycaster>()) object.Add<Raycaster>();
}

void SceneGuideMgr::CancelCanvasSorting(Node& object) {
  if (Raycaster* raycaster = object.Get<Raycaster>()) raycaster->Destroy();
  if (Canvas* canvas = object.Get<Canvas>()) canvas->Destroy();
}

void SceneGuideMgr::SetGuideShow(bool state, Node* parent) {
  if (m_GuideHand) m_GuideHand->SetActive(state);
  if (m_UIMask) m_UIMask->SetActive(state);
  if (!parent || !m_GuideHand) return;
  m_GuideHand->SetParent(parent);
  // Set after the move, because local values count from the new parent.
  m_GuideHand->SetLocalPosition({});
  m_GuideHand->SetLocalScale({1, 1, 1});
}

}  // namespace Brindlecote::Game
