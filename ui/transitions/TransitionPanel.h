// A transition covers the panel being left, loads and opens the next one, and uncovers it. The panel that does it is
// opened with a TransitionHelper::OpenParam, and the look is a pluggable action; the panel itself is the default
// action, which covers and uncovers at once.
//
//   TransitionHelper::CreateBuilder()->SetPrePanel(this).SetNextPanelUIID(nextID).SetNeedClosePrePanel(true).Open();
#pragma once

#include <memory>

#include "platform/widgets/Image.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class ITransitionHandler {
 public:
  virtual AbstractPanel* transitionPanel() = 0;
  virtual void OnTransitionPrepareFinish() = 0;
  virtual void OnTransitionInFinish() = 0;
  virtual void OnTransitionOutFinish() = 0;

 protected:
  ~ITransitionHandler() = default;
};

// Each step reports its end to the handler, at once or later.
class ITransitionAction {
 public:
  virtual ~ITransitionAction() = default;

  virtual ITransitionHandler* transitionHandler() = 0;
  virtual void SetTransitionHandler(ITransitionHandler* handler) = 0;
  // Whether the next panel loads while the cover comes, rather than after it.
  virtual bool transitionSameTime() = 0;
  virtual void PrepareTransition() = 0;
  virtual void TransitionIn(AbstractPanel* panel) = 0;
  virtual void TransitionOut(AbstractPanel* panel) = 0;
  virtual void OnTransitionDestroy() = 0;
  virtual void OnNextPanelReady() = 0;
};

namespace TransitionHelper {

// What a transition is to do. Each setter returns the same object.
class OpenParam : public std::enable_shared_from_this<OpenParam> {
 public:
  OpenParam& SetNextPanelUIID(UIKey uiid) {
    m_NextPanelUIID = uiid.Number();
    return *this;
  }
  OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
    m_Action = std::move(action);
    return *this;
  }
  OpenParam& SetNeedClosePrePanel(bool needClose) {
    m_NeedClosePrePanel = needClose;
    return *this;
  }
  OpenParam& SetPrePanel(AbstractPanel* panel) {
    m_PrePanel = panel;
    return *this;
  }
  OpenParam& SetOpenParam(Args args) {
    m_Args = std::move(args);
    return *this;
  }

  int nextPanelUIID() const { return m_NextPanelUIID; }  // -1: none.
  const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
  bool needClosePrePanel() const { return m_NeedClosePrePanel; }
  AbstractPanel* prePanel() const { return m_PrePanel.Get(); }
  const Args& args() const { return m_Args; }

  // Opens the transition panel in the top band, with this as its one argument.
  void Open();

 private:
  Ref<AbstractPanel> m_PrePanel;
  int m_NextPanelUIID = -1;
  bool m_NeedClosePrePanel = false;
  Args m_Args;
  std::shared_ptr<ITransitionAction> m_Action;
};

std::shared_ptr<OpenParam> CreateBuilder();

}  // namespace TransitionHelper

class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
 public:
  AbstractPanel* transitionPanel() override { return this; }
  void OnTransitionPrepareFinish() override;
  void OnTransitionInFinish() override;
  void OnTransitionOutFinish() override;

  // As its own action: it is its handler, and each step ends at once.
  ITransitionHandler* transitionHandler() override { return this; }
  void SetTransitionHandler(ITransitionHandler*) override {}
  bool transitionSameTime() override { return false; }
  void PrepareTransition() override { OnTransitionPrepareFinish(); }
  void TransitionIn(AbstractPanel*) override { OnTransitionInFinish(); }
  void TransitionOut(AbstractPanel*) override { OnTransitionOutFinish(); }
  void OnTransitionDestroy() override {}
  void OnNextPanelReady() override {}

 protected:
  // Without an OpenParam as its first argument it closes itself.
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  void LoadNextPanel();
  void OnNextPanelResReady();
  void OnNextPanelOpen(AbstractPanel* panel);
  void ReturnLoader();

  std::shared_ptr<TransitionHelper::OpenParam> m_OpenParam;
  Ref<ResLoader> m_NextPanelResLoader;
  ITransitionAction* m_Action = nullptr;
  Ref<AbstractPanel> m_NextPanel;
};

// Fades a colour over the screen, and away again over the next panel.
class ColorFadeTransition : public TransitionPanel {
 public:
  void Describe(Fields& fields) override;

  void TransitionIn(AbstractPanel* panel) override;
  void TransitionOut(AbstractPanel* panel) override;

 private:
  Ref<Image> m_FadeImage;
  float m_FadeInDuration = 0.5f;
  float m_FadeOutDelayTime = 0;
  float m_FadeOutDuration = 1;
};

}  // namespace Tovane
