/*
 * Checks how scenes are loaded, activated and unloaded, at once and over frames. Scenes are
 * templates under "Scenes/", and the children of a template's top node become top nodes of the one
 * current Scene, so the tests read the result from Tops() along with Scenes::Loaded() and
 * Scenes::Active(). Loads and unloads that take time hand back a SceneOperation, which moves on as
 * the engine is stepped.
 */
#include "platform/assets/AssetStore.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScenesTest : public EngineTest {
 protected:
  ScenesTest() {
    // The node "Boots" itself does not appear among the top nodes; its child "Splash" does.
    AddResource("Scenes/Boots.tpl", "Boots\n  Splash\n");
    AddResource("Scenes/Home.tpl", "Home\n  Board\n  Bar\n");
    AddResource("Scenes/Shop.tpl", "Shop\n  Counter\n");
  }

  // The names of the top nodes that stand.
  static std::vector<std::string> Tops() {
    std::vector<std::string> names;
    for (const Node* node : Scene::Current().Root().Children()) {
      // A destroyed node can still be among the children until the frame is over, so it is left
      // out here.
      if (!node->IsDestroyed()) names.push_back(node->Name());
    }
    return names;
  }

  // Steps until the operation is done, and gives the frames that took.
  int StepUntilDone(const SceneOperation& operation, int patience = 600) {
    int frames = 0;
    // The limit turns an operation that hangs into a wrong frame count instead of a test that does
    // not end.
    while (!operation.isDone() && frames < patience) {
      Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(ScenesTest, ASingleLoadReplacesEarlierScenesAndLeavesWhatNoSceneBrought) {
  // Created by hand, so they belong to no scene and a Single load has to leave them standing.
  for (const char* kept : {"[App]", "[Game]", "[Tools]", "UIRoot", "FirstCamera"}) Node::Create(kept);

  Scenes::Load("Boots", LoadSceneMode::Single);
  // Lets Splash outlive its scene: after the next Single load it still stands, though "Boots" is
  // no longer among the loaded scenes. Counter, which has no such mark, goes.
  Scenes::RootsOf("Boots").front()->Add<DontDestroyOnLoad>();
  Scenes::Load("Shop", LoadSceneMode::Additive);
  EXPECT_THAT(Tops(), ElementsAre("[App]", "[Game]", "[Tools]", "UIRoot", "FirstCamera", "Splash", "Counter"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Boots", "Shop"));
  EXPECT_EQ(Scenes::Active(), "Boots");

  Scenes::Load("Home", LoadSceneMode::Single);
  Step();
  EXPECT_THAT(Tops(), ElementsAre("[App]", "[Game]", "[Tools]", "UIRoot", "FirstCamera", "Splash", "Board", "Bar"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
  EXPECT_EQ(Scenes::Active(), "Home");
  EXPECT_EQ(Scenes::RootsOf("Home").size(), 2u);
}

TEST_F(ScenesTest, ALoadReadsOverFramesAndWaitsAtNineTenthsUntilActivationIsAllowed) {
  const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync("Home", LoadSceneMode::Additive);
  ASSERT_TRUE(load);
  load->allowSceneActivation = false;
  // Ten frames more than the reading takes, to show that progress stays at 0.9 while activation is
  // forbidden.
  Step(Scenes::kReadFrames + 10);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_FALSE(Scene::Current().Find("Board"));

  load->allowSceneActivation = true;
  // The reading is already over, so the first step after the permission activates the scene.
  EXPECT_EQ(StepUntilDone(*load), 1);
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_TRUE(Scene::Current().Find("Board"));
  EXPECT_EQ(Scenes::Active(), "Home");  // The first scene of all becomes the active one.
}

TEST_F(ScenesTest, AHeldReadingNeverActivatesUntilItIsReleased) {
  // The hold belongs to Scenes and not to one operation, so the test has to lift it again with
  // std::nullopt.
  Scenes::HoldReadingAt(0.5f);
  const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync("Home", LoadSceneMode::Single);
  Step(300);
  EXPECT_FLOAT_EQ(load->progress(), 0.5f);
  EXPECT_FALSE(load->isDone());
  EXPECT_THAT(Scenes::Loaded(), IsEmpty());

  Scenes::HoldReadingAt(std::nullopt);
  // Reading does not start over once the hold is lifted: one step finishes the load.
  EXPECT_EQ(StepUntilDone(*load), 1);
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Home"));
}

TEST_F(ScenesTest, UnloadingTakesOnlyThatScenesNodesAndPassesTheActiveSceneOn) {
  Scenes::Load("Boots", LoadSceneMode::Single);
  Scenes::Load("Home", LoadSceneMode::Additive);
  Scenes::Load("Shop", LoadSceneMode::Additive);
  EXPECT_TRUE(Scenes::SetActive("Shop"));
  // A scene that is not loaded cannot become active, and the active one stays as it was.
  EXPECT_FALSE(Scenes::SetActive("Attic"));

  const std::shared_ptr<SceneOperation> unload = Scenes::UnloadAsync("Shop");
  ASSERT_TRUE(unload);
  // Unloading waits for the next frame even when there is little to do.
  EXPECT_FALSE(unload->isDone());
  EXPECT_EQ(StepUntilDone(*unload), 1);
  EXPECT_THAT(Tops(), ElementsAre("Splash", "Board", "Bar"));
  // The active scene was the one unloaded, so the role passes to Boots, the earliest loaded of the
  // two that remain, and not to Home. Asking again for a scene that is gone gives no operation.
  EXPECT_EQ(Scenes::Active(), "Boots");
  EXPECT_FALSE(Scenes::UnloadAsync("Shop"));
}

TEST_F(ScenesTest, AMissingSceneIsAnErrorAndChangesNothing) {
  Scenes::Load("Boots", LoadSceneMode::Single);
  // A missing scene must be noticed before the old ones are taken down, or Splash would be gone.
  // Load() throws, while LoadAsync() returns nothing and logs; the single logged error is
  // therefore the second call's.
  EXPECT_THROW(Scenes::Load("Attic", LoadSceneMode::Single), DataError);
  EXPECT_FALSE(Scenes::LoadAsync("Attic", LoadSceneMode::Single));
  EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("Attic")));
  Step();
  EXPECT_THAT(Tops(), ElementsAre("Splash"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Boots"));
}

TEST_F(ScenesTest, ASceneComesFromTheStoreThatIsGiven) {
  // Has the same path as the fixture's Home, which holds Board and Bar, so Garden can have come
  // only from the bundle.
  WriteScratchFile("bundle/Scenes/Home.tpl", "Home\n  Garden\n");
  AssetStore bundle;
  bundle.Mount(Archive::OpenFolder(Scratch() / "bundle"));
  Scenes::Load("Home", LoadSceneMode::Single, &bundle);
  EXPECT_THAT(Tops(), ElementsAre("Garden"));
}

}  // namespace
}  // namespace Tovane
