#include "core/events/EventSystem.h"
#include "core/game/scenes/SceneBoots.h"
#include "core/game/scenes/SceneHome.h"
#include "core/game/scenes/SceneLogicMgr.h"
#include "platform/scene/Scenes.h"
#include "puzzle/EventID.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Notes what its controller asks of it.
class NotingModule : public IGameModule {
 public:
  explicit NotingModule(std::vector<std::string>& notes) : m_Notes(notes) {}

  void Init(ISceneCtrller&) override { m_Notes.push_back("init"); }
  void Tick(float) override {
    if (m_Notes.back() != "tick") m_Notes.push_back("tick");
  }
  void Clean() override { m_Notes.push_back("clean"); }
  void RegisterEvts() override { m_Notes.push_back("register"); }
  void UnRegisterEvts() override { m_Notes.push_back("unregister"); }

 private:
  std::vector<std::string>& m_Notes;
};

// The game at its level select, with no scene change under way.
class SceneLogicTest : public GameTest {
 protected:
  SceneLogicTest() {
    Launch();
    Do("wait 2");
  }

  std::vector<std::string> Panels() {
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& panel : state["panels"].AsList()) names.push_back(panel.As<std::string>());
    return names;
  }
  bool LoadingPanelShows() { return std::ranges::count(Panels(), "LoadingPanel") > 0; }

  // Steps until Home stands, and gives the frames that took.
  int FramesUntilHomeStands(int patience = 600) {
    int frames = 0;
    while (!Scenes::IsLoaded("Home") && frames++ < patience) Step();
    return frames;
  }

  SceneLogicMgr& Logic() { return SceneLogicMgr::S(); }
};

TEST_F(SceneLogicTest, BootsPassesOnToHomeBehindTheLoadingPanelAndASecondChangeIsIgnored) {
  int announced = 0;
  EventSystem::S().Register(EventID::OnSceneLoaded, {kNoOwner, [&] { ++announced; }});
  Logic().Init();
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(Logic().IsLoading());
  EXPECT_EQ(Logic().CurSceneEnum(), SceneEnum::Boots);
  Step();
  EXPECT_TRUE(LoadingPanelShows());

  // The load starts half a second after the panel opened, and takes 52 frames at the least, though the scene reads in
  // a few. Boots, asked for meanwhile, never comes.
  Logic().ChangeScene(SceneEnum::Boots, true, {});
  const int frames = 1 + FramesUntilHomeStands();
  const int panelFrames = static_cast<int>(std::lround(SceneLogicMgr::kPanelSeconds / Clock::kFrameSeconds));
  EXPECT_GE(frames, panelFrames + 52);
  EXPECT_LE(frames, panelFrames + 56);
  EXPECT_EQ(Logic().LoadingCounter(), 102);

  Step(2);
  EXPECT_FALSE(Logic().IsLoading());
  EXPECT_EQ(Logic().CurSceneEnum(), SceneEnum::Home);
  EXPECT_EQ(Logic().LastSceneEnum(), SceneEnum::Boots);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
  EXPECT_EQ(Scenes::Active(), "Home");
  EXPECT_FALSE(LoadingPanelShows());
  EXPECT_EQ(announced, 1);

  // What no scene brought stands: the singletons' places, the interface and the game's board.
  for (const char* kept : {"[App]", "[Game]", "[Tools]", "UIRoot", "GameRoot", "MainCamera"}) {
    EXPECT_TRUE(Scene::Current().Find(kept)) << kept;
  }
  EXPECT_THAT(Panels(), Contains("LevelPanel"));
}

TEST_F(SceneLogicTest, AProgressBelowTheMarkNeverActivates) {
  Scenes::HoldReadingAt(0.84f);
  Logic().Init();
  Wait(10);
  EXPECT_EQ(Logic().LoadingCounter(), 86);  // It follows the progress, and stops one step past it.
  EXPECT_TRUE(Logic().IsLoading());
  EXPECT_FALSE(Scenes::IsLoaded("Home"));
  EXPECT_TRUE(LoadingPanelShows());

  Scenes::HoldReadingAt(std::nullopt);
  EXPECT_LT(FramesUntilHomeStands(), 52);
  Step(2);
  EXPECT_EQ(Logic().CurSceneEnum(), SceneEnum::Home);
  EXPECT_FALSE(LoadingPanelShows());
}

TEST_F(SceneLogicTest, TheHomeControllerDrivesItsModulesThroughTheScenesLife) {
  std::vector<std::string> notes;
  Logic().Init();
  FramesUntilHomeStands();
  auto* home = dynamic_cast<SceneHome*>(Logic().CurScene());
  ASSERT_FALSE(home);  // The logic follows the scene a frame later.
  SceneHomeCtrller* ctrller = Scene::Current().FindBehaviour<SceneHomeCtrller>();
  ASSERT_TRUE(ctrller);
  ctrller->modules().push_back(std::make_shared<NotingModule>(notes));
  Step(3);
  home = dynamic_cast<SceneHome*>(Logic().CurScene());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->ctrller(), ctrller);

  // Leaving Home unregisters its modules before the scene goes; the new scene's controller has modules of its own.
  Logic().ChangeScene(SceneEnum::Home, false, {});
  Wait(3);
  EXPECT_THAT(notes, ElementsAre("init", "tick", "register", "tick", "unregister", "tick", "clean"));
  EXPECT_NE(home->ctrller(), nullptr);
  EXPECT_NE(home->ctrller(), ctrller);

  // A controller of another kind is no home controller.
  SceneBootsCtrller& stranger = Node::Create("Stranger").Add<SceneBootsCtrller>();
  Logic().RegisterSceneCtrller(stranger, SceneEnum::Home);
  EXPECT_EQ(home->ctrller(), nullptr);
}

TEST_F(SceneLogicTest, UnloadingTheAdditiveSceneEntersTheNextOne) {
  Logic().Init();
  FramesUntilHomeStands();
  Step(2);
  Scenes::Load("Boots", LoadSceneMode::Additive);
  Logic().StartRoutine(Logic().UnloadAdditiveLevelScene(SceneEnum::Home, {}));
  Step(2);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
  EXPECT_EQ(Logic().CurSceneEnum(), SceneEnum::Home);
  EXPECT_EQ(Logic().LastSceneEnum(), SceneEnum::Home);
  EXPECT_THAT(Panels(), Not(Contains("LoadingPanel")));
}

}  // namespace
}  // namespace Brindlecote::Game
