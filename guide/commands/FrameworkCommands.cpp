/*
 * Carries out the stock guide steps. SetParam reads a command's table arguments, OnStart finds the
 * node and hooks up a listener, timer, sound or panel, and FinishStep is called when the awaited
 * thing happens. OnFinish undoes what OnStart set up, and it also has to work for a step that is
 * ended from elsewhere or never found its node. Managers that may already be gone are therefore
 * reached through Existing() during clean-up.
 */
#include "guide/commands/FrameworkCommands.h"

#include "core/app/AppLoopMgr.h"
#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "guide/triggers/FrameworkTriggers.h"
#include "platform/data/ComponentMethods.h"
#include "platform/data/NamedEnums.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"
#include "res/audio/AudioMgr.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

// A missing argument, or one that is no text, gives the fallback. Callers pass the member's
// present value, so its default survives a short cell.
bool ReadBool(const GuideArgs& args, size_t index, bool fallback) {
  const std::optional<std::string> text = args.Text(index);
  return text ? Helper::String2Bool(*text) : fallback;
}

// The parts are separated by a bar, as in 10|20|0.
Vec3 ReadVector(const GuideArgs& args, size_t index, Vec3 fallback) {
  const std::optional<std::string> text = args.Text(index);
  return text ? Helper::String2Vector3(*text, '|') : fallback;
}

// The finder is null when the first argument was missing or of another kind, and that counts as a
// node not found.
Node* Find(const std::shared_ptr<IUINodeFinder>& finder) { return finder ? finder->FindNode(false) : nullptr; }

// The member's number, or -1 with the failure logged.
int ParseMember(const std::string& typeName, const std::string& memberName) {
  try {
    return NamedEnums::Parse(typeName, memberName);
  } catch (const DataError& error) {
    Log::e("{0}", error.what());
    return -1;
  }
}

}  // namespace

// --- ButtonHackCommand ---

void ButtonHackCommand::SetParam(const GuideArgs& pv) { m_Finder = pv.Param<IUINodeFinder>(0); }

void ButtonHackCommand::OnStart() {
  m_TargetButton = Find(m_Finder);
  // Leaving before input is blocked keeps a missing node from locking every panel.
  if (!m_TargetButton) return;
  UIMgr::S().SetTopPanelHideMask(PanelHideMask::UnInteractive);
  AppLoopMgr::S().onUpdate.Add({this, &ButtonHackCommand::OnFrame});
  m_IsWatching = true;
}

void ButtonHackCommand::StopWatching() {
  // Both the frame handler and OnFinish come here, so the flag makes a repeated call do nothing.
  if (!m_IsWatching) return;
  m_IsWatching = false;
  if (AppLoopMgr* loop = AppLoopMgr::Existing()) loop->onUpdate.Remove({this, &ButtonHackCommand::OnFrame});
}

// A press and a release inside the node count, in one frame or several; a release outside only drops the press.
void ButtonHackCommand::OnFrame() {
  if (!m_TargetButton) return StopWatching();
  if (Input::PointerDown() && IsPointerInside()) {
    m_HasDown = true;
    SendPointerEvent(*m_TargetButton, &PointerHandler::OnPointerDown);
  }
  if (m_HasDown && Input::PointerUp()) {
    m_HasDown = false;
    if (!IsPointerInside()) return;
    // The step, and the block on input, end before the node's own click handler runs.
    const Ref<Node> target = m_TargetButton;
    FinishStep();
    if (target) SendPointerEvent(*target, &PointerHandler::OnPointerClick);
  }
}

bool ButtonHackCommand::IsPointerInside() const {
  const Node* target = m_TargetButton.Get();
  const Raycaster* raycaster = target ? target->GetInParents<Raycaster>() : nullptr;
  if (!raycaster) return false;
  const std::vector<Node*> hits = raycaster->Raycast(Input::PointerPosition());
  // One hit on the node or on a child, such as its label, is enough. Nodes lying over it do not
  // matter, since all hits are searched and not just the front one.
  return std::ranges::any_of(hits, [&](const Node* hit) { return hit->IsWithin(*target); });
}

void ButtonHackCommand::OnFinish(bool /*forceClean*/) {
  // Input is given back here and not in the frame handler, so a step ended by other means frees
  // the panels too.
  if (UIMgr* manager = UIMgr::Existing()) manager->SetTopPanelHideMask(PanelHideMask::None);
  StopWatching();
  m_HasDown = false;
}

// --- ButtonCommand ---

