/*
 * Checks the visual effects: spotlight, sweep, wipe, particles, drawing order, timed hiding,
 * bitmap fonts and reshaped images. Most cases build a node from text, let simulated time run and
 * then read the component's current value. Some also take a screenshot, to show that the value
 * reaches the pixels. Nodes that are meant to destroy themselves are held through Ref, which turns
 * false once the node is gone and so can still be asked afterwards.
 */
#include "core/time/Timer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/HitTest.h"
#include "tests/ui/UITest.h"
#include "ui/effects/AutoDestroyFx.h"
#include "ui/effects/ParticleCtrller.h"
#include "ui/effects/SetEffectOrder.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/effects/UIClipImage.h"
#include "ui/effects/UIMeshModify.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

using EffectsTest = UITest;

TEST_F(EffectsTest, ASpotlightClosesToHalfTheDiagonalOrTheLeastRadius) {
  // Half the diagonal of the 100 by 100 target is 50 * 1.414 = 70.71. A radius of 30 is below that
  // and gives way to it, while 80 is above it and is kept.
  for (const auto& [radius, closed] : {std::pair{30.0f, 70.71f}, {80.0f, 80.0f}}) {
    Node& back = Show("Back anchor=stretch\n  +Image");
    Node& dim = Show("Dim anchor=stretch\n  +Image color=#000000c0\n  +UIClipImage\n  Target size=100,100 at=200,50");
    UIClipImage& clip = dim.Require<UIClipImage>();
    clip.ShowClip(*dim.Find("Target"), radius, {});
    // From the target at 200, 50 the farthest corner of the 1334 by 750 screen is 867 across and
    // 425 down, about 966 away.
    EXPECT_GT(clip.Current(), 700) << "It opens to the farthest corner first.";
    Wait(3);
    EXPECT_NEAR(clip.Current(), closed, 0.05) << radius;
    EXPECT_EQ(dim.Require<Image>().GetMaterial().Get("_Center").Or(Vec2()), Vec2(200, 50));

    // The light falls on the target: its middle shows through, the far corner stays dark.
    const Bitmap shot = Headless::Screenshot();
    const Vec2 middle = HitTest::CenterOnScreen(*dim.Find("Target"));
    // Screen points count y upwards from the bottom and bitmap rows count down from the top, hence
    // the subtraction.
    EXPECT_EQ(shot.At(middle.x, shot.Height() - middle.y), Color32(255, 255, 255, 255));
    // White under black at alpha 192 of 255 comes to about 63, so 100 tells the dimmed picture
    // from the lit one.
    EXPECT_LT(shot.At(5, 5).r, 100);
    // Both nodes go before the next round, or the old layers would still be in its screenshot.
    dim.Destroy();
    back.Destroy();
    Step();
  }
}

TEST_F(EffectsTest, ASweepWaitsCrossesInASecondAndComesBackThreeSecondsLater) {
  Node& shine = Show("Shine size=200,100\n  +Image\n  +UIBlinkImage");
  UIBlinkImage& blink = shine.Require<UIBlinkImage>();
  std::vector<float> offsets;
  // The waits add up to looks at 0.9, 1.1, 1.6, 2.1, 4.9 and 5.3 seconds. The sweep starts at 1
  // and falls by 1 a second, so it stands at 1.9 and then 1.4; the next starts at 5 and stands at
  // 1.7.
  for (const double wait : {0.9, 0.2, 0.5, 0.5, 2.8, 0.4}) {
    Wait(wait);
    // Rounding to tenths absorbs the frame or so by which a wait can miss its moment.
    offsets.push_back(std::round(blink.Offset() * 10) / 10);
  }
  // Waiting, then from 2 down to 1, resting at 1, and again after three seconds.
  EXPECT_THAT(offsets, ElementsAre(-1, 1.9f, 1.4f, 1, 1, 1.7f));
}

