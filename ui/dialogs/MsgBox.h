// The message box: a title, a text and one or two buttons, in the top band.
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"
#include "platform/widgets/Text.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

// Flags, and their usual combinations.
enum class MsgBoxUIStyle {
  NONE = 0,
  ShowTitle = 1,
  ShowContext = 2,
  ShowOneButton = 4,
  // Takes precedence over ShowOneButton when a style has both.
  ShowTwoButton = 8,
  S_Title_Ok = ShowTitle | ShowOneButton,
  S_Context_OK = ShowContext | ShowOneButton,
  S_Title_Context_OK = ShowTitle | ShowContext | ShowOneButton,
  S_Title_YesNo = ShowTitle | ShowTwoButton,
  S_Context_YesNo = ShowContext | ShowTwoButton,
  // 1, 2 and 8 make 11: title, text, and the OK and cancel pair.
  Default = ShowTitle | ShowContext | ShowTwoButton,
};

// All that one box needs. MsgBox::Show fills it by position, so the order of the fields must match
// the order there.
struct MsgBoxContent {
  std::string title, context;
  bool isModal = false;  // The panels below take no input.
  // A builder starts from this value, whereas MsgBox::Show uses Default unless told otherwise.
  MsgBoxUIStyle uiStyle = MsgBoxUIStyle::NONE;
  Action okListener, cancelListener;
  std::string okButtonTitle, cancelButtonTitle;  // "OK" and "Cancel" when empty.
};

class MsgBox : public TSingleton<MsgBox> {
 public:
  // Gathers the content through chained setters; nothing reaches the panel until Show.
  class MsgBoxBuilder {
   public:
    // With autoReset, each Show is followed by Reset. Without it the values stay, and a second
    // Show presents them again.
    explicit MsgBoxBuilder(bool autoReset) : m_AutoReset(autoReset) {}

    MsgBoxBuilder& SetTitle(std::string title) { return Set(m_Content.title, std::move(title)); }
    MsgBoxBuilder& SetContext(std::string context) { return Set(m_Content.context, std::move(context)); }
    MsgBoxBuilder& SetModal(bool isModal) { return Set(m_Content.isModal, isModal); }
    MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return Set(m_Content.uiStyle, style); }
    MsgBoxBuilder& SetOkListener(Action listener) { return Set(m_Content.okListener, std::move(listener)); }
    MsgBoxBuilder& SetCancelListener(Action listener) { return Set(m_Content.cancelListener, std::move(listener)); }
    MsgBoxBuilder& SetOKButtonTitle(std::string title) { return Set(m_Content.okButtonTitle, std::move(title)); }
    MsgBoxBuilder& SetCancelButtonTitle(std::string title) {
      return Set(m_Content.cancelButtonTitle, std::move(title));
    }

    // Clears all but the style.
    void Reset() { m_Content = {.uiStyle = m_Content.uiStyle}; }

    // Takes the values as they are now. Of several calls, the box shows the last.
    void Show();

   private:
    // T is deduced from both arguments, so the value must have exactly the member's type; a string
    // literal would not compile here.
    template <class T>
    MsgBoxBuilder& Set(T& member, T value) {
      member = std::move(value);
      return *this;
    }

    MsgBoxContent m_Content;
    bool m_AutoReset;
  };

  // Returns a separate builder by value, so builders share no content.
  static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(false); }

  // Modal by default, unlike a builder, whose content starts as not modal.
  void Show(std::string title, std::string context, bool modal = true, MsgBoxUIStyle style = MsgBoxUIStyle::Default,
            Action okCallback = {}, Action cancelCallback = {}, std::string okTitle = "", std::string cancelTitle = "");
};

class MsgBoxPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  // Overwrites every text, both listeners and the mask, so nothing lingers from the box before.
  void Present(const MsgBoxContent& content);

  bool CheckEnable(MsgBoxUIStyle mask) const { return HasFlags(m_UIStyle, mask); }

 protected:
  void OnUIInit() override;
  // Lets go of whatever the callbacks captured once the box is closed.
  void OnClose() override { m_OkListener = m_CancelListener = nullptr; }

 private:
  void SetUIStyle(MsgBoxUIStyle style);
  void Answer(Action listener);

  Ref<Text> m_Title, m_Context;
  // The first two appear together; the centre one stands in for them when a single button is
  // wanted.
  Ref<Button> m_OkButton, m_CancelButton, m_CenterButton;
  Ref<Text> m_OkButtonText, m_CancelButtonText, m_CenterButtonText;
  Action m_OkListener, m_CancelListener;
  // The style last applied, which SetUIStyle compares with the next.
  MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Tovane
