/*
 * Edits a line of UTF-8 text by code points, with a caret and a selection that is all or nothing.
 * Focus claims the keyboard; OnFrame then applies the edits that Input gathered and redraws the
 * caret until EndEdit gives the keyboard up. Typing and deleting pass through Replace to SetText,
 * which refreshes the label and tells the listeners. The caret index is set through MoveCaret,
 * which keeps it between 0 and the length and drops the selection.
 */
#include "platform/widgets/InputField.h"

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HitTest.h"

namespace Tovane {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kSmallestFont = 6;  // The line never scrolls: all of it stays in sight.
constexpr double kBlinkSeconds = 0.53;
constexpr Color kSelectionColor{0.25f, 0.6f, 1, 0.35f};

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Pasted text may hold line breaks, tabs and malformed bytes.
bool IsPrintable(char32_t c) {
  const bool isControl = c < 0x20 || (c >= 0x7f && c < 0xa0);
  // The first two are the Unicode line and paragraph separators; the last is the replacement
  // character that stands for undecodable bytes.
  return !isControl && c != U'\u2028' && c != U'\u2029' && c != U'\ufffd';
}

}  // namespace

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(m_Text, m_MaxLength, m_DigitsOnly, m_Label);
  OPTIONAL_FIELDS(m_Placeholder, m_Caret);
}

void InputField::OnWake() {
  if (!m_Caret) m_Caret = &Node::Create("Caret", &m_Label->GetNode()).Add<Image>();
  m_Label->SetWrap(false);
  m_Label->SetMinFontSize(kSmallestFont);
  ShowText();
  ShowCaret();
}

void InputField::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  // The new text may be shorter, so the old index is clamped again before listeners run: caret 8
  // in a text of 5 becomes 5.
  MoveCaret(m_CaretIndex);
  ShowText();
  onValueChanged.CallGuarded(m_Text);
}

void InputField::Focus() {
  if (!TakesTaps() || m_Editing) return;
  Input::SetTextFocus(this);
  Changes::Set(*this, m_Editing, true);
  MoveCaret(Length());
}

void InputField::EndEdit() {
  // Several paths lead here, and disabling the field is one. The flag is cleared before the
  // callback, so an edit is reported once even if the listener ends it again.
  if (!m_Editing) return;
  Changes::Set(*this, m_Editing, false);
  // Another field may already have the keyboard, and it must keep it.
  if (Input::TextFocus() == this) Input::SetTextFocus(nullptr);
  ShowCaret();
  onEndEdit.CallGuarded(m_Text);
}

// While it is typed in, the caret is feedback enough.
void InputField::Affect(WidgetScope& scope) const {
  if (!m_Editing) Control::Affect(scope);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  // Focus puts the caret at the end, so it has to come before the press places it.
  Focus();
  // The layout counts from the centre of the label's box; ShowCaret adds that centre back.
  const Vec2 point = ScreenToLocal(m_Label->GetNode(), event.position) - m_Label->Box().Center();
  MoveCaret(m_Label->Lines()->IndexAt(point));
}

void InputField::OnFrame() {
  if (!m_Editing) return;
  if (Input::TextFocus() != this || !TakesTaps() || !HitTest::IsWithinReach(GetNode())) return EndEdit();
  // The edits are copied because callbacks run inside the loop. One of them may end the editing,
  // and the rest are then dropped.
  for (const TextEdit& edit : std::vector(Input::TextEdits())) {
    if (m_Editing) Apply(edit);
  }
  ShowCaret();
}

void InputField::Apply(const TextEdit& edit) {
  switch (edit.kind) {
    case TextEdit::Insert: return Insert(edit.text);
    // At the start this asks for -1 to 0, which Replace clamps to an empty range.
    case TextEdit::Backspace: return Replace(m_CaretIndex - 1, m_CaretIndex, {});
    case TextEdit::Delete: return Replace(m_CaretIndex, m_CaretIndex + 1, {});
    case TextEdit::Left: return MoveCaret(m_AllSelected ? 0 : m_CaretIndex - 1);
    case TextEdit::Right: return MoveCaret(m_AllSelected ? Length() : m_CaretIndex + 1);
    case TextEdit::Home: return MoveCaret(0);
    case TextEdit::End: return MoveCaret(Length());
    case TextEdit::Cancel: return EndEdit();
    case TextEdit::Submit: EndEdit(); return onSubmit.CallGuarded(m_Text);
    case TextEdit::SelectAll: m_AllSelected = !m_Text.empty(); return;
    case TextEdit::Copy:
    case TextEdit::Cut:
      if (!m_AllSelected) return;
      Input::SetClipboard(m_Text);
      if (edit.kind == TextEdit::Cut) Replace(0, Length(), {});
  }
}

void InputField::Insert(std::string_view typed) {
  std::u32string accepted = DecodeUtf8(typed);
  // Unwanted characters go first, so they use up no room. With a limit of 40 and 38 characters
  // present, a paste of 5 good ones keeps 2.
  std::erase_if(accepted, std::not_fn(m_DigitsOnly ? IsDigit : IsPrintable));
  const int room = m_MaxLength - (m_AllSelected ? 0 : Length());
  if (!accepted.empty() && room > 0) Replace(m_CaretIndex, m_CaretIndex, accepted.substr(0, room));
}

// A selection takes the place of the range.
void InputField::Replace(int from, int to, std::u32string_view with) {
  // The selection is read here and in the next line, before SetText clears it.
  from = m_AllSelected ? 0 : std::max(from, 0);
  if (m_AllSelected) to = Length();
  SetText(EncodeUtf8(DecodeUtf8(m_Text).replace(from, to - from, with)));
  // A listener may have changed the text meanwhile, and MoveCaret clamps to whatever length it now
  // has.
  MoveCaret(from + static_cast<int>(with.size()));
}

void InputField::MoveCaret(int index) {
  m_CaretIndex = std::clamp(index, 0, Length());
  m_AllSelected = false;
  // Restarting the blink keeps the caret visible while it moves.
  m_CaretMovedAt = Clock::RealTime();
}

int InputField::Length() const { return static_cast<int>(DecodeUtf8(m_Text).size()); }

void InputField::ShowText() {
  m_Label->SetText(m_Text);
  if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
}

// One image serves as the caret and as the mark over a selection.
void InputField::ShowCaret() {
  // The cycle lasts 1.06 seconds: lit for the first 0.53, dark for the rest.
  const bool blinkedOff = std::fmod(Clock::RealTime() - m_CaretMovedAt, 2 * kBlinkSeconds) >= kBlinkSeconds;
  m_Caret->SetEnabled(m_Editing && (m_AllSelected || !blinkedOff));
  if (!m_Caret->Enabled()) return;

  const TextLayout& lines = *m_Label->Lines();
  const Rect start = lines.CaretAt(m_AllSelected ? 0 : m_CaretIndex);
  const Rect end = m_AllSelected ? lines.CaretAt(Length()) : start;
  m_Caret->SetColor(m_AllSelected ? kSelectionColor : m_Label->GetColor());
  // Without a selection both ends coincide and the width is that of the caret. A selection 100
  // wide gives 102, centred between its ends.
  m_Caret->GetNode().SetSizeDelta({std::abs(end.x - start.x) + kCaretWidth, start.height});
  m_Caret->GetNode().SetLocalPosition(m_Label->Box().Center() + (start.Center() + end.Center()) / 2);
}

}  // namespace Tovane
