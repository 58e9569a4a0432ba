/*
 * Opens the message box panel and fills it from a content record, whether that came from the
 * builder or from the direct call. The panel keeps the two listeners until it is answered or
 * closed. A later call refills the same panel, replacing texts, listeners and style.
 */
#include "ui/dialogs/MsgBox.h"

#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

// The panel exists as soon as the call returns. Filling it then, and not in a callback, keeps several calls in order.
void OpenBox(const MsgBoxContent& content) {
  UIMgr::S().OpenTopPanel(EngineUI::MsgBoxPanel);
  if (auto* panel = UIMgr::S().FindPanel<MsgBoxPanel>(EngineUI::MsgBoxPanel)) panel->Present(content);
}

}  // namespace

void MsgBox::MsgBoxBuilder::Show() {
  OpenBox(m_Content);
  // The content has already been handed to the panel, so clearing the builder does not affect the
  // open box.
  if (m_AutoReset) Reset();
}

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Action okCallback,
                  Action cancelCallback, std::string okTitle, std::string cancelTitle) {
  OpenBox({std::move(title), std::move(context), modal, style, std::move(okCallback), std::move(cancelCallback),
           std::move(okTitle), std::move(cancelTitle)});
}

void MsgBoxPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Title, m_Context, m_OkButton, m_CancelButton, m_CenterButton);
  FIELDS(m_OkButtonText, m_CancelButtonText, m_CenterButtonText);
}

void MsgBoxPanel::OnUIInit() {
  Bind(m_OkButton, [this] { Answer(m_OkListener); });
  // The single centre button is an OK button: it shares the listener and, in Present, the label.
  Bind(m_CenterButton, [this] { Answer(m_OkListener); });
  Bind(m_CancelButton, [this] { Answer(m_CancelListener); });
}

// Taken by value, so the running callback survives if it causes the stored listeners to be
// replaced or cleared.
void MsgBoxPanel::Answer(Action listener) {
  listener();
  CloseSelfPanel();
}

void MsgBoxPanel::Present(const MsgBoxContent& content) {
  SetUIStyle(content.uiStyle);
  m_Title->SetText(content.title);
  m_Context->SetText(content.context);
  m_OkListener = content.okListener;
  m_CancelListener = content.cancelListener;
  m_OkButtonText->SetText(content.okButtonTitle.empty() ? "OK" : content.okButtonTitle);
  m_CenterButtonText->SetText(m_OkButtonText->GetText());
  m_CancelButtonText->SetText(content.cancelButtonTitle.empty() ? "Cancel" : content.cancelButtonTitle);
  SetHideMask(content.isModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void MsgBoxPanel::SetUIStyle(MsgBoxUIStyle style) {
  // Nodes are switched only when the style differs from the last one applied. The member holds the
  // new style from here on, which the checks below rely on.
  if (std::exchange(m_UIStyle, style) == style) return;
  const bool twoButtons = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
  m_Title->GetNode().SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
  m_Context->GetNode().SetActive(CheckEnable(MsgBoxUIStyle::ShowContext));
  m_OkButton->GetNode().SetActive(twoButtons);
  m_CancelButton->GetNode().SetActive(twoButtons);
  // Two buttons win if both flags are set.
  m_CenterButton->GetNode().SetActive(!twoButtons && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

}  // namespace Tovane
