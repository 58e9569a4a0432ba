/*
 * Keeps one running counter for each of the Auto and Top bands and one for parking places,
 * stepping forward on request and back on release. Bottom panels share index 0.
 */
#include "ui/panels/UIRoot.h"

namespace Tovane {
namespace {

constexpr int kOrderStep = 10;
constexpr float kParkingStep = 1000;

}  // namespace

int UIRoot::RequireNextPanelSortingOrder(PanelType band) {
  switch (band) {
    case PanelType::Bottom: return 0;
    case PanelType::Auto: return m_AutoPanelOrder += kOrderStep;
    case PanelType::Top: return m_TopPanelOrder += kOrderStep;
  }
  return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
  // With 20 and 30 handed out, releasing 20 first changes nothing, while releasing 30 brings 30
  // round again.
  if (sortingIndex == m_AutoPanelOrder) {
    m_AutoPanelOrder -= kOrderStep;
  } else if (sortingIndex == m_TopPanelOrder) {
    m_TopPanelOrder -= kOrderStep;
  }
}

Vec3 UIRoot::RequireNextFreePos() { return m_NextFreePos += Vec3(0, kParkingStep); }

void UIRoot::ReleaseFreePos(Vec3 position) {
  if (position.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

}  // namespace Tovane