void ButtonCommand::OnStart() {
  Node* node = Find(m_Finder);
  m_TargetButton = node ? node->Get<Button>() : nullptr;
  if (m_TargetButton) m_TargetButton->onClick.Add({this, &ButtonCommand::OnClick});
}

void ButtonCommand::OnClick() {
  // The listener is taken off and the target cleared before the step ends, which leaves OnFinish
  // nothing to remove.
  if (m_TargetButton) m_TargetButton->onClick.Remove({this, &ButtonCommand::OnClick});
  m_TargetButton = nullptr;
  FinishStep();
}

void ButtonCommand::OnFinish(bool /*forceClean*/) {
  if (m_TargetButton) m_TargetButton->onClick.Remove({this, &ButtonCommand::OnClick});
  m_TargetButton = nullptr;
}

// --- DelayCommand ---

void DelayCommand::SetParam(const GuideArgs& pv) {
  // Without a text the delay stays at 0.
  if (const auto text = pv.Text(0)) m_Delay = Helper::String2Float(*text);
}

void DelayCommand::OnStart() {
  // Ids above 0 stand for a pending timer and -1 for none. A restart drops the earlier timer, so
  // only one can end the step.
  if (m_Timer > 0) Timer::S().Cancel(m_Timer);
  m_Timer = Timer::S().Post2Scale({this,
                                   [this] {
                                     // Cleared first, so that OnFinish does not cancel the timer
                                     // that is just firing.
                                     m_Timer = -1;
                                     FinishStep();
                                   }},
                                  m_Delay);
}

// The timer goes with the step, so that it cannot end a step that was suspended meanwhile.
void DelayCommand::OnFinish(bool /*forceClean*/) {
  if (m_Timer > 0) Timer::S().Cancel(m_Timer);
  m_Timer = -1;
}

// --- HighlightUICommand ---

void HighlightUICommand::SetParam(const GuideArgs& pv) {
  // The finder stays null then, and OnStart gives up at once.
  if (pv.empty()) return Log::w("HighlightUICommand Init With Invalid Param.");
  m_Finder = pv.Param<IUINodeFinder>(0);
  m_NeedClose = ReadBool(pv, 1, m_NeedClose);
}

void HighlightUICommand::OnStart() {
  Node* node = Find(m_Finder);
  if (!node) return;
  // A canvas of the node's own is borrowed and its order remembered. With an own order of 12 and a
  // mask at 40, the node is shown at 41 and goes back to 12 at the end. Otherwise a canvas is
  // added, and -1 marks it for removal.
  if (Canvas* own = node->Get<Canvas>()) {
    m_CanvasPreSortingOrder = own->SortingOrder();
    m_Canvas = own;
  } else {
    m_Canvas = &node->Add<Canvas>();
    m_Canvas->SetOverrideSorting(true);
    m_CanvasPreSortingOrder = -1;
  }
  m_GraphicRaycaster = node->Get<Raycaster>();
  // Remembers whether the raycaster was added here, because OnFinish may destroy only that one.
  m_IsCreateGraphicRaycaster = !m_GraphicRaycaster;
  if (m_IsCreateGraphicRaycaster) {
    m_GraphicRaycaster = &node->Add<Raycaster>();
    // The page's panel has gained a raycaster, so its state is marked for another pass.
    if (const AbstractPage* page = node->GetInParents<AbstractPage>()) {
      UIMgr::S().SetPanelStateDirtyByPanelId(page->GetParentPanelID());
    }
  }
  // The mask's sorting order is not known yet. The mask reports it through this callback, and the
  // node is lifted only then.
  UIMgr::S().OpenTopPanel(EngineUI::HighlightMaskPanel, {},
                          {Value(Callback<void(int)>(this, &HighlightUICommand::OnSortingOrder))});
}

// Other code may reset the canvas, so the order is put back every 0.1 s for as long as the command holds it.
void HighlightUICommand::OnSortingOrder(int order) {
  if (!m_Canvas) return;
  m_PanelOrder = order;
  Reapply();
}

void HighlightUICommand::Reapply() {
  // This test ends the chain of timers: OnFinish clears the canvas, and the next call then posts
  // no other.
  if (!m_Canvas) return;
  m_Canvas->SetOverrideSorting(true);
  m_Canvas->SetSortingOrder(m_PanelOrder + 1);
  Timer::S().Post2Scale({this, &HighlightUICommand::Reapply}, 0.1f);
}

