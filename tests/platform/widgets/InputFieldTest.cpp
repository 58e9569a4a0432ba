/*
 * Checks the editing of a text field and who receives the keyboard meanwhile. ShowFocused builds a
 * field and taps it, edits are posted to the input queue and handled by the next step, and the
 * tests then read the field, its label or the clipboard. The last test ends an edit in every way
 * listed and asks through GameSeesKeys whether key presses reach the game again.
 */
#include "platform/widgets/InputField.h"

#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "tests/support/InterfaceTest.h"

namespace Tovane {
namespace {

class InputFieldTest : public InterfaceTest {
 protected:
  InputField& ShowFocused(const std::string& settings = "") {
    // Removes the field of the previous case, so that one field at a time can hold the focus.
    if (m_Canvas) m_Canvas->DestroyChildren();
    Node& node = Show("Field size=400,60\n  +Canvas\n  +Raycaster\n  +InputField " + settings + R"(
  Placeholder
  Label anchor=stretch
    +Text align=Left
)");
    Tap(node);
    return node.Require<InputField>();
  }

  void Edit(const std::vector<TextEdit>& edits) {
    // All edits are posted before a single step, so a case also shows that edits arriving in one
    // frame are applied in order.
    for (const TextEdit& edit : edits) Input::PostTextEdit(edit);
    Step();
  }

  static TextEdit Type(std::string text) { return {TextEdit::Insert, std::move(text)}; }

  bool GameSeesKeys() {
    Input::PostKey(Key::W, true);
    Step();
    const bool seen = Input::KeyDown(Key::W);
    // Released again, so that the key is not still down at the next question.
    Input::PostKey(Key::W, false);
    Step();
    return seen;
  }
};

TEST_F(InputFieldTest, EditsWorkOnCharactersWithinTheFieldsRules) {
  using enum TextEdit::Kind;
  // Each case runs on a focused field with the caret at the end. In the first, Left and Backspace
  // remove "ü" as one character although it takes two bytes. A maximum length counts characters
  // too, and typing over a selection frees its room first. The refused "x" in the field for digits
  // leaves the selected "42" in place, and what is typed after Submit is ignored.
  const std::tuple<std::string, std::vector<TextEdit>, std::string> cases[] = {
      {"", {Type("aü蛇"), {Left}, {Backspace}, Type("я")}, "aя蛇"},
      {"text=ab", {{Delete}, {Home}, {Backspace}, {Left}, {Delete}, {End}, {Right}, Type("c")}, "bc"},
      {"", {Type("one\r\ntwo\t\xff")}, "onetwo"},
      {"maxLength=3", {Type("へびさん"), {Home}, Type("x")}, "へびさ"},
      {"maxLength=3 text=abc", {{SelectAll}, Type("wxyz")}, "wxy"},
      {"digitsOnly=true", {Type("#4 2a"), {SelectAll}, Type("x")}, "42"},
      {"text=abc", {{SelectAll}, {Backspace}}, ""},
      {"text=abc", {{Submit}, Type("late")}, "abc"},
  };
  for (const auto& [settings, edits, result] : cases) {
    InputField& field = ShowFocused(settings);
    Edit(edits);
    EXPECT_EQ(field.GetText(), result);
    EXPECT_EQ(field.GetNode().GetInChildren<Text>()->GetText(), result);
    EXPECT_EQ(field.GetNode().Find("Placeholder")->IsActive(), result.empty());
  }
}

TEST_F(InputFieldTest, APressPlacesTheCaretAndACutFillsTheClipboard) {
  InputField& field = ShowFocused("text=snake");
  // One unit inside the left edge of a field 400 wide, so the caret goes before the first letter
  // and "a " lands in front of "snake".
  Headless::Click(kScreenCenter - Vec2(199, 0));
  Edit({Type("a "), {TextEdit::SelectAll}, {TextEdit::Cut}});
  EXPECT_EQ(Input::Clipboard(), "a snake");
  EXPECT_EQ(field.GetText(), "");
}

TEST_F(InputFieldTest, TheGameGetsTheKeysBackHoweverTheEditEnds) {
  const std::pair<const char*, std::function<void(Node&)>> endings[] = {
      {"return", [&](Node&) { Edit({{TextEdit::Submit}}); }},
      {"escape", [&](Node&) { Edit({{TextEdit::Cancel}}); }},
      {"a press elsewhere",
       [&](Node&) {
         Headless::Click({5, 5});
       }},
      {"destroyed", [](Node& node) { node.Destroy(); }},
      {"put on a hidden layer", [](Node& node) { node.SetLayer(10); }},
      {"blocked", [](Node& node) { node.Require<Raycaster>().SetEnabled(false); }},
      {"switched off", [](Node& node) { node.Require<InputField>().SetInteractable(false); }},
  };
  for (const auto& [how, end] : endings) {
    InputField& field = ShowFocused();
    int ended = 0;
    field.onEndEdit.Add({kNoOwner, [&] { ++ended; }});
    // Shows first that the field does hold the keys; otherwise the check after the ending would
    // prove nothing.
    EXPECT_FALSE(GameSeesKeys()) << how;
    // The field may be destroyed by this call, so its reference must not be used after it.
    end(field.GetNode());
    Step();
    EXPECT_TRUE(GameSeesKeys()) << how;
    EXPECT_EQ(ended, 1) << how;
  }
}

}  // namespace
}  // namespace Tovane
