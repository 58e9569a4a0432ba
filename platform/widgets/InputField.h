// One line of text that the player edits. A press gives it the keyboard, which the game then does not see; Return,
// Escape, a press elsewhere, or being hidden or blocked gives it back.
#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tovane {

struct TextEdit;

class InputField : public Control {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;  // However the edit ended.
  Signal<const std::string&> onSubmit;   // By Return, after onEndEdit.

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override { EndEdit(); }

  const std::string& GetText() const { return m_Text; }
  // The length limit and the digits-only rule bind the player, not this.
  void SetText(std::string text);

  bool IsFocused() const { return m_Editing; }
  void Focus();
  void EndEdit();

  void Affect(WidgetScope& scope) const override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Apply(const TextEdit& edit);
  void Insert(std::string_view typed);
  void Replace(int from, int to, std::u32string_view with);
  void MoveCaret(int index);
  int Length() const;
  void ShowText();
  void ShowCaret();

  std::string m_Text;
  int m_MaxLength = 40;  // In characters.
  bool m_DigitsOnly = false;
  Ref<Text> m_Label;
  Ref<Node> m_Placeholder;

  Ref<Image> m_Caret;
  bool m_Editing = false;
  bool m_AllSelected = false;
  int m_CaretIndex = 0;
  double m_CaretMovedAt = 0;
};

}  // namespace Tovane
