/*
 * Runs the driver's text commands against a small screen of buttons, a field and labels, and
 * checks the replies, the clicks that arrive and the game time that passes. SetUp launches the
 * game, lays the screen over it and makes the buttons report to m_Clicked, which the tests compare
 * with the taps they sent. Commands that should work go through Do, refused ones through Try or
 * ErrorOf.
 */
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Button.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The commands that need no game, on a screen of their own that lies over the game's.
class DriverTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    // Row*2 makes Row1 and Row2, and the later Row2 line only moves the second of them.
    m_Screen = &Build(R"(
Screen layer=30
  +Camera layers=[30] depth=99
  Canvas
    +Canvas camera=Screen
    +CanvasScaler
    Form anchor=stretch
      +Canvas
      +Raycaster
      +Image color=#0000ff
      Row*2 size=600,100
        BtnPlay size=100,100
          +Button
      Row2 at=0,200
      Field at=-300,-200 size=300,60
        +InputField
        Label anchor=stretch
          +Text
      Cramped at=300,-200 size=20,10
        +Text text="Too long"
      Cover anchor=stretch active=false
        +Image)");
    for (Button* button : m_Screen->GetAllInChildren<Button>()) {
      // The row's name is read at the click, not here, so a renamed row reports its new name.
      button->onClick.Add({button, [this, button] { m_Clicked.push_back(button->GetNode().Parent()->Name()); }});
    }
    Do("wait 0.1");
  }

  std::string ErrorOf(std::string_view command) { return Try(command)["error"].ToString(); }

  Ref<Node> m_Screen;
  std::vector<std::string> m_Clicked;
};

TEST_F(DriverTest, ButtonsAreListedUnderNamesAndPlacesThatReachThem) {
  EXPECT_THAT(Buttons(), ElementsAre("Form/Row1/BtnPlay", "Form/Row2/BtnPlay", "Form/Field"));
  // The screen is 1334 by 750 and y counts down from the top: Row2 lies 200 above the middle, so
  // 375 - 200 = 175.
  EXPECT_EQ(Do("buttons")["buttons"].AsList().at(1)["y"], 175);
  Do({"tap Form/Row2/BtnPlay", "click 667 175", "press Form/BtnPlay", "release Form/BtnPlay"});

  // With both rows named Row1 the path no longer tells the buttons apart, so the second is listed
  // with #2.
  m_Screen->FindBelow("Row2")->SetName("Row1");
  Do("tap " + Buttons().at(1));
  EXPECT_THAT(m_Clicked, ElementsAre("Row2", "Row2", "Row1", "Row1"));
  EXPECT_EQ(Buttons().at(1), "Form/BtnPlay#2");
}

TEST_F(DriverTest, WhatIsHiddenOrCoveredCannotBeTapped) {
  EXPECT_EQ(ErrorOf("tap Form/Cover"), "Form/Cover is not shown");
  // Cover is the last child of Form and fills it, so once active its image lies in front of both
  // rows.
  m_Screen->FindBelow("Cover")->SetActive(true);
  EXPECT_EQ(ErrorOf("tap Form/BtnPlay"), "Form/BtnPlay is covered by Form/Cover");
  EXPECT_THAT(m_Clicked, testing::IsEmpty());
}

TEST_F(DriverTest, TypingTextsAndShots) {
  EXPECT_THAT(ErrorOf("type early"), HasSubstr("focus"));
  // Only the first space after a command separates, so the typed text keeps its leading blank and
  // the file name its inner one.
  Do({"tap Form/Field", "type  two 蛇s", "key backspace", "shot " + (Scratch() / "a shot.png").string()});
  EXPECT_EQ(TextOf("Form/Field"), " two 蛇");
  EXPECT_EQ(Do("texts")["texts"].AsList().back(),
            ValueMap({{"name", "Form/Cramped"}, {"text", "Too long"}, {"overflows", true}, {"missingGlyphs", 0}}));
  // The last pixel at the bottom right shows the blue of Form, so the shot covers the whole
  // screen.
  EXPECT_EQ(Bitmap::FromPng(*Files::Read(Scratch() / "a shot.png")).At(1333, 749), (Color32{0, 0, 255}));
}

TEST_F(DriverTest, ABadCommandIsRefusedAndNoTimePasses) {
  const Value before = State()["time"];
  for (const char* command : {"", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "key nothing", "click 1", "tap",
                              "tap Form/BtnPlay#0", "network maybe", "shot /no/such/folder/x.png"}) {
    EXPECT_EQ(Try(command)["ok"], false) << command;
    EXPECT_NE(ErrorOf(command), "") << command;
  }
  // Compared after the whole list, so a single refused wait that let time pass would show.
  EXPECT_EQ(State()["time"], before);
}

}  // namespace
}  // namespace Brindlecote::Game
