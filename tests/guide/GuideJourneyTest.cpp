// The guide switched on, run through the driver as a player meets it: our own guide rows in the persistent folder lead
// from the level select to the shop, a guide that waits for that one opens the settings, and progress outlives a
// restart.
#include "guide/panels/GuidePanels.h"
#include "platform/render/Screen.h"
#include "platform/widgets/HitTest.h"
#include "res/tables/TableMgr.h"
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Settings handed to Launch to switch the guide on; a launch without them runs with no guide at
// all.
constexpr char kGuideOn[] = R"({"AppConfig": {"m_IsGuideActive": true}})";

// Drives the guide from table files rather than from rows passed at launch. SetUp writes the rows,
// LaunchGuided starts the game with the switch on, ClickOn plays the player, and Labels gives the
// step reports to compare.
class GuideJourneyTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    // Guide 1 starts with the level select on top, 2 waits for 1, and 3 starts at once and runs
    // beside them.
    WriteScratchFile("Res/config/guide.txt",
                     GuideRows({"1^TopPanelTrigger:LevelPanel^^0^", "2^EmptyTrigger^^1^", "3^EmptyTrigger^^0^"}));
    // In the commands, #0 stands for the step's first common parameter, here the finder of the
    // button to point at. Step 301 is a key frame after half a second, and 302 delays for 1000
    // seconds so that guide 3 is still unfinished at a restart.
    WriteScratchFile(
        "Res/config/guide_step.txt",
        StepRows({"101^1^TopPanelTrigger:LevelPanel^HighlightUICommand:#0;GuideHandCommand:#0,true,40|-40|0;"
                  "ButtonHackCommand:#0^UINodeFinder:LevelPanel,BtnClose^0^0",
                  "102^1^TopPanelTrigger:GameAdventurePanel^GuideHandCommand:#0,true,40|-40|0;ButtonHackCommand:#0^"
                  "UINodeFinder:GameAdventurePanel,BtnShop^101^0",
                  "201^2^EmptyTrigger^OpenPanelCommand:Brindlecote.Game.UIID,SettingPanel;EventPauseCommand^^0^0",
                  "301^3^EmptyTrigger^DelayCommand:0.5^^0^1", "302^3^EmptyTrigger^DelayCommand:1000^^301^0"}));
  }

  // The one-second wait also covers the half-second delay of 301, so 302 is running before a test
  // acts.
  void LaunchGuided() {
    Launch(kGuideOn);
    Wait(1);
  }

  // A real click at the node's centre, whatever covers it.
  void ClickOn(std::string_view panelAndNode) {
    // Only the first slash parts the panel from the node, so the node may itself be a path with
    // slashes. The panel has to be open.
    const size_t slash = panelAndNode.find('/');
    const AbstractPanel* panel =
        UIMgr::S().FindPanel(UIDataTable::PanelName2UIID(std::string(panelAndNode.substr(0, slash))));
    const Node& node = *Ref(panel->GetNode().Find(panelAndNode.substr(slash + 1)));
    const Vec2 at = HitTest::CenterOnScreen(node);
    // The node's centre is measured from the bottom of the screen and the click from the top,
    // hence the flip: on a screen 750 high, a centre at y 700 is clicked at 50.
    Do(Format("click {0} {1}", at.x, Screen::Current().height - at.y));
  }

  // The reports run on over a restart in the same test, so a caller that wants only the later ones
  // must skip those counted before.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const Value& report : Reports("Guide")) labels.push_back(report["label"].ToString());
    return labels;
  }
};

TEST_F(GuideJourneyTest, OurRowsLeadFromTheLevelSelectToTheShopAndThenOpenTheSettings) {
  LaunchGuided();
  EXPECT_THAT(State()["panels"].AsList(), Contains("LevelPanel"));
  const auto* hand = UIMgr::S().FindPanel<GuideHandPanel>(EngineUI::GuideHandPanel);
  ASSERT_TRUE(hand) << "the hand points at the button";
  ASSERT_TRUE(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel)) << "the level select is dimmed";
  EXPECT_THAT(Buttons(), IsEmpty()) << "no tap gets through";
  EXPECT_FALSE(Try("tap LevelPanel/BtnHome")["ok"].As<bool>());

  const Vec2 close = HitTest::CenterOnScreen(*UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Find("BtnClose"));
  const float top = Screen::Current().height - close.y;
  // The press begins on the very button the hand points at, so only the place of the release can
  // keep the panel open.
  Do({Format("drag {0} {1} 600 400", close.x, top), "wait 0.5"});
  EXPECT_THAT(State()["panels"].AsList(), Contains("LevelPanel")) << "a press released elsewhere does nothing";
  ClickOn("LevelPanel/BtnClose");
  Wait(1);
  EXPECT_THAT(State()["panels"].AsList(), Not(Contains("LevelPanel")));
  EXPECT_TRUE(UIMgr::S().FindPanel(EngineUI::GuideHandPanel)) << "the next step points at the shop";
  ClickOn("GameAdventurePanel/BtnShop");
  Wait(1);
  EXPECT_THAT(State()["panels"].AsList(), Contains("ShopPanel"));
  EXPECT_TRUE(GuideMgr::IsGuideFinish(1));

  EXPECT_TRUE(GuideMgr::IsGuideFinish(2));
  EXPECT_EQ(UIMgr::S().topPanelHideMask(), PanelHideMask::None) << "input stays free";
  // The order shows guide 3 starting on its own first, then 102 only after 101, and guide 2 only
  // once guide 1 has ended.
  EXPECT_THAT(Labels(), ElementsAre("Start_301", "Finish_301", "Start_302", "Start_101", "Finish_101", "Start_102",
                                    "Finish_102", "Start_201", "Finish_201"));
}

TEST_F(GuideJourneyTest, AFinishedGuideStaysGoneAndAStoppedOneResumesAfterItsKeyFrame) {
  LaunchGuided();
  ClickOn("LevelPanel/BtnClose");
  Wait(1);
  ClickOn("GameAdventurePanel/BtnShop");
  Wait(1);
  // Counted before the restart, to tell the first run's labels from those of the second.
  const size_t before = Labels().size();
  LaunchGuided();
  // Kept in one variable because both iterators below must come from the same vector, and each
  // call to Labels builds a new one.
  const std::vector<std::string> labels = Labels();
  // Guides 1 and 2 are stored as finished and stay silent. Guide 3 stopped within 302 with key
  // frame 301 stored, so it starts at 302 without repeating 301.
  EXPECT_THAT(std::vector(labels.begin() + before, labels.end()), ElementsAre("Start_302"));
  EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::GuideHandPanel));
}

TEST_F(GuideJourneyTest, WithTheSwitchOffNoGuideTableIsRead) {
  Launch();
  Wait(2);
  EXPECT_FALSE(Logged("Parse Success TDGuide"));
  EXPECT_FALSE(GuideMgr::Existing());
  EXPECT_FALSE(UIDataTable::Get(EngineUI::GuideHandPanel));
  // The game itself still comes up as usual.
  EXPECT_THAT(State()["panels"].AsList(), Contains("LevelPanel"));
}

}  // namespace
}  // namespace Brindlecote::Game
