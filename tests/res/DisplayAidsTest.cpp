/*
 * Tests a camera component that makes tagged boxes between camera and target see-through, and a
 * manager that shows models under a light for a render texture. The fixture builds the camera with
 * its target, tests add boxes, and a step lets the component update the boxes' materials. The
 * manager is handed its root, light and camera by the test, and its sprite and texture are null
 * until then.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Physics.h"
#include "res/display/CameraCutPiexlWithOutRole.h"
#include "res/display/RenderCamMgr.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

class DisplayAidsTest : public PackageTest {
 protected:
  // The camera looks along z at a target 20 units ahead of it; boxes stand half-way.
  DisplayAidsTest() {
    Node& camera = Node::Create("Camera");
    camera.SetLocalPosition({0, 0, -10});
    m_Fader = &camera.Add<CameraCutPiexlWithOutRole>();
    Node& target = Node::Create("Target");
    target.SetLocalPosition({0, 0, 10});
    m_Fader->target = &target;
  }

  // The collider is what a ray can hit and the renderer holds the material that fades, so a box
  // needs both. It reaches 1 unit to each side of its centre.
  static Node& Box(const std::string& tag, Vec3 at) {
    Node& box = Node::Create("Box");
    box.SetTag(tag);
    box.SetLocalPosition(at);
    box.Add<SpriteRenderer>();
    box.Add<BoxCollider>().m_Size = {2, 2, 2};
    return box;
  }

  static Material& MaterialOf(Node& box) { return box.Get<SpriteRenderer>()->GetMaterial(); }
  // The alpha is the fourth part of the colour vector.
  static float Alpha(Node& box) { return MaterialOf(box).GetVector("_Color").w; }

  CameraCutPiexlWithOutRole* m_Fader;
};

TEST_F(DisplayAidsTest, ATaggedBoxInTheLineOfSightFadesAndComesBackTheFrameItLeaves) {
  // Centred at x = 0.5, the box spans -0.5 to 1.5 and so crosses the line of sight at x = 0. It is
  // off centre but still hit.
  Node& wall = Box("CanCut", {0.5f, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(Alpha(wall), 0.4f);
  // Alpha alone does not make a material see-through: queue, keyword and blending change with it,
  // and further down they must change back.
  EXPECT_EQ(MaterialOf(wall).renderQueue, 3000);
  EXPECT_TRUE(MaterialOf(wall).IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(MaterialOf(wall).Get("_DstBlend"), Value(10));

  // The box now spans 2 to 4, clear of the line.
  wall.SetLocalPosition({3, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(Alpha(wall), 1);
  EXPECT_EQ(MaterialOf(wall).renderQueue, -1);
  EXPECT_FALSE(MaterialOf(wall).IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(MaterialOf(wall).Get("_ZWrite"), Value(1));
  EXPECT_TRUE(m_Fader->colliderObject.empty());
}

TEST_F(DisplayAidsTest, AnUntaggedBoxNeverFadesAndABoxBeyondReachIsNotHit) {
  Node& plain = Box("", {0, 0, 0});
  Node& far = Box("CanCut", {0, 0, 150});
  m_Fader->target->SetLocalPosition({0, 0, -50});  // Looking along +z now, through both.
  Step(3);
  // A null colour means that the material was not written to at all.
  EXPECT_TRUE(MaterialOf(plain).Get("_Color").IsNull());
  EXPECT_TRUE(MaterialOf(far).Get("_Color").IsNull());
  EXPECT_TRUE(m_Fader->colliderObject.empty());
  // Shows that both boxes do lie on the line, their near faces 49 and 199 units from its start.
  // Without this the test would also pass if they were simply out of the way.
  EXPECT_EQ(Physics::RaycastAll({0, 0, -50}, {0, 0, 1}, 1000).size(), 2u);
}

TEST_F(DisplayAidsTest, TheFadedAlphaReachesWhatIsDrawn) {
  Node& wall = Box("CanCut", {0, 0, 0});
  wall.Get<SpriteRenderer>()->SetColor({1, 1, 1, 0.5f});
  Step();
  // The fade multiplies the sprite's own alpha: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(wall.Get<SpriteRenderer>()->DrawnColor().a, 0.2f);
}

TEST_F(DisplayAidsTest, ModelsLoadUnderTheRootAndCloseLightLeavesNone) {
  RenderCamMgr& mgr = RenderCamMgr::S();
  EXPECT_EQ(mgr.GetRenderSprite(), nullptr);
  EXPECT_EQ(mgr.GetTexture(), nullptr);

  AddResource("Models/Fox.tpl", "Fox\n  +SpriteRenderer");
  Node& root = Node::Create("Freaks");
  Node& light = Node::Create("Light");
  Node& camera = Node::Create("RenderCam");
  mgr.transFreaksRoot = &root;
  mgr.lightRoot = &light;
  mgr.renderCam = &camera.Add<Camera>();
  mgr.renderCam->SetTargetTexture(std::make_shared<RenderTexture>(64, 32));
  // The sprite takes its size from the camera's target texture.
  EXPECT_EQ(mgr.GetRenderSprite()->Size(), (Vec2{64, 32}));

  ASSERT_NE(mgr.LoadFreak("Resources/Models/Fox"), nullptr);
  EXPECT_EQ(root.Child(0).Name(), "Fox");
  // Turned on purpose, so that the reset by OpenLight can be seen.
  root.SetLocalRotation(30);
  mgr.OpenLight();
  EXPECT_TRUE(light.ActiveSelf());
  EXPECT_EQ(root.LocalRotation(), 0);

  mgr.CloseLight();
  EXPECT_FALSE(light.ActiveSelf());
  // The model no longer turns up in a search right after the call, but its node leaves the root
  // with the next step.
  EXPECT_EQ(root.GetInChildren<SpriteRenderer>(), nullptr);
  Step();
  EXPECT_EQ(root.ChildCount(), 0);
}

}  // namespace
}  // namespace Tovane
