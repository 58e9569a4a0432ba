/*
 * Carries the tutorial's own steps over the puzzle scene. Each part takes its arguments from a
 * table cell through SetParam: finders turn them into nodes, triggers tell a listener whether a
 * scene object is there, and commands act between OnStart and OnFinish. A command that waits for
 * the player hooks a method to an event, a gesture or the update loop in OnStart, calls FinishStep
 * from that hook, and unhooks it in OnFinish. The unhooking names the same object and method as
 * the hooking, so the two must be changed together.
 */
#include "guide/play/GameGuideClasses.h"

#include "core/app/AppLoopMgr.h"
#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/ScrollView.h"
#include "puzzle/EventID.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"
#include "ui/scrolling/DoTweenExtend.h"

namespace Brindlecote::Game {
namespace {

// The active node at a path of names from the top of the scene.
Node* ActiveAt(std::string_view path) {
  // For "[Game]/Board" the slash is at 6: "[Game]" is looked up in the scene and "Board" beneath
  // it. Without a slash, substr takes the whole name.
  const size_t slash = path.find('/');
  Node* node = Scene::Current().Find(path.substr(0, slash));
  // The test for npos matters: npos + 1 wraps to 0, so a path without a slash would be searched
  // for again beneath its own node.
  if (node && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
  return node && node->IsActive() ? node : nullptr;
}

// Where a world position shows, through the main camera, in the UI camera's pixels from the screen's centre.
std::optional<Vec2> FromScreenCentre(Vec3 world) {
  const Camera* main = Camera::Main();
  const UIMgr* manager = UIMgr::Existing();
  if (!main || !manager || !manager->uiRoot()) return std::nullopt;
  const Vec2 viewport = main->WorldToViewportPoint(world);
  const Vec2 pixels = manager->uiRoot()->uiCamera().PixelSize();
  // The viewport runs from 0 to 1, so 0.5 is the centre. On a camera of 1080 by 1920 pixels,
  // (0.75, 0.5) becomes (270, 0).
  return Vec2((viewport.x - 0.5f) * pixels.x, (viewport.y - 0.5f) * pixels.y);
}

}  // namespace

// --- Finders ---

void SceneObjectFinder::SetParam(const GuideArgs& param) {
  if (param.empty()) return Log::w("SceneObjectFinder Init With Invalid Param.");
  m_Path = param.Text(0).value_or("");
  // Without a second argument the index stays at -1, and Find answers the object itself.
  if (const auto index = param.Text(1)) m_ChildIndex = Helper::String2Int(*index);
}

// Index 0 and below answer the object itself, so its first child cannot be chosen.
Node* SceneObjectFinder::Find() const {
  Node* object = ActiveAt(m_Path);
  if (m_ChildIndex <= 0 || !object) return object;
  // With three children, indices 1 and 2 are answered and 3 gives null. Only the parent has passed
  // ActiveAt; the child's own state is not asked.
  return m_ChildIndex < object->ChildCount() ? &object->Child(m_ChildIndex) : nullptr;
}

void CustomUINodeFinder::SetParam(const GuideArgs& param) {
  if (param.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
  m_TargetUINode = param.Text(0).value_or("");
}

// Looks the path up again on each call, so the answer follows the scene as objects come and go.
Node* CustomUINodeFinder::FindNode(bool /*search*/) {
  m_Result = ActiveAt(m_TargetUINode);
  return m_Result.Get();
}

void TopUINodeFinder::SetParam(const GuideArgs& param) {
  if (param.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
  m_TargetPanel = param.Text(0).value_or("");
  m_TargetUINode = param.Text(1);
}

Node* TopUINodeFinder::FindNode(bool /*search*/) {
  // Cleared first, so that none of the early returns leaves the node of an earlier search behind.
  m_Result = nullptr;
  const UIData* row = UIDataTable::Get(m_TargetPanel);
  const UIMgr* manager = UIMgr::Existing();
  if (!row || !manager || manager->FindTopPanel() != row->uiID()) return nullptr;
  AbstractPanel* panel = manager->FindPanel(row->uiID());
  if (!panel) return nullptr;
  // Without a second argument the panel's own node is the answer. A named node that is missing or
  // switched off leaves the result null.
  if (!m_TargetUINode) {
    m_Result = &panel->GetNode();
  } else if (Node* node = panel->GetNode().Find(*m_TargetUINode); node && node->ActiveSelf()) {
    m_Result = node;
  }
  return m_Result.Get();
}

// --- Triggers ---

void PlayGameTrigger::Start(TriggerListener listener) {
  // The listener must be stored before the first Report, which says nothing while there is none.
  m_Listener = std::move(listener);
  EventSystem::S().Register(EventID::OnGameStart, {this, &PlayGameTrigger::Report});
  // Looks at once, since the object may already be there and the next game start may be far off.
  Report();
}

void PlayGameTrigger::Stop() {
  EventSystem::S().UnRegister(EventID::OnGameStart, {this, &PlayGameTrigger::Report});
  m_Listener = {};
}

void SceneObjectWatch::Report() {
  // The listener hears "not ready" as well as "ready", and gets the trigger itself to tell it from
  // others.
  if (m_Listener) m_Listener(isReady(), *this);
}

void SceneObjectTrigger::Start(TriggerListener listener) {
  m_Listener = std::move(listener);
  // A second Start without a Stop only swaps the listener; adding the handler again would report
  // twice a frame.
  if (!m_IsPolling) AppLoopMgr::S().onUpdate.Add({this, &SceneObjectTrigger::Report});
  m_IsPolling = true;
}

void SceneObjectTrigger::Stop() {
  if (m_IsPolling) {
    // Existing may answer null, so a trigger can be stopped when there is no loop to leave.
    if (AppLoopMgr* loop = AppLoopMgr::Existing()) loop->onUpdate.Remove({this, &SceneObjectTrigger::Report});
  }
  m_IsPolling = false;
  m_Listener = {};
}

// --- HighlightSceneObjectCommand ---

// Finders first, then u and v, read in the invariant format as every number of a cell is.
void HighlightSceneObjectCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("HighlightUICommand Init With Invalid Param.");
  if (pv.size() < 3)
    return Log::e("HighlightSceneObjectCommand needs finders, u and v, and has {0} arguments", pv.size());
  // With five arguments, 0 to 2 are finders, 3 is u and 4 is v. Fewer than three leave the list
  // empty, and OnStart then finds nothing.
  for (size_t at = 0; at + 2 < pv.size(); ++at) m_Finders.push_back(pv.Param<SceneObjectFinder>(at));
  m_HighlightU = Helper::String2Float(pv.Text(pv.size() - 2).value_or(""));
  m_HighlightV = Helper::String2Float(pv.Text(pv.size() - 1).value_or(""));
}

// Without an object to point at, the command stays inert.
void HighlightSceneObjectCommand::OnStart() {
  Vec3 sum;
  int found = 0;
  for (const auto& finder : m_Finders) {
    if (const Node* object = finder ? finder->Find() : nullptr) {
      // Finders without an object are left out of the average: objects at x = 2 and x = 6 and one
      // missing give (2 + 6) / 2 = 4.
      sum = sum + object->Position();
      ++found;
    }
  }
  // Also keeps the division below from dividing by zero.
  if (found == 0) return;
  EventSystem::S().Register(EventID::OnClickGuideMask, {this, &HighlightSceneObjectCommand::OnMaskClick});
  const std::optional<Vec2> pixels = FromScreenCentre(sum / static_cast<float>(found));
  if (!pixels) return;
  const Vec2 screen(Screen::Current().width, Screen::Current().height);
  // The UI root needs no check here, because FromScreenCentre gives a value only when there is
  // one.
  const Vec2 reference = UIMgr::S().uiRoot()->rootCanvas().GetNode().Require<CanvasScaler>().ReferenceResolution();
  // Turns pixels into the canvas's reference units, each axis by its own ratio. On a screen 1440
  // wide with a reference of 720 the ratio is 2, so 300 pixels become 150 units.
  const Vec4 spot{pixels->x / (screen.x / reference.x), pixels->y / (screen.y / reference.y), m_HighlightU,
                  m_HighlightV};
  // The four numbers travel as one boxed vector, a form that GuideHoleMaskPanel reads from its
  // first argument.
  UIMgr::S().OpenTopPanel(UIID::HighlightMaskPanel, {}, {Value::Box(spot)});
}

void HighlightSceneObjectCommand::OnMaskClick() { FinishStep(); }

// Runs the same way whether or not OnStart got as far as opening the mask.
void HighlightSceneObjectCommand::OnFinish(bool /*forceClean*/) {
  if (UIMgr* manager = UIMgr::Existing()) manager->ClosePanelAsUIID(UIID::HighlightMaskPanel);
  EventSystem::S().UnRegister(EventID::OnClickGuideMask, {this, &HighlightSceneObjectCommand::OnMaskClick});
}

// --- CustomGuideHandCommand ---

void CustomGuideHandCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("GuideHandCommand Init With Invalid Param.");
  m_Finder = pv.Param<SceneObjectFinder>(0);
}

void CustomGuideHandCommand::OnStart() {
  const Node* object = m_Finder ? m_Finder->Find() : nullptr;
  const std::optional<Vec2> at = object ? FromScreenCentre(object->Position()) : std::nullopt;
  // Opens nothing when the object, the main camera or the UI root is missing. Nothing in this
  // class ends the step; the hand stays until OnFinish closes it.
  if (at) UIMgr::S().OpenTopPanel(UIID::GuideHandPanel, {}, {Vec3(at->x, at->y, 0)});
}

void CustomGuideHandCommand::OnFinish(bool /*forceClean*/) {
  if (UIMgr* manager = UIMgr::Existing()) manager->ClosePanelAsUIID(UIID::GuideHandPanel);
}

// --- ClickPassCommand ---

void ClickPassCommand::SetParam(const GuideArgs& pv) {
  // No argument is read; an empty cell is only logged.
  if (pv.empty()) Log::w("GuideHandCommand Init With Invalid Param.");
}

void ClickPassCommand::OnStart() { AppLoopMgr::S().onUpdate.Add({this, &ClickPassCommand::OnFrame}); }

void ClickPassCommand::OnFrame() {
  // The frame that uses up the wait still returns, so a press during the wait does not count. With
  // frames of 0.25 s, two frames bring 0.5 to 0 and the third is the first to look at the input.
  if (m_DelayTime > 0) {
    m_DelayTime -= Clock::GameDelta();
    return;
  }
  if (Input::PointerDown()) FinishStep();
}

void ClickPassCommand::OnFinish(bool /*forceClean*/) {
  if (AppLoopMgr* loop = AppLoopMgr::Existing()) loop->onUpdate.Remove({this, &ClickPassCommand::OnFrame});
}

// --- WaitCommand ---

void WaitCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("GuideHandCommand Init With Invalid Param.");
  // The base reads the seconds; an empty list has already returned and never reaches it.
  DelayCommand::SetParam(pv);
}

// --- FinishStepCommand ---

void FinishStepCommand::OnStart() {
  // The finder is asked only here; OnFrame then watches this same node and does not search again.
  m_TargetNode = m_Finder ? m_Finder->FindNode(false) : nullptr;
  if (!m_TargetNode) {
    m_Finish = true;
    return;
  }
  AppLoopMgr::S().onUpdate.Add({this, &FinishStepCommand::OnFrame});
  // Tells OnFinish that there is a handler to remove, which is not so when no node was found.
  m_IsWatching = true;
}

void FinishStepCommand::OnFrame() {
  if (m_Finish || !m_TargetNode || !m_TargetNode->ActiveSelf()) return;
  // Set before FinishStep, so that a further frame cannot end the step twice.
  m_Finish = true;
  FinishStep();
}

void FinishStepCommand::OnFinish(bool /*forceClean*/) {
  if (!m_IsWatching) return;
  m_IsWatching = false;
  if (AppLoopMgr* loop = AppLoopMgr::Existing()) loop->onUpdate.Remove({this, &FinishStepCommand::OnFrame});
}

// --- ScrollMoveCommand ---

void ScrollMoveCommand::SetParam(const GuideArgs& pv) {
  m_Finder = pv.Param<IUINodeFinder>(0);
  m_Val = Helper::String2Float(pv.Text(1).value_or(""));
}

void ScrollMoveCommand::OnStart() {
  Node* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
  // The node only leads to the scroll view, which is looked up through its parents.
  ScrollView* scroll = node ? node->GetInParents<ScrollView>() : nullptr;
  // Nothing here waits for the scroll: no completion is attached and the step is not ended.
  if (scroll) DoTweenExtend::DoScrollVertical(*scroll, m_Val, kScrollSeconds);
}

// --- The variants of the button hack ---

void ButtonDragCommand::OnFrame() {
  if (!m_TargetButton) return StopWatching();
  const PointerEvent event = PointerEvent::Now();
  // There is no return after the press, so its frame sends the begin and a first drag. The handler
  // therefore gets begin, drag and end in that order, even if press and release fall in one frame.
  if (Input::PointerDown()) {
    m_HasDown = true;
    SendPointerEvent(*m_TargetButton, &DragHandler::OnBeginDrag, event);
  }
  // A drag whose press came before the watch began is ignored, its release included.
  if (!m_HasDown) return;
  SendPointerEvent(*m_TargetButton, &DragHandler::OnDrag, event);
  if (Input::PointerUp()) {
    m_HasDown = false;
    SendPointerEvent(*m_TargetButton, &DragHandler::OnEndDrag, event);
  }
}

void ButtonDragCommand::OnFinish(bool forceClean) {
  // A step that ends in mid-drag still sends the end, so the node is not left with a begin alone.
  // It goes out before the base's own finish.
  if (m_HasDown && m_TargetButton) SendPointerEvent(*m_TargetButton, &DragHandler::OnEndDrag);
  ButtonHackCommand::OnFinish(forceClean);
}

void MyButtonClickHackCommand::OnFrame() {
  if (!m_TargetButton) return StopWatching();
  if (!Input::PointerUp() || !IsPointerInside()) return;
  // A copy of the reference, because finishing the step may clear m_TargetButton before the click
  // is sent.
  const Ref<Node> target = m_TargetButton;
  FinishStep();
  if (target) SendPointerEvent(*target, &PointerHandler::OnPointerClick);
}

// --- HighlightUIsCommand ---

void HighlightUIsCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("HighlightUICommand Init With Invalid Param.");
  for (size_t at = 0; at < pv.size(); ++at) m_Finders.push_back(pv.Param<IUINodeFinder>(at));
}

