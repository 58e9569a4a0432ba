/*
 * Presses, holds and taps buttons and checks their scale, their sound and the order of their
 * events. Callbacks append letters to m_Notes, so one string shows which of them came, how often
 * and in what order.
 */
#include "platform/audio/AudioSource.h"
#include "tests/ui/UITest.h"
#include "ui/buttons/HoldButtons.h"
#include "ui/buttons/SoundButton.h"

namespace Tovane {
namespace {

class ButtonsTest : public UITest {
 protected:
  Action Note(char letter) {
    return {kNoOwner, [this, letter] { m_Notes += letter; }};
  }

  PressAndHoldButton& MakeHoldButton() {
    auto& button = Show("Hold size=100,100\n  +Image\n  +PressAndHoldButton").Require<PressAndHoldButton>();
    button.onHoldEnough.Add({kNoOwner, Note('h')});
    button.onPointerUp.Add(Note('u'));
    button.onClick.Add({kNoOwner, Note('c')});
    return button;
  }

  void Hold(double seconds) {
    Headless::Press(kScreenCenter);
    Wait(seconds);
    LetGo();
  }

  std::string m_Notes;
};

TEST_F(ButtonsTest, APressShrinksOnlyAButtonThatCanBeUsed) {
  // The shrink multiplies the node's own scale: 2 * 0.95 = 1.9.
  Node& node = Show("Btn : UI/Pieces/Button scale=2\n  +PopBtn clickDownScale=0.95");
  for (const auto& [usable, pressedScale] : {std::pair{true, 1.9f}, {false, 2.0f}}) {
    node.Require<Button>().SetInteractable(usable);
    Headless::Press(kScreenCenter);
    Wait(0.1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, pressedScale);
    LetGo();
    Wait(0.1);
    EXPECT_EQ(node.LocalScale().x, 2);
  }
}

TEST_F(ButtonsTest, WhichClicksMakeASound) {
  const auto sounds = [this](const std::string& behaviours) {
    // Lets the sound of the tap before die away, so that what plays now comes from this one.
    Wait(2);
    Tap(Show("Btn size=100,100\n" + behaviours));
    Step(2);
    return std::ranges::any_of(Scene::Current().Root().GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
  };
  EXPECT_TRUE(sounds("  +SoundButton clickSound=btn_sound_normal"));
  EXPECT_FALSE(sounds("  +SoundButton clickSound=btn_sound_normal interactable=false"));
  EXPECT_FALSE(sounds("  +SoundButton"));
  // The default and the switch below are static and hold for the buttons made after them, so the
  // order of these checks matters.
  SoundButton::SetDefaultClickSound("btn_sound_normal");
  EXPECT_TRUE(sounds("  +SoundButton"));
  EXPECT_FALSE(sounds("  +SoundButton useDefaultSound=false"));
  // The switch silences SoundButton but not ButtonSoundCompo.
  SoundButton::SetEnableSoundButton(false);
  EXPECT_FALSE(sounds("  +SoundButton"));
  EXPECT_TRUE(sounds("  +Button\n  +ButtonSoundCompo"));
}

TEST_F(ButtonsTest, OnlyALongPressFiresTheHoldAndItsReleaseStillClicks) {
  MakeHoldButton();
  Hold(0.3);
  Hold(1);
  // The short hold gives 'u' and 'c'; the long one has 'h' before the same two.
  EXPECT_EQ(m_Notes, "uchuc");
}

TEST_F(ButtonsTest, AHoldButtonThatIsDisabledWhilePressedLetsGo) {
  PressAndHoldButton& button = MakeHoldButton();
  Headless::Press(kScreenCenter);
  button.interactable = false;
  Wait(1);
  // The button is back at full size before the press ends, and the hold time has passed without an
  // 'h'.
  EXPECT_EQ(button.GetNode().LocalScale().x, 1);
  LetGo();
  EXPECT_EQ(m_Notes, "");
}

TEST_F(ButtonsTest, AHeldButtonRepeatsFasterAndStartsOverAtTheNextPress) {
  Show("Btn : UI/Pieces/Button\n  +ButtonClickStay").Require<ButtonClickStay>().clickAction = Note('x');
  Hold(1.2);
  Wait(1);
  EXPECT_EQ(m_Notes, "xxx");
  // The wait after the release added nothing, and this hold begins at the slow pace again, with
  // one call in 0.6 seconds.
  Hold(0.6);
  EXPECT_EQ(m_Notes, "xxxx");
}

}  // namespace
}  // namespace Tovane
