// Screens that come and go with an animation: the UIElement on the panel's node.
#pragma once

#include "platform/widgets/UIElement.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class AbstractAnimPanel : public AbstractPanel {
 public:
  // From now on the panel's controls take no input, and OnPanelHideComplete is sure to follow, once.
  void HideSelfWithAnim();
  bool IsHiding() const;

  // The elements of that name inside the panel. `callOnComplete` replaces that of an earlier call.
  void ShowSubElements(const std::string& elementName, Action callOnComplete = {});
  void HideSubElements(const std::string& elementName, Action callOnComplete = {});

  void FinishLeaving() override;

 protected:
  // Call these two from their overrides.
  void OnUIInit() override;
  void OnOpen() override;

  virtual void OnPanelShowBegin() { Announce(" show in", m_OnShowBeginListener); }
  virtual void OnPanelShowComplete() { Announce(" end in", m_OnShowCompletedListener); }
  virtual void OnPanelHideBegin() { Announce(" show out", m_OnHideBeginListener); }
  virtual void OnPanelHideComplete() { Announce(" end out", m_OnHideCompletedListener); }

  // Each runs once and is then forgotten.
  Action m_OnShowBeginListener, m_OnHideBeginListener, m_OnShowCompletedListener, m_OnHideCompletedListener;

 private:
  UIElement& OwnElement();
  void Announce(std::string_view what, Action& listener);
  void SwitchSubElements(const std::string& name, bool show, Action callOnComplete);

  std::map<std::string, Action> m_ShowSubElementCalls, m_HideSubElementCalls;
};

// What most screens are: HideSelfWithAnim plays the hide animation and then closes the screen.
class SelfClosingPanel : public AbstractAnimPanel {
 protected:
  void OnPanelHideComplete() override;
};

}  // namespace Tovane
