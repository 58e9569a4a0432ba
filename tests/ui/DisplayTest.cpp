/*
 * Checks the parts that put sprites, meshes, models and animations on screen, along with the
 * loaders behind them. The fixtures add tiny pictures and meshes as resources, and the cases then
 * build nodes from text, step the frames and read back what the renderers hold. Frame animations
 * are followed by sprite width, since each test picture has a width of its own. Where loading is
 * asynchronous, a case has to step before it looks, and several cases compare the state before and
 * after that step.
 */
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"
#include "res/loading/ResHolder.h"
#include "tests/ui/UITest.h"
#include "ui/display/AsyncSpriteRenderer.h"
#include "ui/display/MeshHolder.h"
#include "ui/display/ModelShow3D.h"
#include "ui/display/SpineHelper.h"
#include "ui/display/SpriteLoadMgr.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

// Frames told apart by their widths, 1 to 4 pixels: frame n is n + 1 wide.
class DisplayTest : public UITest {
 protected:
  DisplayTest() {
    for (int frame = 0; frame < 4; ++frame) {
      AddResource(Format("Test/Frames/F{0}.png", frame), Bitmap(frame + 1, 1, {255, 255, 255, 255}).ToPng());
    }
  }

  // Turns the sprite's width back into its frame number, so a sprite 3 wide is frame 2; -1 means
  // that no sprite is set.
  static int FrameOf(const SpriteRenderer& renderer) {
    return renderer.GetSprite() ? static_cast<int>(renderer.GetSprite()->Size().x) - 1 : -1;
  }

  // Each frame shown from now on, as long as it plays and for at most a second.
  static std::vector<int> Run(const SpriteRenderFrameAnim& anim, const SpriteRenderer& renderer) {
    std::vector<int> shown;
    // Starting from the frame already on show keeps it out of the result: a run from frame 0 to 3
    // gives 1, 2, 3. A frame that stays for several steps is also noted just once.
    int last = FrameOf(renderer);
    // The limit of 60 steps ends the loop even for an animation that repeats for ever.
    for (int frame = 0; frame < 60 && anim.IsPlaying(); ++frame) {
      Headless::Step();
      if (FrameOf(renderer) != last) shown.push_back(last = FrameOf(renderer));
    }
    return shown;
  }

  // Shows a node with frame 0 already on its renderer and an animation of 30 frames a second, so
  // each picture stays for about two steps. The settings are appended to the animation's own line.
  SpriteRenderFrameAnim& FrameAnim(const std::string& settings) {
    Node& node =
        Show("Flag\n  +SpriteRenderer sprite=Test/Frames/F0\n  +SpriteRenderFrameAnim mFrameRate=30 " + settings);
    auto& anim = node.Require<SpriteRenderFrameAnim>();
    anim.cbOnSinglePlayFinished = {kNoOwner, [this](bool reverse) { m_Finished.push_back(reverse); }};
    return anim;
  }

  // One entry for each run that ended, in order; true stands for a run played backwards.
  std::vector<bool> m_Finished;
};

