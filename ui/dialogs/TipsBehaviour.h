// Closing a small panel with a tap anywhere outside it.
#pragma once

#include "platform/time/DateTime.h"
#include "platform/widgets/Canvas.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

// Notices a press and a release that both miss its node and every other white-listed one.
class TipsBehaviour : public Behaviour {
 public:
  void OnWake() override;
  void OnFrame() override;

  // A raycaster sees only its own canvas, so a node on another panel needs `findRaycaster`.
  void AddWhiteObject(Node* node, bool findRaycaster = false);

 protected:
  virtual void OnClickEmptyArea() {}

 private:
  void AddGraphicRaycaster(Raycaster* raycaster);
  bool IsPointerOnEmptyArea() const;

  std::vector<Ref<Raycaster>> m_GraphicRayCasterList;
  std::vector<Ref<Node>> m_WhiteObjectList;
  bool m_HasDown = false;
};

// Answers such a tap by closing its panel, unless the tap may have been meant for something else: it came in a frame in
// which panels changed, or another panel is on top.
class PanelCloser : public TipsBehaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Panel, m_CheckOnlyTop, m_UseAnimHide); }

  // Runs in place of the closing.
  void SetOnClickEmptyListener(Action listener) { m_Listener = std::move(listener); }

 protected:
  void WatchPanel();
  void OnClickEmptyArea() override;

  Ref<AbstractPanel> m_Panel;

 private:
  bool m_CheckOnlyTop = true, m_UseAnimHide = false;
  Action m_Listener;
  int m_PanelEventFrame = -1;
};

// Enabled from its panel's opening to its closing.
class TipsPanel : public PanelCloser {
 public:
  void OnWake() override;

 private:
  void OnPanelEvent(int panelID, const Args& params);
};

// Ignores the taps of its first second.
class ClosePanelMask : public PanelCloser {
 public:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;

 protected:
  void OnClickEmptyArea() override;

 private:
  float m_Delay = 1;
  DateTime m_StartTime;
};

}  // namespace Tovane
