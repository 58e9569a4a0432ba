/*
 * Turns events and panel changes into reports of readiness for guides and steps. SetParam comes
 * first; Start then stores the listener and registers a handler, and Stop undoes both. In between,
 * the handler calls the listener with the current state. The panel triggers work out their state
 * afresh each time they are asked, while the event trigger keeps a flag.
 */
#include "guide/triggers/FrameworkTriggers.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/data/NamedEnums.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

// The guide's own hand and mask, under both the framework's ids and the game's: each name is registered twice.
struct GuidePanelIds : std::vector<IntKey> {};

const std::vector<IntKey>& GuidePanels() {
  auto& ids = Global<GuidePanelIds>();
  // Filled once and shared afterwards. Each of the two names adds the id found by name and up to
  // two enum values, so the list holds at most six ids, and repeats do no harm in a list of
  // exclusions.
  if (ids.empty()) {
    for (const char* name : {"GuideHandPanel", "HighlightMaskPanel"}) {
      ids.emplace_back(UIDataTable::PanelName2UIID(name));
      for (const char* type : {"Tovane.EngineUI", "Brindlecote.Game.UIID"}) {
        try {
          ids.emplace_back(NamedEnums::Parse(type, name));
        } catch (const DataError&) {
          // That id space has no such panel in this build.
        }
      }
    }
  }
  return ids;
}

}  // namespace

// --- EventTrigger ---

void EventTrigger::SetParam(const GuideArgs& param) {
  m_TypeName = param.Text(0).value_or("");
  m_EnumName = param.Text(1).value_or("");
  try {
    // A failed parse leaves the id as it was, -1 on a new trigger, and with a negative id Start
    // and Stop leave the event system alone.
    m_EventID = NamedEnums::Parse(m_TypeName, m_EnumName);
  } catch (const DataError& error) {
    Log::e("{0}", error.what());
  }
}

void EventTrigger::Start(TriggerListener listener) {
  m_Listener = std::move(listener);
  if (m_EventID >= 0) EventSystem::S().Register(m_EventID, {this, &EventTrigger::OnEvent});
}

void EventTrigger::Stop() {
  // Removal goes by the current id, so SetParam must not change it between Start and Stop.
  if (m_EventID >= 0) EventSystem::S().UnRegister(m_EventID, {this, &EventTrigger::OnEvent});
  m_Listener = {};
}

void EventTrigger::OnEvent() {
  // Set before the listener runs, so that isReady already agrees with the report. Stop does not
  // clear it.
  m_IsReady = true;
  if (m_Listener) m_Listener(true, *this);
}

// --- TopPanelTrigger ---

void TopPanelTrigger::SetParam(const GuideArgs& param) {
  m_UIID = UIDataTable::PanelName2UIID(param.Text(0).value_or(""));
}

bool TopPanelTrigger::isReady() const {
  const UIMgr* manager = UIMgr::Existing();
  const int top = manager ? manager->FindTopPanel(GuidePanels(), false) : -1;
  // Without the first test, the -1 for a missing manager would match an m_UIID still at its
  // initial -1.
  return top >= 0 && top == m_UIID;
}

void TopPanelTrigger::Start(TriggerListener listener) {
  // Called to fill the list ahead of the first update; the result is not needed here.
  GuidePanels();
  m_Listener = std::move(listener);
  // Start makes no report of its own: the first one comes with the next panel update.
  EventSystem::S().Register(EngineEventID::OnPanelUpdate, {this, &TopPanelTrigger::OnPanelUpdate});
}

void TopPanelTrigger::Stop() {
  EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, {this, &TopPanelTrigger::OnPanelUpdate});
  m_Listener = {};
}

void TopPanelTrigger::OnPanelUpdate() {
  if (m_Listener) m_Listener(isReady(), *this);
}

// --- UINodeVisibleTrigger ---

void UINodeVisibleTrigger::SetParam(const GuideArgs& param) { m_Finder = param.Param<IUINodeFinder>(0); }

bool UINodeVisibleTrigger::isReady() const {
  // No finder counts as nothing found, so the visible trigger is then not ready and the invisible
  // one is.
  const bool found = m_Finder && m_Finder->FindNode(true);
  return found == WantsFound();
}

void UINodeVisibleTrigger::Start(TriggerListener listener) {
  m_Listener = std::move(listener);
  EventSystem::S().Register(EngineEventID::OnPanelUpdate, {this, &UINodeVisibleTrigger::Report});
  // The node may already be in the wanted state with no panel update to follow, so the state is
  // reported at once.
  Report();
}

void UINodeVisibleTrigger::Stop() {
  EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, {this, &UINodeVisibleTrigger::Report});
  m_Listener = {};
}

void UINodeVisibleTrigger::Report() {
  if (m_Listener) m_Listener(isReady(), *this);
}

// --- UINodeFinder ---

void UINodeFinder::SetParam(const GuideArgs& param) {
  if (param.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
  m_TargetPanel = param.Text(0).value_or("");
  // Stays optional, because a missing path means the panel's root.
  m_TargetUINode = param.Text(1);
}

// A panel's root answers whatever its state; a node below it only while it is switched on itself.
Node* UINodeFinder::FindNode(bool /*search*/) {
  // Cleared first, so that a failed search does not keep the node of an earlier one.
  m_Result = nullptr;
  const UIData* row = UIDataTable::Get(m_TargetPanel);
  const UIMgr* manager = UIMgr::Existing();
  AbstractPanel* panel = row && manager ? manager->FindPanel(row->uiID()) : nullptr;
  if (!panel) return nullptr;
  Node* root = &panel->GetNode();
  if (!m_TargetUINode) {
    m_Result = root;
  } else if (Node* node = root->Find(*m_TargetUINode); node && node->ActiveSelf()) {
    m_Result = node;
  }
  return m_Result.Get();
}

std::string UINodeFinder::ToString() const {
  return Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode.value_or(""));
}

}  // namespace Tovane