TEST_F(DisplayTest, AFrameRunEndsOnItsLastFrameAndPlaysAgainFromThere) {
  SpriteRenderFrameAnim& anim = FrameAnim("mSprites=[Test/Frames/F0 Test/Frames/F1 Test/Frames/F2 Test/Frames/F3]");
  const SpriteRenderer& renderer = anim.GetNode().Require<SpriteRenderer>();
  Step();
  EXPECT_THAT(Run(anim, renderer), ElementsAre(1, 2, 3));
  EXPECT_THAT(m_Finished, ElementsAre(false));
  EXPECT_EQ(anim.FrameIndex(), 3);

  // A replay forwards has nowhere to go; backwards it walks down to the first.
  anim.Play(false);
  // The run is already on its last frame, so no new frame is seen, yet it still counts as finished
  // and adds the second false.
  EXPECT_THAT(Run(anim, renderer), ElementsAre());
  anim.Play(true);
  EXPECT_THAT(Run(anim, renderer), ElementsAre(2, 1, 0));
  EXPECT_THAT(m_Finished, ElementsAre(false, false, true));

  anim.mLoop = true;
  anim.Play(false);
  std::vector<int> looped = Run(anim, renderer);
  // A looping run is watched for the full 60 steps and yields far more than six changes; the first
  // six already show the wrap from 3 to 0.
  looped.resize(6);
  EXPECT_THAT(looped, ElementsAre(1, 2, 3, 0, 1, 2));
  anim.ResetAndStop();
  EXPECT_EQ(FrameOf(renderer), 0);
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(DisplayTest, AFrameRunWithoutFramesPlaysNothing) {
  SpriteRenderFrameAnim& anim = FrameAnim("mSprites=[]");
  Step(10);
  anim.Play(true);
  EXPECT_FALSE(anim.IsPlaying());
  // Frame 0 is the sprite the renderer was built with, so an empty run leaves the picture alone
  // and reports no end.
  EXPECT_EQ(FrameOf(anim.GetNode().Require<SpriteRenderer>()), 0);
  EXPECT_THAT(m_Finished, ElementsAre());
}

TEST_F(DisplayTest, SpritesComeOnTheirOwnOrOutOfAnAtlas) {
  // The lower-case name still finds F2, which is 3 pixels wide.
  const SpritePtr frame = SpriteLoadMgr::S().GetSprite("Resources/Test/Frames", "f2");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Size().x, 3);
  EXPECT_EQ(SpriteLoadMgr::S().GetSprite("Resources/Test/Nowhere", "f2"), nullptr);
  // The failed lookup keeps a loader of its own as well, so there are two entries until the first
  // folder is released.
  EXPECT_EQ(SpriteLoadMgr::S().dictLoaders().size(), 2u);
  SpriteLoadMgr::S().ReleaseSpriteAtlas("Resources/Test/Frames");
  EXPECT_EQ(SpriteLoadMgr::S().dictLoaders().size(), 1u);

  const SpritePtr named = SpriteLoader::S().GetSpriteByName("Resources/Test/Frames/F1");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Size().x, 2);
  EXPECT_TRUE(Logged("loaded init upgrade panel"));
  Image& image = Show("Picture\n  +Image").Require<Image>();
  SpriteLoader::S().ResetImageSprite("Resources/Test/Frames/F3", image);
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->Size().x, 4);
  // A missing sprite clears the image instead of leaving the previous picture on it.
  SpriteLoader::S().ResetImageSprite("Resources/Test/Missing", image);
  EXPECT_EQ(image.GetSprite(), nullptr);
  ClearLog();

  Node& flag = Show("Flag\n  +SpriteRenderer\n  +AsyncSpriteRenderer spriteName=Resources/Test/Frames/F1 isAsync=true");
  // The sprite is loaded asynchronously, so frames must pass before the renderer is read.
  Step(2);
  EXPECT_EQ(FrameOf(flag.Require<SpriteRenderer>()), 1);
  flag.Require<AsyncSpriteRenderer>().Load("Resources/Test/Frames/F2");
  Step(2);
  EXPECT_EQ(FrameOf(flag.Require<SpriteRenderer>()), 2);
}

// Provides two holders: A lists the meshes x and y, B lists y alone. Asking B for x therefore
// tests a holder that loads but lacks the name.
class MeshHolderTest : public UITest {
 protected:
  MeshHolderTest() {
    // Taking the names as std::string lets the + below join them to the literals.
    for (const std::string name : {"x", "y"}) {
      AddResource("Test/Meshes/" + name + ".mesh", R"({"vertices": [[0,0], [1,0], [0,1]], "triangles": [0,1,2]})");
    }
    AddResource("Test/A.meshes", R"({"meshList": ["Test/Meshes/x", "Test/Meshes/y"]})");
    AddResource("Test/B.meshes", R"({"meshList": ["Test/Meshes/y"]})");
  }
};

TEST_F(MeshHolderTest, TheSameHolderSwapsTheMeshAtOnceAndAnotherLoadsFirst) {
  Node& node = Show("Shape\n  +MeshFilter\n  +MeshRenderer\n  +MeshUpdater asyncLoad=true");
  MeshUpdater& updater = node.Require<MeshUpdater>();
  const MeshFilter& filter = node.Require<MeshFilter>();
  const auto shown = [&] { return filter.sharedMesh() ? filter.sharedMesh()->MeshName() : "none"; };
  updater.SetMesh("Resources/Test/A", "x");
  // Counted after the first request, so the number already includes the loader for A; finding it
  // unchanged later shows that the swap to y needed no other.
  const int loaders = ResLoader::activeResLoaderCount();
  EXPECT_EQ(shown(), "none");
  Step(2);
  EXPECT_EQ(shown(), "x");
  updater.SetMesh("Resources/Test/A", "y");
  EXPECT_EQ(shown(), "y");
  EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);

  updater.SetMesh("Resources/Test/B", "x");  // That holder has no x.
  Step(2);
  EXPECT_EQ(shown(), "none");
  // B has been loaded by now, so its y appears without another step, just as y from A did.
  updater.SetMesh("Resources/Test/B", "y");
  EXPECT_EQ(shown(), "y");

  AddResource("Test/Glow.mat", R"({"shader": "Additive"})");
  updater.SetMaterial("Resources/Test/Glow");
  EXPECT_EQ(node.Require<MeshRenderer>().GetMaterial().GetShader(), Shader::Additive);
  updater.SetMaterial("Resources/Test/Nothing");
  EXPECT_EQ(node.Require<MeshRenderer>().GetMaterial().GetShader(), Shader::Default);
  ClearLog();
}