void HighlightUICommand::OnFinish(bool forceClean) {
  // With m_NeedClose off, the mask stays open after this step, unless the clean-up is forced.
  if (m_NeedClose || forceClean) {
    if (UIMgr* manager = UIMgr::Existing()) manager->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
  }
  if (m_IsCreateGraphicRaycaster && m_GraphicRaycaster) m_GraphicRaycaster->Destroy();
  m_GraphicRaycaster = nullptr;
  m_IsCreateGraphicRaycaster = false;
  if (m_Canvas) {
    if (m_CanvasPreSortingOrder < 0) {
      m_Canvas->Destroy();
    } else {
      m_Canvas->SetSortingOrder(m_CanvasPreSortingOrder);
    }
  }
  m_Canvas = nullptr;
}

// --- GuideHandCommand ---

void GuideHandCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("GuideHandCommand Init With Invalid Param.");
  m_Finder = pv.Param<IUINodeFinder>(0);
  m_NeedClose = ReadBool(pv, 1, m_NeedClose);
  m_Offset = ReadVector(pv, 2, m_Offset);
}

void GuideHandCommand::OnStart() {
  Node* node = Find(m_Finder);
  if (!node) return;
  // Registered only once the node is found, and before the hand opens, so no click on the hand is
  // missed.
  EventSystem::S().Register(EngineEventID::OnWorldHandBeClick, {this, &GuideHandCommand::OnHandClick});
  UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel, {}, {node, m_Offset});
}

void GuideHandCommand::OnHandClick() {
  EventSystem::S().UnRegister(EngineEventID::OnWorldHandBeClick, {this, &GuideHandCommand::OnHandClick});
  FinishStep();
}

void GuideHandCommand::OnFinish(bool forceClean) {
  // Repeats the removal in OnHandClick for a step that ends without a click.
  EventSystem::S().UnRegister(EngineEventID::OnWorldHandBeClick, {this, &GuideHandCommand::OnHandClick});
  if (m_NeedClose || forceClean) {
    if (UIMgr* manager = UIMgr::Existing()) manager->ClosePanelAsUIID(EngineUI::GuideHandPanel);
  }
}

// --- PlayAudioCommand ---

void PlayAudioCommand::SetParam(const GuideArgs& pv) {
  if (pv.empty()) return Log::w("PlayAudioCommand Init With Invalid Param.");
  m_AudioName = pv.Text(0).value_or("");
  m_FinishStep = ReadBool(pv, 1, m_FinishStep);
}

void PlayAudioCommand::OnStart() {
  m_AudioID = AudioMgr::S().PlaySound(m_AudioName, false, {this, &PlayAudioCommand::OnSoundEnd}, -1);
}

void PlayAudioCommand::OnSoundEnd() {
  // The sound is over, so OnFinish must not stop it by its old id.
  m_AudioID = -1;
  // With the flag off the sound merely accompanies the step, and something else has to end it.
  if (m_FinishStep) FinishStep();
}

void PlayAudioCommand::OnFinish(bool /*forceClean*/) {
  // A sound still playing is cut off with its step.
  if (m_AudioID > 0) AudioMgr::S().Stop(m_AudioID);
  m_AudioID = -1;
}

// --- EventPauseCommand ---

void EventPauseCommand::OnStart() { UIMgr::S().SetTopPanelHideMask(PanelHideMask::UnInteractive); }

void EventPauseCommand::OnFinish(bool /*forceClean*/) {
  if (UIMgr* manager = UIMgr::Existing()) manager->SetTopPanelHideMask(PanelHideMask::None);
}

// --- OpenPanelCommand ---

void OpenPanelCommand::SetParam(const GuideArgs& pv) {
  const std::optional<std::string> type = pv.Text(0), member = pv.Text(1);
  if (!type || !member)
    return Log::e("{0} needs an enumeration's type and member, and has {1} arguments", "OpenPanelCommand", pv.size());
  m_TypeName = *type;
  m_EnumName = *member;
  // The name is resolved while the arguments are read. A failure leaves -1, which OnStart checks.
  m_UIID = ParseMember(m_TypeName, m_EnumName);
}

void OpenPanelCommand::OnStart() {
  if (m_UIID >= 0) Open();
  // The step ends even when no panel could be opened, so a wrong name in the table does not hold
  // up the guide.
  FinishStep();
}

void OpenPanelCommand::Open() { UIMgr::S().OpenPanel(m_UIID, {}); }

void OpenTopPanelCommand::Open() { UIMgr::S().OpenTopPanel(m_UIID, {}, {}); }

