/*
 * Ties a panel's life to the show and hide animations of the UIElement on its node. Opening hides
 * that element and shows it again, and its four signals lead to the panel's hooks, which log and
 * run the one-time listeners. Named elements inside the panel are switched separately, with a
 * completion call kept for each name and direction.
 */
#include "ui/panels/AbstractAnimPanel.h"

#include "core/log/Log.h"

namespace Tovane {

UIElement& AbstractAnimPanel::OwnElement() {
  UIElement& element = GetNode().GetOrAdd<UIElement>();
  element.SetElementName(uiName());
  element.onInAnimationsStart.Add({this, &AbstractAnimPanel::OnPanelShowBegin});
  element.onInAnimationsFinish.Add({this, &AbstractAnimPanel::OnPanelShowComplete});
  element.onOutAnimationsStart.Add({this, &AbstractAnimPanel::OnPanelHideBegin});
  element.onOutAnimationsFinish.Add({this, &AbstractAnimPanel::OnPanelHideComplete});
  return element;
}

void AbstractAnimPanel::OnUIInit() {
  // Comes first, so that the panel's own element exists when the elements are gathered.
  OwnElement();
  for (UIElement* element : GetNode().GetAllInChildren<UIElement>()) element->StartHidden();
}

// A cached panel may have been closed while it was shown, or half hidden.
void AbstractAnimPanel::OnOpen() {
  UIElement& element = OwnElement();
  element.StartHidden();
  element.Show();
}

void AbstractAnimPanel::HideSelfWithAnim() { OwnElement().Hide(); }

bool AbstractAnimPanel::IsHiding() const {
  // Only looks: a query does not add an element as OwnElement does.
  const UIElement* element = GetNode().Get<UIElement>();
  return element && element->IsHiding();
}

void AbstractAnimPanel::FinishLeaving() {
  if (IsHiding()) OwnElement().FinishAnimation();
}

void AbstractAnimPanel::Announce(std::string_view what, Action& listener) {
  Log::i("{0}{1}", uiName(), what);
  // The slot is emptied before the listener runs, so a listener may set its successor there.
  std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, Action callOnComplete) {
  SwitchSubElements(elementName, true, std::move(callOnComplete));
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, Action callOnComplete) {
  SwitchSubElements(elementName, false, std::move(callOnComplete));
}

void AbstractAnimPanel::SwitchSubElements(const std::string& name, bool show, Action callOnComplete) {
  // That name belongs to the panel's own element, which OnOpen and HideSelfWithAnim drive.
  if (name == uiName()) return;
  for (UIElement* element : GetNode().GetAllInChildren<UIElement>()) {
    // If every match is already in the wanted state, nothing is animated and callOnComplete is not
    // run.
    if (element->ElementName() != name || element->IsVisible() == show) continue;
    Signal<>& finished = show ? element->onInAnimationsFinish : element->onOutAnimationsFinish;
    // Stores the new call and takes the previous one off the signal, so that it does not run as
    // well.
    finished.Remove(std::exchange((show ? m_ShowSubElementCalls : m_HideSubElementCalls)[name], callOnComplete));
    finished.Add(callOnComplete);
    show ? UIElement::ShowAll(name) : UIElement::HideAll(name);
  }
}

void SelfClosingPanel::OnPanelHideComplete() {
  // The base goes first, so the hide listener runs before the close is requested.
  AbstractAnimPanel::OnPanelHideComplete();
  CloseSelfPanel();
}

}  // namespace Tovane
