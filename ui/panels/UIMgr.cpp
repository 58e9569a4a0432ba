// Opening, closing and caching. Hooks may open and close panels at any point, so every walk is over a snapshot.
#include "ui/panels/UIMgr.h"

#include <ranges>

#include "core/events/EngineEventID.h"
#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "res/config/ProjectPathConfig.h"
#include "ui/panels/PanelInfo.h"

namespace Tovane {
namespace {

UIRoot* FindOrLoadRoot() {
  // A root that is already in the scene is preferred to loading another.
  if (UIRoot* root = Scene::Current().FindBehaviour<UIRoot>()) return root;
  ScopedResLoader loader("UIMgr");
  const TemplatePtr source = loader->LoadSync<Template>(ProjectPathConfig::S().uiRootPath());
  return source ? source->Instantiate().Get<UIRoot>() : nullptr;
}

// Null is accepted, because a record may have no live panel. The close event goes out while the
// node still exists.
void CloseAndDestroy(AbstractPanel* panel) {
  if (!panel) return;
  panel->OnPanelClose();
  panel->GetNode().Destroy();
}

}  // namespace

void UIMgr::OnSingletonInit() {
  // A repeated call with a root in place stops here, which avoids registering the listener twice.
  if (m_UIRoot) return;
  m_UIRoot = FindOrLoadRoot();
  if (!m_UIRoot) Log::e("Error:UIRoot Is Null.");
  EventSystem::S().Register(EngineEventID::BackKeyDown, {this, &UIMgr::OnBackKeyDownEvent});
}

void UIMgr::OpenPanel(UIKey uiID, PanelCallback callback, Args args) {
  OpenPanel(uiID, PanelType::Auto, std::move(callback), std::move(args));
}

void UIMgr::OpenTopPanel(UIKey uiID, PanelCallback callback, Args args) {
  OpenPanel(uiID, PanelType::Top, std::move(callback), std::move(args));
}

void UIMgr::OpenBottomPanel(UIKey uiID, PanelCallback callback, Args args) {
  OpenPanel(uiID, PanelType::Bottom, std::move(callback), std::move(args));
}

// The steps depend on their order. LoadPanelInfo puts the record in the active list, SetSortIndex
// gives it its place in the band, and AddMaster then reads both, since the panel is its own master
// here. It also checks the root, so a record in hand means that m_UIRoot is set.
void UIMgr::OpenPanel(UIKey uiID, PanelType band, PanelCallback callback, Args args) {
  const Record record = LoadPanelInfo(uiID);
  if (!record) return;
  record->SetSortIndex(m_UIRoot->RequireNextPanelSortingOrder(band));
  record->AddMaster(record->panelID(), 0, std::move(args));
  FinishOpening(record, std::move(callback));
}

void UIMgr::OpenDependPanel(int panelID, UIKey uiID, PanelCallback callback, Args args) {
  OpenDependPanel(panelID, uiID, std::move(callback), 1, std::move(args));
}

// The panel takes no index from a band: it sits at its master's index plus the offset, so a master
// at 300 with offset 1 gives 301. An inactive master is refused, as SelectNextMaster would drop it
// at once.
void UIMgr::OpenDependPanel(int panelID, UIKey uiID, PanelCallback callback, int sortIndexOffset, Args args) {
  if (!FindPanelInfoByPanelID(panelID)) return Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
  const Record record = LoadPanelInfo(uiID);
  if (!record) return;
  record->AddMaster(panelID, sortIndexOffset, std::move(args));
  FinishOpening(record, std::move(callback));
}

// Looks for a record in the cache first, then for an open singleton, and makes a new one last. The
// record it returns is in the active list, but its panel may not be loaded yet.
UIMgr::Record UIMgr::LoadPanelInfo(UIKey key) {
  const int uiID = key.Number();
  const UIData* data = UIDataTable::Get(uiID);
  if (!data || !m_UIRoot) {
    Log::e(
        data ? "Failed to OpenPanel, UIRoot Is Null for UIID:{0}" : "Failed to OpenPanel, Not Find UIData for UIID:{0}",
        uiID);
    return nullptr;
  }

  // A panel that is hiding would close a moment later and take this opening with it.
  if (AbstractPanel* open = data->isSingleton() ? TopPanelOf(uiID) : nullptr) open->FinishLeaving();

  Record record;
  // Searched after FinishLeaving, since a panel that closes there may have just entered the cache.
  // The latest cached copy is taken.
  const auto cached = std::ranges::find(m_CachedPanelList.rbegin(), m_CachedPanelList.rend(), uiID, &PanelInfo::uiID);
  if (cached != m_CachedPanelList.rend()) {
    // Copied before the erase, which invalidates the iterator and drops the list's share of the
    // record.
    record = *cached;
    std::erase(m_CachedPanelList, record);
  } else if (const Records open = TopDown(uiID); data->isSingleton() && !open.empty()) {
    // Returned as it is, because it is in the active list already and must not be added twice.
    return open.front();
  } else {
    record = std::make_shared<PanelInfo>(*this, *data);
  }
  m_ActivePanelInfoList.push_back(record);
  return record;
}

// A panel that is loaded gets its callback at once, without waiting for PanelInfo::OpenPanel. For
// one that still has to load, the callback is stored and runs there after the arguments are
// delivered.
void UIMgr::FinishOpening(const Record& record, PanelCallback callback) {
  SetPanelSortingOrderDirty();
  if (record->isReady()) return callback(*record->abstractPanel());
  record->AddOpenCallback(std::move(callback));
  if (record->LoadPanel()) return;

  // Dropped, so that the next opening tries again.
  RemovePanelInfo(record);
  m_UIRoot->ReleasePanelSortingOrder(record->sortIndex());
}

void UIMgr::AttachPage(int panelID, UIKey uiID, Node* parent, PageCallback listener, bool singleton) {
  if (!parent) return Log::e("Failed to Open Page, parent is Null.");
  const auto found = std::ranges::find(m_ActivePanelInfoList, panelID, &PanelInfo::panelID);
  if (found == m_ActivePanelInfoList.end()) return Log::e("Not Find Panel To Attach Page:{0}", panelID);
  // The copy of the shared pointer keeps the record alive while the page's hooks and the listener
  // run, as they may close the panel.
  Record(*found)->LoadPage(uiID.Number(), *parent, std::move(listener), singleton);
}

void UIMgr::ClosePanel(AbstractPanel* panel) {
  if (!panel || panel->IsDestroyed()) return;
  const auto found = std::ranges::find(m_ActivePanelInfoList, panel->panelID(), &PanelInfo::panelID);
  // Passed as a copy, since closing erases the list element that the iterator points to.
  if (found != m_ActivePanelInfoList.end()) return ClosePanelInfo(Record(*found));
  // A cached panel is closed already, so a second request does nothing.
  if (std::ranges::count(m_CachedPanelList, panel->panelID(), &PanelInfo::panelID) > 0) return;
  Log::e("Not Find PanelInfo For Panel:{0}", panel->GetNode().Name());
  CloseAndDestroy(panel);
}

void UIMgr::ClosePanelAsUIID(UIKey uiID) {
  for (const Record& record : TopDown(uiID)) ClosePanelInfo(record);
}

// Withdraws one master from the copies of this screen. A copy that is open for another master as
// well stays and is shown for that one.
void UIMgr::CloseDependPanel(int master, UIKey uiID) {
  const Records records = TopDown(uiID);
  for (const Record& record : records) record->RemoveMaster(master);
  CloseThoseWithoutMaster(records);
  SetPanelSortingOrderDirty();
}

// Climbs from a panel to the one it was last opened for and closes that. If C is open for B and B
// for A, one step from C closes B, and allParent closes A. A panel that is its own master closes
// itself.
void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
  const PanelInfo* reached = panel ? FindPanelInfoByPanelID(panel->panelID()) : nullptr;
  if (!reached) return;
  // Counted, because two panels may be each other's master.
  for (int steps = allParent ? GetPanelCount() : 1; steps > 0; --steps) {
    if (const PanelInfo* master = FindPanelInfoByPanelID(reached->currentMaster())) reached = master;
  }
  ClosePanel(reached->abstractPanel());
}