TEST_F(EffectsTest, ASweepAskedForDuringTheFirstWaitLightsThePictureAtOnce) {
  Node& shine = Show("Shine size=400,200\n  +Image sprite=Sprites/UI/CardOn\n  +UIBlinkImage");
  Step();
  const Bitmap before = Headless::Screenshot();
  shine.Require<UIBlinkImage>().StartBlink();
  // Still inside the first wait of one second, when the offset would be -1 had the sweep not been
  // asked for; 0.4 seconds into the sweep it is 2 - 0.4 = 1.6.
  Wait(0.4);
  EXPECT_NEAR(shine.Require<UIBlinkImage>().Offset(), 1.6f, 0.02);
  EXPECT_FALSE(Headless::Screenshot() == before);
}

TEST_F(EffectsTest, TheWipeClosesAndOpensAndThenCallsBack) {
  Node& wipe = Show("Wipe anchor=stretch\n  +RawImage\n  +SwitchAnimShaderEffect fadeInDuration=0.5");
  SwitchAnimShaderEffect& effect = wipe.Require<SwitchAnimShaderEffect>();
  std::vector<std::string> heard;
  effect.FadeIn({kNoOwner, [&] { heard.push_back("in"); }});
  // The wipe jumps to fully open as soon as it is asked to close, before any frame has passed.
  EXPECT_EQ(effect.Radium(), SwitchAnimShaderEffect::kOpen);
  Wait(0.6);
  EXPECT_EQ(effect.Radium(), SwitchAnimShaderEffect::kClosed);
  EXPECT_EQ(wipe.Require<RawImage>().GetMaterial().Get("_Radium").Or(0.0f), SwitchAnimShaderEffect::kClosed);
  effect.FadeOut({kNoOwner, [&] { heard.push_back("out"); }});
  Wait(1.1);
  EXPECT_THAT(heard, ElementsAre("in", "out"));
  EXPECT_EQ(effect.Radium(), SwitchAnimShaderEffect::kOpen);
}

TEST_F(EffectsTest, AnEffectEndsWithItsLongestPartOrFiveSecondsLater) {
  const Ref<Node> endless = &Show(
      "Sparks\n  +ParticleCtrller\n  Glow\n    +ParticleSystem loop=true prewarm=true rate=20 lifetime=1 duration=2");
  const Ref<Node> bare = &Build("Nothing\n  +ParticleCtrller");
  EXPECT_TRUE(bare);
  int over = 0;
  endless->Require<ParticleCtrller>().overCallback = {kNoOwner, [&] { ++over; }};
  // The longest part lasts 2 seconds and a looping effect gets 5 more, so the end falls at about
  // 7: the node is still there at 6.6 and gone by 7.2.
  EXPECT_EQ(endless->Require<ParticleCtrller>().MaxTime(), 2);
  Step();
  EXPECT_FALSE(bare);  // Nothing to wait for.
  Wait(6.6);
  EXPECT_TRUE(endless);  // A prewarmed loop goes on looping while it dies down.
  Wait(0.6);
  EXPECT_FALSE(endless);
  EXPECT_EQ(over, 1);
}

TEST_F(EffectsTest, AnEffectShownAgainLoopsAgain) {
  Node& effect =
      Show("Sparks\n  +ParticleCtrller\n  Glow\n    +ParticleSystem loop=true rate=20 lifetime=1 duration=1");
  ParticleSystem& glow = effect.Find("Glow")->Require<ParticleSystem>();
  // Dying down switches off both looping and emission, so becoming active again has to restore the
  // two of them.
  effect.Require<ParticleCtrller>().DestroyEffectGradually();
  EXPECT_FALSE(glow.Loops());
  EXPECT_FALSE(glow.EmissionEnabled());
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_TRUE(glow.Loops());
  EXPECT_TRUE(glow.EmissionEnabled());
}

