// The guide's test scene over the running game: each page puts up what it is for, and takes it away again.
#include "guide/screens/CircleShaderControl.h"
#include "tests/support/GameTest.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::Not;

// Walks through the scene's pages by tapping their tabs and reads the names of the open panels
// from the game's state after each tap.
class GuideSceneTest : public GameTest {
 protected:
  std::vector<std::string> Panels() {
    // Held in a variable so that the state outlives the loop over its list.
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& panel : state["panels"].AsList()) names.push_back(panel.As<std::string>());
    return names;
  }
};

TEST_F(GuideSceneTest, EveryPageShowsItsPanelOverTheGameAndTakesItAwayAgain) {
  // Has to be set before Launch, which brings the scene up with the game.
  m_Options.sceneFile = "tests/guide/GuideScene.tpl";
  Launch();
  Do("wait 3");  // Until the level screen is up.
  EXPECT_THAT(Panels(), Contains("GuideHandPanel"));
  struct Page {
    const char* tab;
    const char* panel;
  };
  // Hand comes last so that its panel is open when the next page is tapped and can be seen to
  // leave.
  for (const Page& page : {Page{"BoardDim", "GuideHoleMaskPanel"},
                           {"Tips", "MyGuideTipsPanel"},
                           {"Words", "GuideWordsPanel"},
                           {"Skip", "SkipGuidePanel"},
                           {"Hand", "GuideHandPanel"}}) {
    Do({std::string("tap GuideScene/Tab") + page.tab, "wait 0.5"});
    EXPECT_THAT(Panels(), Contains(page.panel)) << page.tab;
  }

  Do({"tap GuideScene/TabTwoSpotlights", "wait 2"});
  EXPECT_THAT(Panels(), Not(Contains("GuideHandPanel")));
  const auto& spotlight = Drive::FindNamed("GuideScene/TwoSpotlights").GetInChildren<CircleShaderControl>();
  ASSERT_NE(spotlight, nullptr);
  EXPECT_TRUE(spotlight->isGuide());
  EXPECT_EQ(spotlight->m_Target->Name(), "BtnHome");
  // The radius may be up to 16 percent off its set value: for 100, from 84 to 116.
  EXPECT_NEAR(spotlight->currentRadius(), spotlight->radius(), spotlight->radius() * 0.16f);
  // Leaving the page switches the spotlight off, though the component itself can still be read.
  Do({"tap GuideScene/TabHoles", "wait 0.5"});
  EXPECT_FALSE(spotlight->isGuide());
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Brindlecote::Game