void UIMgr::ClosePanelInfo(const Record& record) {
  // Snapshots may hold records that a hook has closed meanwhile; they stop here.
  if (!IsActive(record)) return;
  SetPanelSortingOrderDirty();

  // Withdrawing the last master forgets the index, and the band wants it back.
  const int sortIndex = record->sortIndex();
  record->RemoveMaster(record->panelID());
  // Another master still wants the panel, so it stays open.
  if (record->nextMaster() != PanelInfo::kNoMaster) return;

  // The record is still active and counts itself. With a cache count of 1, a lone panel gives 1
  // and is kept; if another copy is open or cached, the sum is 2 and this one is destroyed. A
  // count of 0 keeps none.
  const auto copies =
      std::ssize(TopDown(record->uiID())) + std::ranges::count(m_CachedPanelList, record->uiID(), &PanelInfo::uiID);
  RemovePanelInfo(record);
  m_UIRoot->ReleasePanelSortingOrder(sortIndex);
  if (copies <= record->data().cacheCount() && record->isReady()) {
    // Cached before the close event, so that a hook that opens the screen again can find this
    // copy.
    m_CachedPanelList.push_back(record);
    record->abstractPanel()->OnPanelClose();
    record->SetActive(false, false);
  } else {
    CloseAndDestroy(record->abstractPanel());
  }
  // Panels that were open for this one lose it as a master, and those left with none close in
  // turn.
  CheckNeedClosePanel(record->panelID());
}

void UIMgr::RemovePanelInfo(const Record& record) {
  std::erase(m_ActivePanelInfoList, record);
  SetPanelSortingOrderDirty();
}

void UIMgr::CheckNeedClosePanel(int masterID) {
  if (FindPanelInfoByPanelID(masterID)) return;  // Its own closing has opened it again.
  // Masters are withdrawn from the whole snapshot before the first close, so the hooks of a
  // closing panel find the others up to date.
  const Records records = TopDown();
  for (const Record& record : records) record->RemoveMaster(masterID);
  CloseThoseWithoutMaster(records);
}

