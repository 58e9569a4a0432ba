// The node under which every panel lives. It hands out the sort indexes of the bands and the places where hidden panels
// are parked; of each, only the one handed out last can be given back.
#pragma once

#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "ui/panels/PanelTypes.h"

namespace Tovane {

class UIRoot : public Behaviour {
 public:
  static constexpr int TOP_PANEL_INDEX = 10'000'000;
  static constexpr int GM_PANEL_INDEX = 20'000'000;
  static constexpr int FLOAT_PANEL_INDEX = 20'000'001;

  void Describe(Fields& fields) override { FIELDS(m_PanelRoot, m_HideRoot, m_UICamera, m_RootCanvas); }

  Node& panelRoot() const { return *m_PanelRoot; }
  Node& hideRoot() const { return *m_HideRoot; }
  Camera& uiCamera() const { return *m_UICamera; }
  Canvas& rootCanvas() const { return *m_RootCanvas; }

  int RequireNextPanelSortingOrder(PanelType band);
  void ReleasePanelSortingOrder(int sortingIndex);

  Vec3 RequireNextFreePos();
  void ReleaseFreePos(Vec3 position);

 private:
  Ref<Node> m_PanelRoot, m_HideRoot;
  Ref<Camera> m_UICamera;
  Ref<Canvas> m_RootCanvas;
  int m_AutoPanelOrder = 10;
  int m_TopPanelOrder = TOP_PANEL_INDEX;
  Vec3 m_NextFreePos{5000, 5000};
};

}  // namespace Tovane
