/*
 * Takes one panel record from its list of masters to a loaded, opened and shown panel. AddMaster
 * and RemoveMaster edit the list, and SelectNextMaster picks from it the master, the arguments and
 * the sort index in force. LoadPanel makes the node, OpenPanel delivers the arguments once for a
 * chosen master, and SetActive shows the node or parks it. Masters are looked up among the
 * manager's active panels, so a record that is its own master must be in that list before
 * AddMaster runs.
 */
#include "ui/panels/PanelInfo.h"

#include <ranges>

#include "core/log/ERunner.h"
#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "platform/scene/Template.h"
#include "ui/panels/UITools.h"

namespace Tovane {
namespace {

using PanelInfo = UIMgr::PanelInfo;

void CheckClass(const AbstractPage& page, const UIData& data) {
  // A mismatch is logged but the page is still used; a row without a class passes.
  const std::type_info* expected = data.panelClassType().type;
  if (expected && *expected != typeid(page)) Log::e("Prefab Bind Class Not Equal UIData Class For:{0}", data.name());
}

}  // namespace

// The panel's own index counts from 1 up, so its default of -1 leaves the worked-out index in
// force.
int PanelInfo::sortIndex() const { return isReady() && m_Panel->sortIndex() > 0 ? m_Panel->sortIndex() : m_SortIndex; }

PanelHideMask PanelInfo::hideMask() const {
  // A panel that is hidden by its flag must not hide or block those below it.
  return isReady() && m_CustomVisibleFlag ? m_Panel->hideMask() : PanelHideMask::None;
}

void PanelInfo::SetCustomVisibleFlag(bool visible) {
  // Kept here as well, so that a choice made before the panel is loaded reaches it in LoadPanel.
  m_CustomVisibleFlag = visible;
  if (isReady()) m_Panel->SetCustomVisibleFlag(visible);
}

void PanelInfo::AddMaster(int master, int sortIndexOffset, Args args) {
  if (master <= 0) return;
  // Opening again for the same master replaces its arguments and moves it to the end, where it
  // wins a tie.
  std::erase_if(m_OpenInfoList, [master](const OpenParam& param) { return param.MasterID == master; });
  m_OpenInfoList.push_back({master, sortIndexOffset, std::move(args)});
  SelectNextMaster();
}

// A panel that withdraws itself also withdraws the master that it is shown for.
void PanelInfo::RemoveMaster(int master) {
  if (master <= 0) return;
  const bool isSelf = master == m_PanelID;
  std::erase_if(m_OpenInfoList, [&](const OpenParam& param) {
    return param.MasterID == master || (isSelf && param.MasterID == m_NextMaster);
  });
  // When a master that was not chosen withdraws, the choice stands and the panel is not opened
  // again. A panel 7 that is open for 7 and 3 and shown for 3 loses both when it withdraws itself.
  if (isSelf || master == m_NextMaster) SelectNextMaster();
}

// The highest master wins, and among equals the latest.
void PanelInfo::SelectNextMaster() {
  // Masters that are no longer active go first, so the lookup in the loop below cannot give null.
  std::erase_if(m_OpenInfoList,
                [this](const OpenParam& param) { return !m_Manager.FindPanelInfoByPanelID(param.MasterID); });
  // Clearing m_CurrentMaster lets the next OpenPanel deliver again, even if the same master is
  // chosen.
  m_NextMaster = m_CurrentMaster = kNoMaster;
  int highest = -1, offset = 0;
  for (const OpenParam& param : Reversed(m_OpenInfoList)) {
    const int index = m_Manager.FindPanelInfoByPanelID(param.MasterID)->sortIndex();
    // The walk goes from the latest back, so an earlier entry with an equal index loses. Masters
    // at 100 and 200, both with offset 1, give index 201; an empty list gives -1.
    if (index <= highest) continue;
    highest = index;
    offset = param.MasterID == m_PanelID ? 0 : param.SortIndexOffset;
    m_NextMaster = param.MasterID;
  }
  m_SortIndex = highest + offset;
}

// The result points into m_OpenInfoList and holds until that list changes; it is null when no
// master is chosen.
const PanelInfo::OpenParam* PanelInfo::ChosenParam() const {
  const auto param = std::ranges::find(m_OpenInfoList, m_NextMaster, &OpenParam::MasterID);
  return param == m_OpenInfoList.end() ? nullptr : &*param;
}

Node* PanelInfo::LoadCopy(const UIData& data, const Args& args, Node& parent) {
  for (const std::string& name : data.DynamicResources(args)) m_ResLoader->Add2Load(name);
  const TemplatePtr source = m_ResLoader->LoadSync<Template>(data.fullPath());
  if (!source) return nullptr;

  // The hide root is inactive, so nothing wakes before it has its ids.
  Node& copy = source->Instantiate(&m_Manager.uiRoot()->hideRoot());
  // Switched off before the move, because the new parent may be active and would wake it.
  copy.SetActive(false);
  copy.SetParent(&parent);
  return &copy;
}

bool PanelInfo::LoadPanel() {
  m_PanelState = ePanelState::Loading;
  const OpenParam* param = ChosenParam();
  if (!param) {
    Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
    return false;
  }
  Node* node = LoadCopy(m_Data, param->args, m_Manager.uiRoot()->panelRoot());
  if (!node) {
    Log::e("Failed to Load UI Prefab:{0} Path:{1}", uiID(), m_Data.fullPath());
    return false;
  }
  m_Panel = node->Get<AbstractPanel>();
  if (!m_Panel) {
    Log::e("Not Find Panel Class In Prefab For Panel:{0}", uiID());
    node->Destroy();
    return false;
  }

  CheckClass(*m_Panel, m_Data);
  m_Panel->SetCustomVisibleFlag(m_CustomVisibleFlag);
  m_Panel->SetPanelID(m_PanelID);
  m_Panel->SetUIID(uiID());
  // SetActive moves a hidden panel away and needs this position to bring it back.
  m_DefaultPos = node->AnchoredPosition();
  m_PanelState = ePanelState::Ready;
  return true;
}

void PanelInfo::LoadPage(int uiID, Node& parent, PageCallback listener, bool singleton) {
  const UIData* data = UIDataTable::Get(uiID);
  if (!data) return Log::e("Failed to load UI, Not Find UIData For:{0}", uiID);
  if (singleton && FindPage(uiID)) return listener(*FindPage(uiID));
  if (m_NextMaster == kNoMaster) return Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
  if (!isReady()) return Log::e("AttachPage Failed To Find Panel:{0}", m_PanelID);

  Node* node = LoadCopy(*data, {}, parent);
  if (!node) return Log::e("Failed to Attach Page!");
  AbstractPage* page = node->Get<AbstractPage>();
  if (!page) {
    node->Destroy();
    return Log::e("Failed To Find Page In UI:{0}", uiID);
  }

  CheckClass(*page, *data);
  if (singleton) m_SingletonPages[uiID] = page;
  // The panel's order number has not changed, so without its dirty flag the sort would pass over
  // the new page's canvases.
  m_Panel->SetSortingOrderDirty();
  m_Manager.SetPanelSortingOrderDirty();
  page->SetUIID(uiID);
  page->SetParentPage(m_Panel.Get());
  node->SetActive(true);
  page->OpenPage();
  listener(*page);
}

AbstractPage* PanelInfo::FindPage(int uiID) const {
  return m_SingletonPages.contains(uiID) ? m_SingletonPages.at(uiID).Get() : nullptr;
}

void PanelInfo::AddOpenCallback(PanelCallback callback) { m_OpenListeners.Add(std::move(callback)); }

void PanelInfo::OpenPanel() {
  AbstractPanel* panel = abstractPanel();
  const OpenParam* param = ChosenParam();
  if (m_NextMaster == m_CurrentMaster || !param || !panel || !panel->GetNode().ActiveSelf()) return;

  // Set before the delivery, so that a hook that leads back here does not open the panel twice.
  // The arguments are copied for a like reason: the hook may change the master list.
  m_CurrentMaster = m_NextMaster;
  ERunner::Run([panel, args = param->args] { panel->DeliverOpen(args); });
  // Swapped out first, so a callback runs once, and one that is added meanwhile waits for the next
  // opening.
  std::exchange(m_OpenListeners, {}).CallGuarded(*panel);
}

// Hiding does not deactivate the node: it goes to the undrawn layer and to a free position, so the
// panel keeps running. A node that is still inactive is left alone. The state is stored before the
// hooks run, and a repeat of the same state does nothing unless it was marked dirty.
void PanelInfo::SetActive(bool visible, bool interactive) {
  if (!isReady()) return;
  const bool seen = visible && m_Panel->customVisibleFlag();
  const ePanelState shown = interactive ? ePanelState::Interactive : ePanelState::OnlyVisible;
  const ePanelState state = seen ? shown : ePanelState::UnVisible;
  if (state == m_PanelState && !m_IsStateDirty) return;
  m_PanelState = state;
  m_IsStateDirty = false;

  Node& node = m_Panel->GetNode();
  UIRoot& root = *m_Manager.uiRoot();
  if (seen) {
    node.SetActive(true);
    if (m_PanelState != state) return;  // It closed while it woke.
    UITools::SetSceneObjectLayer(node, LayerDefine::LAYER_UI);
    UITools::SetGraphicRaycasterState(node, interactive);
    root.ReleaseFreePos(node.AnchoredPosition());
    node.SetAnchoredPosition(m_DefaultPos);
    ERunner::Run([this] { m_Panel->OnBecomeVisible(); });
  } else if (node.ActiveSelf()) {
    UITools::SetSceneObjectLayer(node, LayerDefine::LAYER_HIDE_UI);
    node.SetAnchoredPosition(root.RequireNextFreePos().XY());
    ERunner::Run([this] { m_Panel->OnBecomeHide(); });
  }
}

}  // namespace Tovane