TEST_F(EffectsTest, AnEffectCanLastForEverOrEndNow) {
  const Ref<Node> effect =
      &Show("Sparks\n  +ParticleCtrller\n  Glow\n    +ParticleSystem rate=20 lifetime=1 duration=1 order=3");
  ParticleCtrller& control = effect->Require<ParticleCtrller>();
  // With this set, the effect outlives its duration of 1 second; it is still there after 3.
  control.SetMaxTimeUseless(true);
  Wait(3);
  EXPECT_TRUE(effect);
  control.SetAllLayers(100);
  // The given layer is added to the particle system's own order: 100 + 3.
  EXPECT_EQ(effect->Find("Glow")->Require<ParticleSystem>().SortingOrder(), 103);
  control.ResetMaxTimeUseful(-1);
  Wait(2.1);
  EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, LowerThingsAreDrawnOverHigherOnes) {
  // The order is the base minus 100 times the sum of height and offset: at -0.5 that is -3000 + 50
  // = -2950, and an offset of 0.25 gives -3025.
  for (const auto& [y, offset, order] : {std::tuple{0.0f, 0.0f, -3000},
                                         {-0.5f, 0.0f, -2950},
                                         {0.5f, 0.0f, -3050},
                                         {2.0f, 0.0f, -3200},
                                         {0.0f, 0.25f, -3025}}) {
    EXPECT_EQ(PosRendererSorter::OrderAt(y, -3000, offset), order) << y << " " << offset;
  }
  Node& world = Build("Tree at=0,2\n  +SpriteRenderer\n  +PosRendererSorter runOnce=true");
  Step(2);
  EXPECT_EQ(world.Require<SpriteRenderer>().SortingOrder(), -3200);
  // With runOnce the sorter removes itself after setting the order, so a tree that moves later
  // would keep the old one.
  EXPECT_EQ(world.Get<PosRendererSorter>(), nullptr);
}

TEST_F(EffectsTest, EffectsTakeTheOrderOfTheirCanvas) {
  Node& panel = Show("Panel size=200,200\n  +Canvas order=40\n  Spot\n    +SpriteRenderer order=1");
  Node& effect = Build("Effect\n  Sparks\n    +ParticleSystem\n    +SetEffectOrder offset=2");
  effect.Find("Sparks")->Require<SetEffectOrder>().parentCanvas = panel.Get<Canvas>();
  effect.Find("Sparks")->Require<SetEffectOrder>().SetOrder();
  EXPECT_EQ(effect.Find("Sparks")->Require<ParticleSystem>().SortingOrder(), 42);
  UIEffectHelper::AddUIEffect(panel.Find("Spot"), &effect, 5);
  EXPECT_EQ(effect.Parent(), panel.Find("Spot"));
  // The new offset replaces the earlier one: 40 + 5, not 42 + 5, and the order of the sprite on
  // Spot plays no part.
  EXPECT_EQ(effect.Find("Sparks")->Require<ParticleSystem>().SortingOrder(), 45);
  EXPECT_EQ(UIEffectHelper::GetLayerOffset(nullptr, 5), 5);

  const Camera& camera = *Camera::Showing(5);
  Node& half = Show("Half size=200,200 anchor=right");
  // Anchored at the right edge, the node lies half outside the screen, which leaves its two left
  // corners visible.
  EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(half, camera), 2);
  EXPECT_TRUE(RendererExtensions::IsFullyVisibleFrom(panel, camera));
}

TEST_F(EffectsTest, AHiddenNodeStaysUntilItsTimeAndATimerIsCancelledWithIt) {
  Node& never = Show("Never\n  +AutoDisableBehaviour");
  Node& later = Show("Later\n  +AutoDisableBehaviour delayTime=1");
  Wait(0.5);
  // Hiding and showing starts the wait afresh: 0.7 seconds later, 1.2 after the node first
  // appeared, it is still active, and it goes 1 second after the restart.
  later.SetActive(false);
  later.SetActive(true);
  Wait(0.7);
  EXPECT_TRUE(later.ActiveSelf());
  Wait(0.4);
  EXPECT_FALSE(later.ActiveSelf());
  EXPECT_TRUE(never.ActiveSelf());

  const Ref<Node> spark = &Show("Spark\n  +AutoDestroyFx destroyTime=0.5");
  Wait(0.6);
  EXPECT_FALSE(spark);
}

