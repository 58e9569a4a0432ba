/*
 * Turns a tap outside a set of nodes into the closing of a panel. Once a frame the base class
 * tests the pointer against its white list through the raycasters it has collected, and calls the
 * virtual OnClickEmptyArea when press and release both miss. PanelCloser answers by running its
 * listener or closing its panel, after checks on frames and panel order. The classes derived from
 * it narrow when a tap counts: one enables itself by panel events, the other waits out a delay.
 */
#include "ui/dialogs/TipsBehaviour.h"

#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  // Empty entries go first, so even a null item tidies the list, though it adds nothing.
  std::erase(list, Ref<T>());
  if (item && std::ranges::count(list, Ref<T>(item)) == 0) list.push_back(item);
}

}  // namespace

void TipsBehaviour::OnWake() {
  for (Raycaster* raycaster : GetNode().GetAllInChildren<Raycaster>()) AddGraphicRaycaster(raycaster);
  AddWhiteObject(&GetNode());
}

void TipsBehaviour::AddWhiteObject(Node* node, bool findRaycaster) {
  AddOnce(m_WhiteObjectList, node);
  if (node && findRaycaster) AddGraphicRaycaster(node->GetInParents<Raycaster>());
}

void TipsBehaviour::AddGraphicRaycaster(Raycaster* raycaster) { AddOnce(m_GraphicRayCasterList, raycaster); }

void TipsBehaviour::OnFrame() {
  if (m_GraphicRayCasterList.empty()) return;
  if (Input::PointerDown()) m_HasDown = IsPointerOnEmptyArea();
  // The exchange forgets the press on every release, hit or miss. A press on the panel that is
  // dragged outside leaves m_HasDown false and does nothing.
  if (Input::PointerUp() && std::exchange(m_HasDown, false) && IsPointerOnEmptyArea()) OnClickEmptyArea();
}

bool TipsBehaviour::IsPointerOnEmptyArea() const {
  const auto isWhite = [this](const Node* hit) {
    return std::ranges::any_of(m_WhiteObjectList,
                               [hit](const Ref<Node>& white) { return white && hit->IsWithin(*white); });
  };
  // Only a hit within a white-listed node spoils the tap; hits on other nodes, such as a backdrop,
  // still count as empty area.
  return std::ranges::none_of(m_GraphicRayCasterList, [&](const Ref<Raycaster>& raycaster) {
    return raycaster && std::ranges::any_of(raycaster->Raycast(Input::PointerPosition()), isWhite);
  });
}

void PanelCloser::WatchPanel() {
  if (!m_Panel) m_Panel = GetNode().Get<AbstractPanel>();
  EventSystem::S().Register(EngineEventID::OnPanelUpdate, {this, [this] { m_PanelEventFrame = Clock::FrameCount(); }});
}

void PanelCloser::OnClickEmptyArea() {
  const int frame = Clock::FrameCount();
  // The panel must have opened in an earlier frame, or the tap that opened it could close it
  // again: opened in frame 100, it answers taps from frame 101 on.
  if (frame == m_PanelEventFrame || !m_Panel || !m_Panel->hasOpen() || frame <= m_Panel->lastOpenFrame()) return;
  if (m_CheckOnlyTop && m_Panel->uiID() != UIMgr::S().FindTopPanel()) return;

  // Placed after the checks, so the listener hears only the taps that would have closed the panel.
  if (m_Listener) return m_Listener();
  const Ref<AbstractAnimPanel> animated = m_Panel.As<AbstractAnimPanel>();
  m_UseAnimHide&& animated ? animated->HideSelfWithAnim() : UIMgr::S().ClosePanel(m_Panel.Get());
}

void TipsPanel::OnWake() {
  PanelCloser::OnWake();
  WatchPanel();
  // Registers under the panel's ID, so WatchPanel has to find the panel first.
  if (m_Panel) UIMgr::S().uiEventSystem().Register(m_Panel->panelID(), {this, &TipsPanel::OnPanelEvent});
}

void TipsPanel::OnPanelEvent(int, const Args& params) {
  const ViewEvent event = ArgAt(params, 0).Or(ViewEvent::MIN);
  if (event == ViewEvent::OnPanelOpen || event == ViewEvent::OnPanelClose) SetEnabled(event == ViewEvent::OnPanelOpen);
}

void ClosePanelMask::Describe(Fields& fields) {
  PanelCloser::Describe(fields);
  FIELDS(m_Delay);
}

void ClosePanelMask::OnFirstFrame() {
  WatchPanel();
  m_StartTime = Clock::LocalNow();
}

void ClosePanelMask::OnClickEmptyArea() {
  // The limit itself counts as over: with m_Delay 1, a tap after 0.9 seconds is dropped and one
  // after exactly 1 second goes on to the base class's checks.
  if (Clock::LocalNow().SecondsSince(m_StartTime) >= m_Delay) PanelCloser::OnClickEmptyArea();
}

}  // namespace Tovane
