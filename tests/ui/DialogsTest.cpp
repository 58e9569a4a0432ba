/*
 * Drives toasts, message boxes and closing tips with simulated time and taps, and judges them by
 * what is on screen. Texts gives the visible words and Shown the open panels, so a case sends a
 * request, lets frames pass and compares. The order of the steps matters, because queued toasts,
 * open boxes and the age of a mask carry over from one step to the next.
 */
#include "platform/widgets/HitTest.h"
#include "tests/ui/UITest.h"
#include "ui/dialogs/FloatMessage.h"
#include "ui/dialogs/MsgBox.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public UITest {
 protected:
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Text* text : HitTest::ShownTexts()) {
      if (!text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
  }

  // Call this only while a box is open, because the panel that is found is dereferenced straight
  // away.
  void TapInBox(std::string_view name) { Tap(*UIMgr::S().FindPanel(EngineUI::MsgBoxPanel)->GetNode().FindBelow(name)); }
};

TEST_F(DialogsTest, ToastsSentBeforeThePanelWakesAllShowAndWaitingOnesComeNewestFirst) {
  Wait(1);
  for (const char* text : {"a", "b", "c"}) FloatMessage::S().ShowMsg(text);
  Wait(0.5);
  EXPECT_THAT(Texts(), ElementsAre("b", "a", "c"));
  Wait(2);
  EXPECT_THAT(Shown(), IsEmpty());

  for (const char* text : {"a", "b", "c"}) FloatMessage::S().ShowMsg(text);
  // Six frames are a tenth of a second at 60 a second, time enough for the first toast alone; c
  // then enters before b.
  Step(6);
  EXPECT_THAT(Texts(), ElementsAre("a"));
  Wait(0.5);
  EXPECT_THAT(Texts(), ElementsAre("a", "c", "b"));
}

TEST_F(DialogsTest, AToastLiesOverTheTopBandAndLetsTapsThrough) {
  FloatMessage::S().ShowMsg("Saved");
  UIMgr::S().OpenTopPanel(Define("Top"));
  Wait(0.2);
  EXPECT_THAT(Shown(), ElementsAre("Top", "FloatMessagePanel"));
  EXPECT_EQ(HitTest::NodeAt(HitTest::CenterOnScreen(HitTest::ShownTexts().back()->GetNode())), nullptr);
}

TEST_F(DialogsTest, OfTwoMessageBoxesInOneFrameTheSecondShowsWithItsListeners) {
  std::string answers;
  const auto answer = [&](char letter) { return Action(kNoOwner, [&answers, letter] { answers += letter; }); };
  // The button is moved away from the centre and would be a third tappable node if the box were
  // not modal.
  Open(Define("Behind")).Btn().SetAnchoredPosition({0, 320});
  MsgBox::S().Show("One", "first", false, MsgBoxUIStyle::Default, answer('a'), answer('b'));
  MsgBox::S().Show("Two", "second", true, MsgBoxUIStyle::Default, answer('c'), answer('d'), "Yes");
  Step();
  EXPECT_THAT(Texts(), ElementsAre("Two", "second", "Cancel", "Yes"));
  EXPECT_EQ(HitTest::TappableNodes().size(), 2u) << "it is modal";
  TapInBox("CancelButton");
  EXPECT_THAT(Shown(), ElementsAre("Behind"));

  auto builder =
      MsgBox::CreateBuilder().SetTitle("Three").SetUIStyle(MsgBoxUIStyle::S_Title_Ok).SetOkListener(answer('e'));
  for (int times = 0; times < 2; ++times) {
    builder.Show();
    Step();
    EXPECT_THAT(Texts(), ElementsAre("Three", "OK"));
    TapInBox("CenterButton");
  }
  // Cancel gives the d, and each showing of the reused builder gives one e; the replaced box's a
  // and b are never heard.
  EXPECT_EQ(answers, "dee");
}

TEST_F(DialogsTest, ATipClosesOnlyOnAWholeTapOutsideItWhileItIsOnTop) {
  constexpr Vec2 kOutside{50, 50};
  Open(Define("Tip", "  +PlainProbe\n  +TipsPanel"));
  Step();
  // Each drag has one end at the screen centre, so neither counts as a whole tap outside.
  Headless::Drag(kScreenCenter, kOutside);
  Headless::Drag(kOutside, kScreenCenter);
  PlainProbe& cover = Open(Define("Cover"));
  Headless::Click(kOutside);
  cover.CloseSelfPanel();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Tip"));
  Headless::Click(kOutside);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(DialogsTest, AClosingMaskWaitsASecondAndThenPlaysTheHideAnimation) {
  const auto& panel = Open<AnimatedProbe>(Define("Tip", "  +AnimatedProbe\n  +ClosePanelMask useAnimHide=true"));
  // The clicks come 0.6 and 1.2 seconds after opening, on either side of the one-second wait.
  for (const bool closes : {false, true}) {
    Wait(0.6);
    Headless::Click({50, 50});
    EXPECT_EQ(panel.IsHiding(), closes);
  }
}

}  // namespace
}  // namespace Tovane