TEST_F(EffectsTest, ABitmapFontShowsItsGlyphsAndKeepsToItsSize) {
  // The sheet is red on its left half and blue on its right, so each glyph can be told by its
  // colour.
  Bitmap sheet(20, 32, {255, 0, 0, 255});
  for (int y = 0; y < 32; ++y) {
    for (int x = 10; x < 20; ++x) sheet.Set(x, y, {0, 0, 255, 255});
  }
  AddResource("Test/Digits.png", sheet.ToPng());
  AddResource("Test/DigitFont.fnt",
              R"({"picture": "Test/Digits", "lineHeight": 32, "glyphs": {"1": [0, 0, 10, 32], "2": [10, 0, 10, 32]}})");
  Node& label = Show("Count size=200,100\n  +Text text=\"1x2\" font=Test/DigitFont size=48\n  +BitmapFontScaling");
  Step();
  // The glyphs are 32 high and the text asks for 48, so the node is scaled by 48 / 32 = 1.5.
  EXPECT_EQ(label.LocalScale(), Vec3::All(1.5f));

  label.SetLocalScale(1);
  label.Require<Text>().SetFontSize(32);
  Step();
  EXPECT_EQ(label.LocalScale(), Vec3::All(1));
  const Bitmap shot = Headless::Screenshot();
  const Vec2 middle = HitTest::CenterOnScreen(label);
  const int y = shot.Height() - middle.y;
  EXPECT_EQ(shot.At(middle.x - 5, y), Color32(255, 0, 0, 255));  // "1", then "2"; the x takes no room.
  EXPECT_EQ(shot.At(middle.x + 5, y), Color32(0, 0, 255, 255));
}

TEST_F(EffectsTest, FreeCornersAndGradientsChangeTheImagesTriangles) {
  Node& image = Show(R"(
Shape size=100,100
  +Image
  +UIMeshModify bindPos=[{x=-50 y=-50} {x=-50 y=50} {x=150 y=50} {x=50 y=-50}]
  +Gradient topColor=#ff0000 bottomColor=#0000ff
)");
  const auto colorAt = [&](Vec2 local) {
    const Bitmap shot = Headless::Screenshot();
    const Vec2 point = LocalToScreen(image, local);
    return shot.At(point.x, shot.Height() - point.y);
  };
  // The slanted right side runs from 50, -50 to 150, 50, so at height 45 the shape reaches x =
  // 145, while at -45 it ends at 55.
  EXPECT_GT(colorAt({100, 45}).r, 200);  // Beyond the rectangle, within the new corner.
  EXPECT_GT(colorAt({0, -45}).b, 200);
  EXPECT_EQ(colorAt({75, -45}), Color32(0, 0, 0, 255));  // Cut off.

  // Flat, it takes the bottom colour; fewer than four corners keep the rectangle.
  Node& flat = Show(
      "Line size=100,100\n  +Image\n  +UIMeshModify bindPos=[{x=-50 y=0} {x=-50 y=0} {x=50 y=0} {x=50 y=0}]\n  "
      "+Gradient bottomColor=#00ff00");
  // All six vertices share one height, which leaves no span from bottom to top to place a colour
  // on.
  std::vector<MeshVertex> vertices(6, MeshVertex{.position = {3, 7}});
  std::vector<int> indices;
  flat.Require<Gradient>().ModifyMesh(vertices, indices);
  EXPECT_EQ(vertices[0].color, Color(0, 1, 0, 1));
  std::vector<MeshVertex> few(6);
  Build("Few\n  +UIMeshModify bindPos=[{x=1 y=1}]").Require<UIMeshModify>().ModifyMesh(few, indices);
  EXPECT_EQ(few.size(), 6u);
}

TEST_F(EffectsTest, AnUndrawnAreaTakesTaps) {
  Node& area = Show("Area size=300,200\n  +RaycastArea\n  +Button");
  // The area sits on a layer that is not drawn, yet it must still be found by the hit test for its
  // button to work.
  EXPECT_EQ(area.Layer(), RaycastArea::kUndrawnLayer);
  int taps = 0;
  area.Require<Button>().onClick.Add({kNoOwner, [&] { ++taps; }});
  Tap(area);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(HitTest::IsWithinReach(area));
}

}  // namespace
}  // namespace Tovane
