// The framework's stock conditions for guides and steps, and the finder of a node on an open panel.
#pragma once

#include "guide/config/GuideContracts.h"

namespace Tovane {

// Always ready: a guide or step that starts as soon as it is tracked.
class EmptyTrigger : public ITrigger {
 public:
  bool isReady() const override { return true; }
  void SetParam(const GuideArgs&) override {}
  void Start(TriggerListener listener) override { listener(true, *this); }
  void Stop() override {}
};

// Ready once its event has arrived, for the rest of the run.
class EventTrigger : public Object, public ITrigger {
 public:
  bool isReady() const override { return m_IsReady; }
  void SetParam(const GuideArgs& param) override;
  void Start(TriggerListener listener) override;
  void Stop() override;

 private:
  void OnEvent();

  std::string m_TypeName, m_EnumName;
  bool m_IsReady = false;
  int m_EventID = -1;
  TriggerListener m_Listener;
};

// Ready while the named panel is the top one, the guide's own hand and mask aside.
class TopPanelTrigger : public Object, public ITrigger {
 public:
  bool isReady() const override;
  void SetParam(const GuideArgs& param) override;
  void Start(TriggerListener listener) override;
  void Stop() override;

 private:
  void OnPanelUpdate();

  int m_UIID = -1;
  TriggerListener m_Listener;
};

// Ready while its finder finds a node (or, for the invisible one, while it finds none).
class UINodeVisibleTrigger : public Object, public ITrigger {
 public:
  bool isReady() const override;
  void SetParam(const GuideArgs& param) override;
  void Start(TriggerListener listener) override;
  void Stop() override;

 protected:
  virtual bool WantsFound() const { return true; }

 private:
  void Report();

  std::shared_ptr<IUINodeFinder> m_Finder;
  TriggerListener m_Listener;
};

class UINodeInvisibleTrigger : public UINodeVisibleTrigger {
 protected:
  bool WantsFound() const override { return false; }
};

// A node below an open panel, by the panel's registered name and a path of children ("Frame/BtnClose").
class UINodeFinder : public IUINodeFinder {
 public:
  void SetParam(const GuideArgs& param) override;
  Node* FindNode(bool search) override;
  std::string ToString() const;

 private:
  std::string m_TargetPanel;
  std::optional<std::string> m_TargetUINode;
  Ref<Node> m_Result;
};

}  // namespace Tovane
