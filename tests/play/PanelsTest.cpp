/*
 * Opens a message box directly through its singleton, then reads and answers it only through the
 * driver's commands and the reported state. The callback thus has to be reached by way of the
 * button that a tester would tap.
 */
#include "tests/support/GameTest.h"
#include "ui/dialogs/MsgBox.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::Not;
using PanelsTest = GameTest;

TEST_F(PanelsTest, TheDriverSeesAMessageBoxAndAnswersIt) {
  Launch();
  Do("wait 5");
  bool agreed = false;
  MsgBox::S().Show("Title", "Sure?", true, MsgBoxUIStyle::Default, {kNoOwner, [&] { agreed = true; }});
  Do("wait 0.1");
  EXPECT_THAT(State()["panels"].AsList(), Contains("MsgBoxPanel"));
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("MsgBoxPanel/OkButton", "MsgBoxPanel/CancelButton"));
  EXPECT_EQ(TextOf("MsgBoxPanel/Context"), "Sure?");

  Do("tap MsgBoxPanel/OkButton");
  EXPECT_TRUE(agreed);
  EXPECT_THAT(State()["panels"].AsList(), Not(Contains("MsgBoxPanel")));
  // The button went with its panel, so this tap has to be refused; Try returns the reply, whose ok
  // field tells it.
  EXPECT_EQ(Try("tap MsgBoxPanel/OkButton")["ok"], false);
}

}  // namespace
}  // namespace Brindlecote::Game