// Closing one record may close others of the snapshot through CheckNeedClosePanel; ClosePanelInfo
// skips those when their turn comes.
void UIMgr::CloseThoseWithoutMaster(const Records& records) {
  for (const Record& record : Reversed(records)) {
    if (record->nextMaster() == PanelInfo::kNoMaster) ClosePanelInfo(record);
  }
}

// The filter returns true for a panel that is to go, and an empty filter selects all. Nothing is
// put in the cache here, and the cached copies go whatever the filter says.
void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
  for (const Record& record : TopDown()) {
    // Asked again at each step, because the close event of an earlier panel may have closed this
    // one.
    if (!IsActive(record) || (filter && !filter(record->panelID(), record->uiID()))) continue;
    RemovePanelInfo(record);
    m_UIRoot->ReleasePanelSortingOrder(record->sortIndex());
    CloseAndDestroy(record->abstractPanel());
  }
  DestroyCached([](const PanelInfo&) { return true; });
}

// Reached from BeforDestroy of a top-level panel. When the manager itself destroys a panel, its
// record has left both lists by then and nothing more happens. When the node was destroyed from
// elsewhere, the record goes here and the panels that depend on it are checked.
void UIMgr::OnPanelForceDestroy(const AbstractPanel& panel) {
  const auto isIts = [&](const Record& record) { return record->panelID() == panel.panelID(); };
  std::erase_if(m_CachedPanelList, isIts);
  if (std::erase_if(m_ActivePanelInfoList, isIts) == 0) return;
  SetPanelSortingOrderDirty();
  CheckNeedClosePanel(panel.panelID());
}

void UIMgr::ShortCachePanel(UIKey uiID) {
  if (UIData* data = UIDataTable::Get(uiID)) data->SetShortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanel(UIKey uiID, bool clean) {
  UIData* data = UIDataTable::Get(uiID);
  if (!data) return;
  data->SetShortCacheCount(data->shortCacheCount() - 1);
  // With a fixed count of 0 and two ShortCachePanel calls the total is 2. The first undo leaves 1
  // and destroys nothing; the second leaves 0 and clears the cached copies.
  if (!clean || data->cacheCount() > 0) return;
  DestroyCached([](const PanelInfo& record) { return record.data().cacheCount() <= 0; });
}

void UIMgr::DestroyCached(const std::function<bool(const PanelInfo&)>& selects) {
  // Walks a copy, since the loop erases from the list itself.
  for (const Record& record : Records(m_CachedPanelList)) {
    if (!selects(*record)) continue;
    // Erased before the node is destroyed. No close event is sent, because ClosePanelInfo sent it
    // when the panel was cached.
    std::erase(m_CachedPanelList, record);
    if (record->isReady()) record->abstractPanel()->GetNode().Destroy();
  }
}

// With white set, it gives the first screen that is in the filter, otherwise the first that is
// not. For screens 5 and 8 in walking order and a filter of 5, that is 5 or 8. No match gives -1.
int UIMgr::FindTopPanel(const std::vector<IntKey>& filter, bool white) const {
  for (const Record& record : TopDown()) {
    const bool listed = std::ranges::count(filter, record->uiID(), &IntKey::Number) > 0;
    if (listed == white) return record->uiID();
  }
  return -1;
}

AbstractPage* UIMgr::FindPanelPage(int panelID, UIKey uiID) const {
  const PanelInfo* record = FindPanelInfoByPanelID(panelID);
  // LoadPage records singleton pages alone, so other pages are not found this way.
  return record ? record->FindPage(uiID.Number()) : nullptr;
}

// Searches active records, not cached ones, which is why a cached panel no longer counts as a
// master. The active list keeps ownership of the result.
UIMgr::PanelInfo* UIMgr::FindPanelInfoByPanelID(int panelID) const {
  const auto found = std::ranges::find(m_ActivePanelInfoList, panelID, &PanelInfo::panelID);
  return found == m_ActivePanelInfoList.end() ? nullptr : found->get();
}

UIMgr::Records UIMgr::TopDown(UIKey uiID) const {
  Records records = TopDown();
  std::erase_if(records, [&](const Record& record) { return record->uiID() != uiID.Number(); });
  return records;
}

AbstractPanel* UIMgr::TopPanelOf(UIKey uiID) const {
  const auto& list = m_ActivePanelInfoList;
  const auto found = std::ranges::find(list.rbegin(), list.rend(), uiID.Number(), &PanelInfo::uiID);
  // Null also when the record exists but its panel is not loaded or is destroyed.
  return found == list.rend() ? nullptr : (*found)->abstractPanel();
}

bool UIMgr::IsActive(const Record& record) const { return FindPanelInfoByPanelID(record->panelID()) != nullptr; }

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {
  // A panel that asks for no logging, or a manager without a logger, is passed over.
  if (eventType != PanelEventLogType::None && m_PanelEventLogger)
    m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {
  if (eventType != PanelEventLogType::None && m_PanelEventLogger)
    m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

}  // namespace Tovane