// All the nodes or none: one that cannot be found leaves the mask shut.
void HighlightUIsCommand::OnStart() {
  // The nodes are collected before any is touched, so a missing one cannot leave the others half
  // lifted.
  std::vector<Node*> nodes;
  for (const auto& finder : m_Finders) {
    Node* node = finder ? finder->FindNode(false) : nullptr;
    if (!node) return;
    nodes.push_back(node);
  }
  for (Node* node : nodes) {
    Lifted& lifted = m_Lifted.emplace_back();
    if (Canvas* own = node->Get<Canvas>()) {
      lifted.canvas = own;
      // The node's own canvas is kept and its order noted for OnFinish; a node without one gets a
      // canvas just for the step.
      lifted.previousOrder = own->SortingOrder();
    } else {
      lifted.canvas = &node->Add<Canvas>();
      lifted.canvas->SetOverrideSorting(true);
    }
    lifted.raycaster = node->Get<Raycaster>();
    // Remembered so that OnFinish destroys only a raycaster added here and leaves the node's own
    // in place.
    lifted.addedRaycaster = !lifted.raycaster;
    if (lifted.addedRaycaster) {
      lifted.raycaster = &node->Add<Raycaster>();
      if (const AbstractPage* page = node->GetInParents<AbstractPage>()) {
        UIMgr::S().SetPanelStateDirtyByPanelId(page->GetParentPanelID());
      }
    }
  }
  // The nodes are not raised yet: that waits for the callback, which brings the order to place
  // them above.
  UIMgr::S().OpenTopPanel(EngineUI::HighlightMaskPanel, {},
                          {Value(Callback<void(int)>(this, &HighlightUIsCommand::OnSortingOrder))});
}

