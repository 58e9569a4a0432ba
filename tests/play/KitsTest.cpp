// The kits' screen, headless: what build/kits shows in its window, from Boots to Home.
#include "core/game/scenes/SceneLogicMgr.h"
#include "core/log/Log.h"
#include "platform/headless/Headless.h"
#include "platform/render/Overlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "res/display/RenderCamMgr.h"
#include "res/tools/DebugLogger.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Checks the kits' screen by what is drawn and what the driver reports. One test follows the start
// through the loading screen to Home and then samples a swinging box, comparing its alpha with its
// place; the other builds a small tree of nodes and looks at the picture a capture leaves there.
// Both must step the game before they look.
class KitsTest : public GameTest {
 protected:
  static std::vector<std::string> OverlayTexts() {
    std::vector<std::string> texts;
    for (const Overlay::Item& item : Overlay::Items()) texts.push_back(item.text);
    return texts;
  }

  // Without a box the answer is -1, which no drawn alpha can be, so it matches neither of the
  // values expected below.
  static float BoxAlpha() {
    Node* box = Scene::Current().Find("CutBox");
    return box ? box->Get<SpriteRenderer>()->DrawnColor().a : -1;
  }
};

TEST_F(KitsTest, TheScreenShowsTheOverlayTheModelAndTheBoxThatFadesInTheLineOfSight) {
  m_Options.sceneFile = "tests/scenes/Kits.tpl";
  Launch();
  Log::e("A red line for the overlay");
  Wait(0.1);
  // Catches the loading while it lasts, as its panel can be seen only then.
  ASSERT_TRUE(StepUntil([] { return SceneLogicMgr::S().IsLoading(); }, 5));
  EXPECT_THAT(State()["panels"].AsList(), Contains(Value("LoadingPanel")));
  ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("Home") && !SceneLogicMgr::S().IsLoading(); }, 10));
  EXPECT_EQ(SceneLogicMgr::S().CurSceneEnum(), SceneEnum::Home);
  Wait(1);
  EXPECT_THAT(State()["panels"].AsList(), Not(Contains(Value("LoadingPanel"))));
  EXPECT_THAT(OverlayTexts(), Contains("A red line for the overlay"));
  EXPECT_THAT(OverlayTexts(), Contains(HasSubstr("TotalAllocated:")));
  EXPECT_EQ(RenderCamMgr::S().transFreaksRoot->ChildCount(), 1);

  // Over one swing the box crosses the line of sight twice.
  int faded = 0, whole = 0;
  for (int step = 0; step < 40; ++step) {
    Wait(0.1);
    const float x = std::abs(Scene::Current().Find("CutBox")->LocalPosition().x);
    // Between 0.3 and 1 nothing is checked, so the change from one alpha to the other has room: at
    // -0.2 the box must be drawn at 0.4, at 0.7 it is passed over.
    if (x < 0.3f) {
      EXPECT_FLOAT_EQ(BoxAlpha(), 0.4f) << x;
      if (faded++ == 0) Do("shot " + (Scratch() / "kits-crossing.png").string());
    } else if (x > 1) {
      EXPECT_FLOAT_EQ(BoxAlpha(), 1) << x;
      if (whole++ == 0) Do("shot " + (Scratch() / "kits-aside.png").string());
    }
  }
  // Had the box never come near or never gone aside, the loop would have checked nothing and still
  // passed.
  EXPECT_GT(faded, 0);
  EXPECT_GT(whole, 0);
  EXPECT_TRUE(std::filesystem::exists(DebugLogger::S().outPath()));
}

TEST_F(KitsTest, TheCaptureTesterShowsWhatTheInterfacesCameraSees) {
  Launch();
  Wait(1);
  Node& shot = Build("Shot\n  +CaptureHelperTester image=Picture\n  Picture size=200,100\n    +RawImage");
  Wait(0.2);
  const SpritePtr& picture = shot.Find("Picture")->Get<RawImage>()->Texture();
  ASSERT_NE(picture, nullptr);
  // The capture has the interface's size, not the 200 by 100 of the node that shows it.
  EXPECT_EQ(picture->Size(), (Vec2{1334, 750}));
}

}  // namespace
}  // namespace Brindlecote::Game
