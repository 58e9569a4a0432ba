/*
 * Starts the whole game and checks what the start leaves behind: the order of its log lines, the
 * modules that remain, the seed of the shared generator, the events sent for focus, pause and
 * quit, and the width of the interface. A test that needs another seed or window changes m_Options
 * before Launch, then moves time on with Step or StepUntil. Results are read from the log and the
 * game's singletons, so nothing may be read before the frames that produce it.
 */
#include "core/events/EventSystem.h"
#include "core/numbers/RandomHelper.h"
#include "core/time/TweenTimer.h"
#include "puzzle/GameMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "tests/support/GameTest.h"
#include "ui/panels/Orientation.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;

constexpr char kTalkative[] = R"({"AppConfig": {"m_LogLevel": "Max"}})";

using LaunchTest = GameTest;

TEST_F(LaunchTest, TakesItsStepsInOrderAndClearsUpAfterItself) {
  const std::vector<std::string> expected = {"Init[ApplicationMgr]",
                                             "Init[I18Mgr]",
                                             "Init[SDKMgr]",
                                             "Init[GameMgr]",
                                             "ExecuteNode:InitEnvironmentNode",
                                             "Init[ResMgr]",
                                             "Init[AppConfig]",
                                             "ExecuteNode:LoadTableNode",
                                             "ExecuteNode:InitModuleNode",
                                             "ExecuteNode:LoginNode",
                                             "#BaseStartProcess: OnAllExecuteNodeEnd"};
  Launch(kTalkative);
  ASSERT_TRUE(StepUntil([&] { return Logged(expected.back()); }));

  std::vector<std::string> lines = LogLines();
  // Other log lines may fall between the steps, so only exact matches are kept; a repeated,
  // missing or swapped step still breaks the comparison.
  std::erase_if(lines, [&](const std::string& line) { return std::ranges::count(expected, line) == 0; });
  EXPECT_EQ(lines, expected);

  for (const char* name : {"TableModule", "UIDataModule", "CommonResModule", "GuideModule"}) {
    EXPECT_TRUE(GameMgr::S().GetModule(name)) << name;
  }
  EXPECT_TRUE(GameMgr::S().GetCom<GameplayMgr>());
  EXPECT_FALSE(GameMgr::S().GetModule("StartProcessModule"));
  EXPECT_FALSE(Scene::Current().Find("AppLoader"));
}

TEST_F(LaunchTest, TheSeedOfTheRunDecidesTheSharedGenerator) {
  // Each call launches again, so drawnWith(1) twice compares two separate runs.
  const auto drawnWith = [&](uint64_t seed) {
    m_Options.seed = seed;
    Launch();
    Step(2);
    return RandomHelper::seed();
  };
  EXPECT_EQ(drawnWith(1), drawnWith(1));
  EXPECT_NE(drawnWith(1), drawnWith(2));
}

TEST_F(LaunchTest, TheApplicationsNoticesBecomeEvents) {
  Launch();
  Step();
  std::vector<std::string> heard;
  for (int id = 1000003; id <= 1000007; ++id) {
    EventSystem::S().Register(id, {kNoOwner, [&](int key, const Args& args) {
                                     // Key and argument are joined, so one list checks order and
                                     // values together; quit adds nothing after its key.
                                     heard.push_back(std::to_string(key) + ArgAt(args, 0).ToString());
                                   }});
  }
  Scene::Current().NotifyFocus(false);
  Scene::Current().NotifyPause(true);
  Scene::Current().NotifyQuit();
  EXPECT_THAT(heard, ElementsAre("1000003False", "1000006False", "1000004True", "1000005True", "1000007"));
  EXPECT_FALSE(Dovecrest::Game::Timer::TryS());
  Quit();
}

TEST_F(LaunchTest, TheInterfaceCanBeLaidOutUpright) {
  m_Options.width = 750;
  m_Options.height = 1334;
  Launch();
  // The same window is turned without a new launch: upright takes the shorter side, 750, and lying
  // takes 1334.
  for (const auto& [portrait, width] : {std::pair{true, 750}, {false, 1334}}) {
    CustomExtensions::SetGameOrientatio(portrait);
    Step();
    EXPECT_NEAR(UIMgr::S().uiRoot()->panelRoot().Size().x, width, 0.1);
  }
}

}  // namespace
}  // namespace Brindlecote::Game