void HighlightUIsCommand::OnSortingOrder(int order) {
  // An order that arrives after OnFinish finds the list empty and must not start the timer.
  if (m_Lifted.empty()) return;
  m_PanelOrder = order;
  Reapply();
}

// Sets the order again every 0.1 s, by posting itself anew, so a change made elsewhere does not
// last. With a mask at order 120 the nodes go to 121. An empty list ends the chain.
void HighlightUIsCommand::Reapply() {
  if (m_Lifted.empty()) return;
  for (const Lifted& lifted : m_Lifted) {
    if (!lifted.canvas) continue;
    lifted.canvas->SetOverrideSorting(true);
    lifted.canvas->SetSortingOrder(m_PanelOrder + 1);
  }
  Timer::S().Post2Scale({this, &HighlightUIsCommand::Reapply}, 0.1f);
}

void HighlightUIsCommand::OnFinish(bool /*forceClean*/) {
  if (UIMgr* manager = UIMgr::Existing()) manager->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
  for (const Lifted& lifted : m_Lifted) {
    if (lifted.addedRaycaster && lifted.raycaster) lifted.raycaster->Destroy();
    if (!lifted.canvas) continue;
    if (lifted.previousOrder < 0) {
      lifted.canvas->Destroy();
    } else {
      lifted.canvas->SetSortingOrder(lifted.previousOrder);
    }
  }
  // The empty list is also the stop signal: a Reapply still waiting on the timer finds nothing and
  // posts no successor.
  m_Lifted.clear();
}

// --- The rest ---

void ScreenTouchCommand::OnStart() { Gestures::On(GestureKind::TouchStart).Add({this, &ScreenTouchCommand::OnTouch}); }

void ScreenTouchCommand::OnTouch() {
  Log::w("=======screen touched======");
  FinishStep();
}

// Without the removal, a later touch would call FinishStep on a step that is already over.
void ScreenTouchCommand::OnFinish(bool /*forceClean*/) {
  Gestures::On(GestureKind::TouchStart).Remove({this, &ScreenTouchCommand::OnTouch});
}

void CreateRandomPopCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) Log::w("GuideHandCommand Init With Invalid Param.");
}

}  // namespace Brindlecote::Game
