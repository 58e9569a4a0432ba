// A piece of interface that UIMgr makes from a template: a panel, or a page attached to one. All pages of a panel share
// its panel id and hear its view events, which this class turns into hooks.
#pragma once

#include "core/events/EventRegisterHelper.h"
#include "platform/base/Signal.h"
#include "platform/widgets/Button.h"
#include "res/loading/ResLoader.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/SpritesData.h"

namespace Tovane {

class IView {
 protected:
  ~IView() = default;
};

class AbstractUIElement : public Behaviour, public IView {};

class AbstractPage : public AbstractUIElement {
 public:
  void Describe(Fields& fields) override { FIELDS(m_SpritesData, m_PanelEventLogType); }
  void OnWake() override;
  void OnDestroy() override;

  int uiID() const { return m_UIID; }
  void SetUIID(UIKey uiID) { m_UIID = uiID.Number(); }
  std::string uiName() const;  // "WinPanel"
  bool hasOpen() const { return m_HasOpen; }

  AbstractPage* parentPage() const { return m_ParentPage.Get(); }
  void SetParentPage(AbstractPage* page) { m_ParentPage = page; }

  int GetParentPanelID() const { return m_ParentPage ? m_ParentPage->GetParentPanelID() : m_PanelID; }
  int panelID() const { return GetParentPanelID(); }
  void SetPanelID(int panelID) { m_PanelID = panelID; }

  void OpenPage();

  // These act on the panel that the page belongs to.
  void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
  void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
  void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }
  void SendViewEvent(ViewEvent event, Args args = {});

  // On the global bus, until the page closes: so register in OnOpen.
  void RegisterEvent(const IntKey& key, OnEvent callback);
  void UnRegisterAllEvent();
  void SendEvent(const IntKey& key, const Args& args = {}) { EventSystem::S().Send(key, args); }

  // In the page's own lists, then its parents'; with `global`, as a resource at last.
  SpritePtr FindSprite(const std::string& spriteName, bool global = false);

  // Held until the page is destroyed.
  AssetPtr<> LoadPageRes(const std::string& resName) { return m_GlobalResLoader->LoadSync(resName); }
  void ReleasePageRes(const std::string& resName) { m_GlobalResLoader->ReleaseRes(resName); }
  void ReleaseAllGlobalRes() { m_GlobalResLoader.Recycle(); }

  AbstractPage* GetPage(UIKey uiID) const;

 protected:
  // Whatever escapes a hook is logged, and the page goes on.
  virtual void OnUIInit() {}  // Once, when it is first shown.
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnSortingLayerUpdate() {}
  virtual void OnParamUpdate() {}
  virtual void OnViewEvent(ViewEvent, const Args& /*args*/) {}
  virtual void BeforDestroy() {}

  // A click runs the handler: a method of the page, or a lambda that may use the page.
  //   Bind(m_BtnShare, &WinPanel::OnBtnShareCB);
  template <class Handler>
  void Bind(const Ref<Button>& button, Handler handler) {
    if (button) button->onClick.Add(Owned(std::move(handler)));
  }

  // A click runs `action`, a list that holds the handler and that other code may run or add to.
  //   Bind(m_BtnTip, onClickBtnTip, &GameAdventurePanel::OnBtnTipCB);
  template <class Handler>
  void Bind(const Ref<Button>& button, Signal<>& action, Handler handler) {
    action.Add(Owned(std::move(handler)));
    Bind(button, [&action] { action(); });
  }

  void AttachPage(UIKey uiID, Node* parent, PageCallback listener = {}, bool singleton = true);

  // Opens a panel that sorts just above this one, or by the offset from it, and closes with it.
  void OpenDependPanel(UIKey uiID, Args args = {}) { OpenDependPanel(uiID, 1, std::move(args)); }
  void OpenDependPanel(UIKey uiID, int sortIndexOffset, Args args);
  void CloseDependPanel(UIKey uiID);

 private:
  template <class Page, class Method>
  Action Owned(Method Page::*method) {
    return {static_cast<Page*>(this), method};
  }
  template <class Lambda>
  Action Owned(Lambda lambda) {
    return {this, std::move(lambda)};
  }

  void ReceiveViewEvent(int panelID, const Args& params);
  void ClosePage();

  Ref<AbstractPage> m_ParentPage;
  std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
  PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
  int m_PanelID = -1;
  int m_UIID = -1;
  bool m_HasOpen = false;
  EventRegisterHelper m_EventRegisterHelper{&EventSystem::S()};
  ScopedResLoader m_GlobalResLoader{"AbstractPage"};
};

}  // namespace Tovane