// --- TetherFuncCall ---

void TetherFuncCall::SetParam(const GuideArgs& pv) {
  // The order is finder, component type, method name, then the method's own texts: of five
  // arguments the last two go to the method. With fewer than three the finder stays null, and Call
  // answers null.
  if (pv.size() < 3) return;
  m_Finder = pv.Param<UINodeFinder>(0);
  m_TypeName = pv.Text(1).value_or("");
  m_FuncName = pv.Text(2).value_or("");
  if (pv.size() >= 4) m_FuncParam = pv.TextsFrom(3);
}

Node* TetherFuncCall::FindNode(bool /*search*/) {
  // The search flag is ignored, and each request calls the method again instead of reusing the
  // last result.
  m_Result = Call();
  return m_Result.Get();
}

// As a command it wants only the method's effect; the node is dropped, and the step is not
// finished here.
void TetherFuncCall::OnStart() { Call(); }

Node* TetherFuncCall::Call() const {
  // The type name is used twice, first to get the component from the node and then to look up the
  // method. Each lookup can fail, and the answer is then null.
  Node* node = m_Finder ? m_Finder->FindNode(true) : nullptr;
  if (!node) return nullptr;
  const ComponentMethods::Finder type = ComponentMethods::FindType(m_TypeName);
  if (!type) {
    Log::e("Not Find Type Class:{0}", m_TypeName);
    return nullptr;
  }
  Behaviour* component = type(*node);
  if (!component) {
    Log::e("Not Find Componment:{0}", m_TypeName);
    return nullptr;
  }
  const ComponentMethods::Method* method = ComponentMethods::FindMethod(m_TypeName, m_FuncName);
  if (!method) {
    Log::e("Not Find Method Info:{0}", m_FuncName);
    return nullptr;
  }
  try {
    const Value answer = (*method)(*component, m_FuncParam.value_or(std::vector<std::string>{}));
    // An answer that holds no node reference becomes null.
    return answer.Or(Ref<Node>()).Get();
  } catch (const std::exception& error) {
    // An exception from the called method stops here and counts as no node.
    Log::e("{0}", error.what());
    return nullptr;
  }
}

std::string TetherFuncCall::ToString() const { return Format("Panel:{0},UI:{1}", m_TypeName, m_FuncName); }

// --- EventCommand ---

void EventCommand::SetParam(const GuideArgs& pv) {
  // Arguments come in pairs of type and member, so an odd count rejects the whole list.
  if (pv.empty() || pv.size() % 2 != 0) return Log::w("=========event command params erro=========");
  for (size_t at = 0; at + 1 < pv.size(); at += 2) {
    m_TypeName = pv.Text(at).value_or("");
    m_EnumName = pv.Text(at + 1).value_or("");
    Log::w("============={0}====={1}", m_TypeName, m_EnumName);
    // Four arguments give two events. A pair that cannot be resolved is skipped and the others
    // still count.
    if (const int id = ParseMember(m_TypeName, m_EnumName); id >= 0) m_EventList.push_back(id);
  }
}

void EventCommand::OnStart() {
  for (const int id : m_EventList) EventSystem::S().Register(id, {this, &EventCommand::HandleEvent});
}

void EventCommand::OnFinish(bool /*forceClean*/) {
  // The listeners for all the events go together, whichever of them ended the step.
  for (const int id : m_EventList) EventSystem::S().UnRegister(id, {this, &EventCommand::HandleEvent});
}

void EventCommand::HandleEvent(int key, const Args& /*param*/) {
  Log::w("======EventCommandFinish====={0}", key);
  FinishStep();
}

// --- SpineHandCommand ---

void SpineHandCommand::SetParam(const GuideArgs& pv) {
  // Only the finder has to be given; the later arguments keep their defaults when missing.
  if (pv.empty()) return Log::w("GuideHandCommand Init With Invalid Param.");
  m_Finder = pv.Param<IUINodeFinder>(0);
  m_NeedClose = ReadBool(pv, 1, m_NeedClose);
  m_Offset = ReadVector(pv, 2, m_Offset);
  m_MoveToPos = ReadVector(pv, 3, m_MoveToPos);
  m_SpineAnimName = pv.Text(4).value_or(m_SpineAnimName);
  m_ShowGuideBtn = ReadBool(pv, 5, m_ShowGuideBtn);
}

void SpineHandCommand::OnStart() {
  if (!Find(m_Finder)) Log::w("======transform is null=======");
}

}  // namespace Tovane
