/*
 * Connects a page to its panel through the view events sent under the panel's id. Each page
 * registers on waking, and ReceiveViewEvent turns what arrives into opening, closing or a hook.
 * The open flag pairs OnOpen with OnClose however often the events come. Requests such as
 * attaching a page or opening a dependent panel go to UIMgr under the same id.
 */
#include "ui/panels/AbstractPage.h"

#include "core/log/ERunner.h"
#include "core/log/Log.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

void AbstractPage::OnWake() {
  // The panel id or the parent must be set before this, as an id of 0 or below leaves the page
  // without view events.
  if (panelID() > 0) UIMgr::S().uiEventSystem().Register(panelID(), {this, &AbstractPage::ReceiveViewEvent});
  ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::OnDestroy() {
  if (TetherSingleton::isApplicationQuit() || !UIMgr::Existing()) return;
  // A page destroyed while open still gets its OnClose, before BeforDestroy and while its
  // resources are held.
  ClosePage();
  if (panelID() > 0) UIMgr::S().uiEventSystem().UnRegister(panelID(), {this, &AbstractPage::ReceiveViewEvent});
  BeforDestroy();
  ReleaseAllGlobalRes();
}

std::string AbstractPage::uiName() const {
  const UIData* data = UIDataTable::Get(m_UIID);
  return data ? data->shortName() : "";
}

void AbstractPage::OpenPage() {
  if (std::exchange(m_HasOpen, true)) return;
  ERunner::Run([this] { OnOpen(); });
  // Only the topmost page logs, so a panel with attached pages counts as one opening.
  if (!m_ParentPage) UIMgr::S().LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
  if (!std::exchange(m_HasOpen, false)) return;
  UnRegisterAllEvent();
  ERunner::Run([this] { OnClose(); });
  if (!m_ParentPage) UIMgr::S().LogPanelClose(uiName(), m_PanelEventLogType);
}

void AbstractPage::SendViewEvent(ViewEvent event, Args args) {
  // The event goes first and the arguments follow as one value, which is the order
  // ReceiveViewEvent takes them apart in.
  UIMgr::S().uiEventSystem().Send(panelID(), {event, Value(std::move(args))});
}

void AbstractPage::ReceiveViewEvent(int, const Args& params) {
  if (params.empty()) return;
  const auto event = params[0].As<ViewEvent>();
  switch (event) {
    case ViewEvent::OnPanelOpen: OpenPage(); break;
    case ViewEvent::OnPanelClose: ClosePage(); break;
    case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
    case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
    default: break;
  }
  // Runs for every event, after the hook of its own if it has one, and without the event in the
  // arguments.
  ERunner::Run([&] { OnViewEvent(event, Args(params.begin() + 1, params.end())); });
}

void AbstractPage::RegisterEvent(const IntKey& key, OnEvent callback) {
  m_EventRegisterHelper.Register(key, std::move(callback));
}

void AbstractPage::UnRegisterAllEvent() { m_EventRegisterHelper.UnRegisterAll(); }

SpritePtr AbstractPage::FindSprite(const std::string& spriteName, bool global) {
  SpritesHandler handler;
  handler.SetData(m_SpritesData);
  SpritePtr sprite = handler.FindSprite(spriteName);
  // The parent is asked with the same `global`, so the topmost page tries the resource first and
  // its loader holds it. A page below loads it only if that fails.
  if (!sprite && m_ParentPage) sprite = m_ParentPage->FindSprite(spriteName, global);
  if (!sprite && global) sprite = AssetCast<Sprite>(LoadPageRes(spriteName));
  if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
  return sprite;
}

AbstractPage* AbstractPage::GetPage(UIKey uiID) const { return UIMgr::S().FindPanelPage(panelID(), uiID); }

void AbstractPage::AttachPage(UIKey uiID, Node* parent, PageCallback listener, bool singleton) {
  // Attached under the panel's id, so a page attached from another page still belongs to the whole
  // panel.
  UIMgr::S().AttachPage(panelID(), uiID, parent, std::move(listener), singleton);
}

void AbstractPage::OpenDependPanel(UIKey uiID, int sortIndexOffset, Args args) {
  UIMgr::S().OpenDependPanel(panelID(), uiID, {}, sortIndexOffset, std::move(args));
}

void AbstractPage::CloseDependPanel(UIKey uiID) { UIMgr::S().CloseDependPanel(panelID(), uiID); }

}  // namespace Tovane