TEST_F(MeshHolderTest, AHolderFindsByNameAndAnAddedMeshStartsAFreshList) {
  const auto holder = Resources().Require<MeshHolder>("Test/A");
  EXPECT_EQ(holder->Find("y")->MeshName(), "y");
  EXPECT_EQ(holder->Find("z"), nullptr);
  EXPECT_EQ(holder->Find(""), nullptr);

  // This is a copy, so the adding and clearing below are called on it and not on the loaded
  // holder.
  MeshHolder fresh = *Resources().Require<MeshHolder>("Test/B");
  EXPECT_FALSE(fresh.isEmpty());
  fresh.AddMesh(holder->Find("x"));  // The list of the file was never read, and goes.
  fresh.AddMesh(holder->Find("x"));
  fresh.AddMesh(nullptr);
  // The same mesh given twice is kept once, and null is not added at all.
  ASSERT_EQ(fresh.MeshList().size(), 1u);
  EXPECT_EQ(fresh.Find("y"), nullptr);
  fresh.ClearAllMesh();
  EXPECT_TRUE(fresh.isEmpty());
}

TEST_F(UITest, EachModelGetsAStageOfItsOwn) {
  for (int model = 0; model < 2; ++model) {
    Show(R"(
Model size=200,200
  +RawImage
  +ModelShow3D camera=Stage/Camera config={size=64,48}
  Stage
    Camera
      +Camera layers=[9]
)");
  }
  Node& manager = ModelShow3DMgr::S().GetNode();
  ASSERT_EQ(manager.ChildCount(), 2);
  // The stages stand 100 units apart along x, the first at 100 and the second at 200.
  EXPECT_EQ(manager.Child(0).LocalPosition().x, 100);
  EXPECT_EQ(manager.Child(1).LocalPosition().x, 200);
  EXPECT_EQ(manager.Child(1).Layer(), 9);
  const Camera& camera = manager.Child(0).Require<Camera>();
  EXPECT_EQ(camera.TargetTexture()->Size(), Vec2(64, 48));
}

TEST_F(UITest, AnimationsTellTheirOwnEnds) {
  AddResource("Test/Hops.anim", "hop 0.5\n  .  at  0=0,0  0.5=0,1\nskip 0.25\n  .  at  0=0,0  0.25=1,0\n");
  Node& node = Show("Hopper size=10,10\n  +Animator animations=Test/Hops\n  +PlaySkeletonAnim animation1Name=hop");
  EXPECT_TRUE(Logged("Animation1Name  = hop"));
  ClearLog();
  PlaySkeletonAnim& player = node.Require<PlaySkeletonAnim>();
  std::vector<std::string> heard;
  player.PlayAnim("hop", false, {kNoOwner, [&] { heard.push_back("hop"); }});
  player.AddAnim("skip", true, 0.1f, {kNoOwner, [&] { heard.push_back("skip"); }});
  // hop ends at 0.5 seconds. skip follows after its delay of 0.1 and lasts 0.25, so it ends at
  // about 0.85 and, looping, again at about 1.1; the waits look at 0.55, 0.9 and 1.15.
  Wait(0.55);
  EXPECT_THAT(heard, ElementsAre("hop"));
  Wait(0.35);
  EXPECT_THAT(heard, ElementsAre("hop", "skip"));
  Wait(0.25);
  EXPECT_THAT(heard, ElementsAre("hop", "skip", "skip"));

  SpineHelper::PlayAnim(node.Require<Animator>(), "hop", false, {kNoOwner, [&] { heard.push_back("again"); }});
  Wait(0.6);
  EXPECT_EQ(heard.back(), "again");
}

TEST_F(UITest, ShadersAreFoundByNameOrLogged) {
  EXPECT_EQ(ShaderFinder::FindShader("UI/UIClipImage"), Shader::Spotlight);
  // A failed search gives an empty optional and a log line, not a default shader.
  EXPECT_EQ(ShaderFinder::FindShaderByFileName("Resources/Test/Nothing"), std::nullopt);
  EXPECT_TRUE(Logged("Not Find Shader:Resources/Test/Nothing"));
  ClearLog();
}

}  // namespace
}  // namespace Tovane
