#include "platform/input/Input.h"

#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

class InputTest : public EngineTest {
 protected:
  // How often the game sees the key go down, when all these presses come within one frame.
  int DownsOf(Key seen, std::initializer_list<Key> struck) {
    for (const Key key : struck) {
      for (const bool down : {true, true, false}) Input::PostKey(key, down);  // It repeats once.
    }
    int downs = 0;
    for (int frame = 0; frame < 10; ++frame) {
      Step();
      downs += Input::KeyDown(seen);
    }
    EXPECT_FALSE(Input::KeyHeld(seen));
    return downs;
  }
};

TEST_F(InputTest, NoQuickPressIsLostAndTheCursorKeysAreWASD) {
  EXPECT_EQ(DownsOf(Key::D, {Key::D, Key::Right, Key::Left, Key::D}), 3);
}

TEST_F(InputTest, DeveloperKeysNeedTheirSwitch) {
  for (const bool allowed : {false, true}) {
    Input::AllowDeveloperKeys(allowed);
    for (const Key key : {Key::E, Key::Q, *ParseKey("7")}) EXPECT_EQ(DownsOf(key, {key}), allowed);
  }
}

TEST_F(InputTest, ATextFieldKeepsTheKeysUntilItIsGone) {
  auto field = std::make_unique<Object>();
  Input::SetTextFocus(field.get());
  EXPECT_EQ(DownsOf(Key::A, {Key::A, Key::Left}), 0);

  // The Escape that ends the editing does not close the screen as well, even when it repeats.
  Input::PostKey(Key::Escape, true);
  Step();
  EXPECT_EQ(Input::TextEdits().at(0).kind, TextEdit::Cancel);
  field.reset();
  EXPECT_FALSE(Input::KeyDown(Key::Escape));
  EXPECT_EQ(DownsOf(Key::Escape, {Key::Escape}), 0);
  EXPECT_EQ(DownsOf(Key::Escape, {Key::Escape}), 1);
}

TEST_F(InputTest, AClickWithinOneFrameIsSeenWhereItHappened) {
  Input::PostPointerMove({10, 10});
  Input::PostPointerButton(true);
  Input::PostPointerButton(false);
  Input::PostPointerMove({500, 500});
  for (const auto isSeen : {Input::PointerDown, Input::PointerUp}) {
    Step();
    EXPECT_TRUE(isSeen());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  }
  Step();
  EXPECT_EQ(Input::PointerPosition(), Vec2(500, 500));
}

}  // namespace
}  // namespace Tovane
