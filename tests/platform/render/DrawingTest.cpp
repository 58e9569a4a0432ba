/*
 * Checks what is drawn, pixel by pixel, and how little work it takes. Tests build a scene from
 * template text and then go one of two ways: ColorsAt() reads colours from a screenshot at points
 * in the world, while Compose() records the scene and lets a Compositor paint what changed since
 * its last call. The compositor's picture must equal the screenshot, so savings may not be seen.
 * Counters of draws, painted boxes and rasters show that the savings are made. Tile maps, meshes,
 * particles and the overlay build on the same fixture.
 */
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/headless/Headless.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RasterFiles.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMap.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/render/pixels/RasterCache.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/scene/Changes.h"
#include "platform/scene/NodePool.h"
#include "tests/support/EngineTest.h"

namespace Tovane {

// Found by GoogleTest through the namespace of Color32, so it must stand outside the unnamed
// namespace below. Failed colour checks then read like #FF0000FF.
void PrintTo(const Color32& color, std::ostream* out) {
  *out << Format("#{0:X2}{1:X2}{2:X2}{3:X2}", color.r, color.g, color.b, color.a);
}

namespace {

// A Color32 with no arguments is opaque white, and three arguments leave it opaque.
constexpr Color32 kWhite, kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// The view box equals the size, so shapes are given in pixels of the picture. The attributes go
// into the svg tag itself, which is how a border is passed.
std::string Svg(int side, std::string_view shapes, std::string_view attributes = "") {
  return Format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}" {2}>{1}</svg>)", side, shapes, attributes);
}

class DrawingTest : public EngineTest {
 protected:
  // Pictures of 100 pixels come out one world unit wide. Corner fills just its top left quarter
  // and leaves the rest see-through, so it shows turns and mirroring. Frame is red with a blue
  // middle and borders of 10, for slicing.
  DrawingTest() {
    AddResource("Square.svg", Svg(100, R"(<rect width="100" height="100" fill="#fff"/>)"));
    AddResource("Disc.svg", Svg(100, R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)"));
    AddResource("Corner.svg", Svg(100, R"(<rect width="50" height="50" fill="#f00"/>)"));
    AddResource("Frame.svg", Svg(30, R"(<rect width="30" height="30" fill="#f00"/>
                                        <rect x="10" y="10" width="10" height="10" fill="#00f"/>)",
                                 R"(data-border="10 10 10 10")"));
    // Belongs to every drawing test, so templates that add a second camera draw together with this
    // one.
    m_Camera = &Build("Camera tag=MainCamera\n  +Camera").Require<Camera>();
  }

  static void Resize(int width, int height) {
    Screen::Current().width = width;
    Screen::Current().height = height;
  }

  // Takes one screenshot for all the points. They must lie inside the view.
  std::vector<Color32> ColorsAt(std::initializer_list<Vec2> worldPoints) {
    const Bitmap shot = Headless::Screenshot();
    std::vector<Color32> colors;
    for (const Vec2 point : worldPoints) {
      const Vec2 onScreen = m_Camera->WorldToScreenPoint(point);
      // Screen points count upwards from the bottom and the picture's rows downwards from the top.
      colors.push_back(shot.At(onScreen.x, shot.Height() - onScreen.y));
    }
    return colors;
  }

  // Returns the boxes that were painted, and none means that the picture stood. The compositor
  // remembers the frame before, so tests that count call this first to settle it.
  std::vector<PixelBox> Compose() { return m_Compositor.Update(RecordScreen(), Screen::Current().Size()); }

  Ref<Camera> m_Camera;
  Compositor m_Compositor;
};

using testing::ElementsAre;

TEST_F(DrawingTest, TheCameraShowsAllOfTheDesignSizeAtAnyShape) {
  m_Camera->GetNode().SetPosition({2, 1});
  // The design size of 13.34 by 7.5 must fit whole. At 800 by 600 the width decides, and the
  // height grows to 13.34 × 600 / 800 = 10.005. At 2100 by 900 the height decides, and the width
  // grows to 7.5 × 2100 / 900 = 17.5.
  for (auto [width, height, shown] :
       {std::tuple{1334, 750, Vec2(13.34, 7.5)}, {800, 600, Vec2(13.34, 10.005)}, {2100, 900, Vec2(17.5, 7.5)}}) {
    Resize(width, height);
    EXPECT_LT((m_Camera->WorldRect().Size() - shown).Length(), 1e-3) << width;
    EXPECT_LT((m_Camera->WorldToScreenPoint(Vec2(2, 1) + shown / 2) - Vec2(width, height)).Length(), 0.1) << width;
    EXPECT_LT((m_Camera->ViewportToWorldPoint({0, 0.5}) - Vec3(2 - shown.x / 2, 1)).Length(), 1e-3) << width;
  }
}

TEST_F(DrawingTest, CamerasThenOrdersThenTheTreeDecideWhatIsOnTop) {
  // Three squares of width 1, 2 and 3 share a middle, so points further right show the one
  // beneath. The parked child is large and has the highest order, yet no camera shows layer 10.
  // The interface child has the lowest order and still lies on top, as its camera draws later.
  Build(R"(
Scene
  High
    +SpriteRenderer sprite=Square color=#ff0000 order=1 size=1,1
  Earlier
    +SpriteRenderer sprite=Square color=#0000ff size=3,1
  Later
    +SpriteRenderer sprite=Square color=#00ff00 size=2,1
  Parked layer=10
    Child
      +SpriteRenderer sprite=Square order=99 size=9,9
  Interface layer=5
    +Camera layers=[5] depth=1
    Child at=0,0.5
      +SpriteRenderer sprite=Square order=-99 size=0.5,0.5)");
  EXPECT_THAT(ColorsAt({{0, 0}, {0.75, 0}, {1.25, 0}, {2, 0}, {0, 0.4}}),
              ElementsAre(kRed, kGreen, kBlue, kBlack, kWhite));
}

TEST_F(DrawingTest, PicturesAreTurnedMirroredSlicedAndTiled) {
  struct Case {
    const char *node, *renderer;
    Vec2 red, other;
    Color32 otherColor;
  };
  // Each case names a point that must be red and one that must not. A sliced border stays 0.1
  // units wide; were the picture stretched to 2 units, the border would grow to 0.67 and the point
  // at 0.75 would be red. Turned by 45 degrees, the corner at a distance of 0.71 points straight
  // up, past 0.6.
  for (const Case& each : {Case{"", "sprite=Corner", {-0.2, 0.2}, {0.2, 0.2}, kBlack},
                           {"", "sprite=Corner flipX=true", {0.2, 0.2}, {-0.2, 0.2}, kBlack},
                           {"scale=1,-1", "sprite=Corner", {-0.2, -0.2}, {-0.2, 0.2}, kBlack},
                           {"rotation=90", "sprite=Corner", {-0.2, -0.2}, {-0.2, 0.2}, kBlack},
                           {"rotation=-45", "sprite=Corner", {0, 0.6}, {-0.3, 0.1}, kBlack},
                           {"", "sprite=Frame fit=Sliced size=2,1", {0.92, 0}, {0.75, 0.3}, kBlue},
                           {"rotation=90", "sprite=Frame fit=Sliced size=2,1", {0, 0.92}, {0.3, 0.75}, kBlue},
                           {"", "sprite=Corner fit=Tiled size=4,1", {1.2, 0.2}, {-0.2, 0.2}, kBlack}}) {
    Node& node = Build(Format("Thing {0}\n  +SpriteRenderer {1}", each.node, each.renderer));
    EXPECT_THAT(ColorsAt({each.red, each.other}), ElementsAre(kRed, each.otherColor)) << each.node << each.renderer;
    // Gone from the next screenshot without a step, so the cases do not lie over one another.
    node.Destroy();
  }
}

TEST_F(DrawingTest, TurnedEdgesAreSoftAndLeaveNoDarkFringe) {
  Resize(400, 225);
  Build(
      "Things rotation=17 scale=3.3\n  +SpriteRenderer sprite=Disc\n  Beside at=1,0\n    +SpriteRenderer "
      "sprite=Square");
  const Bitmap onBlack = Headless::Screenshot();
  // Gathers the distinct pixels of the whole picture, from the first row to the end of the last.
  // Hard edges would give little more than black and white.
  const std::set<Pixel> shades(onBlack.Row(0), onBlack.Row(onBlack.Height()));
  EXPECT_GT(shades.size(), 100u);

  // White pictures on white must leave no trace. An edge pixel mixed with the black of see-through
  // pixels would come out darker here.
  m_Camera->SetBackground({});
  EXPECT_TRUE(Headless::Screenshot() == Bitmap(400, 225, kWhite));
}

TEST_F(DrawingTest, MasksAndMaterialsDecideWhereAndHowASpriteShows) {
  // The disc reaches 0.4 units from the middle, so the point at 0 lies in the mask and the one at
  // 0.9 outside, while the sprite covers both.
  Build("Mask\n  +SpriteMask sprite=Disc");
  struct Case {
    const char* settings;
    Color32 middle, side;
  };
  // Red over blue tells the cases apart: added they are magenta, and red as grey is 0.299 × 255 =
  // 76. In the last case the sprite shows from x = 0.5 to 2 only, which keeps the side and cuts
  // the middle.
  for (const Case& each : {
           Case{"masking=Inside", kRed, kBlue},
           {"masking=Outside", kBlue, kRed},
           {"material={shader=Additive}", {255, 0, 255}, {255, 0, 255}},
           {"material={shader=Grey}", {76, 76, 76}, {76, 76, 76}},
           {"material={shader=Spotlight properties={_Silder=0.5}}", kBlue, kRed},
           {"material={shader=Wipe properties={_Radium=0.46}}", kBlue, kBlue},
           {"material={shader=Wipe properties={_Radium=-0.1}}", kRed, kRed},
           {"material={properties={_MinX=0.5 _MaxX=2 _MinY=-1 _MaxY=1}}", kBlue, kRed},
       }) {
    m_Camera->SetBackground(Color::From(kBlue));
    Node& node = Build(Format("Thing\n  +SpriteRenderer sprite=Square size=2,2 color=#ff0000 {0}", each.settings));
    EXPECT_THAT(ColorsAt({{0, 0}, {0.9, 0}}), ElementsAre(each.middle, each.side)) << each.settings;
    node.Destroy();
  }
}

// The hole is placed in the viewport, so at another window size it still lies over the same part of the world. A side
// of 0.1 is 1.33 world units across x, one of 0.2 is 1.5 across y.
TEST_F(DrawingTest, AShapedHoleOpensOverItsPartOfTheViewport) {
  constexpr std::string_view kHole = "_CenterX=0.5 _CenterY=0.5 _Width=0.1 _Height=0.2 _Radium=0.1";
  struct Case {
    const char* settings;
    Color32 middle, side, corner, left, beyond;
  };
  for (const Vec2 size : {Vec2(400, 225), Vec2(800, 450)}) {
    Resize(size.x, size.y);
    // The corner point lies inside the box of 1.33 by 1.5 but near its corner, which shapes 2 and
    // 3 leave covered. The left point is at 0.5 - 1.1 / 13.34 = 0.42 across the viewport, so an
    // edge at 0.49 covers it when _CheckEdge is 1. The middle, at 0.5, stays open.
    for (const Case& each : {
             Case{"_Shape=0", kRed, kRed, kRed, kRed, kRed},
             {"_Shape=1", kBlue, kBlue, kBlue, kBlue, kRed},
             {"_Shape=2", kBlue, kBlue, kRed, kBlue, kRed},
             {"_Shape=3", kBlue, kBlue, kRed, kBlue, kRed},
             {"_Shape=1 _CheckEdge=-1 _Edge=[0.5 0 1 1]", kBlue, kBlue, kBlue, kBlue, kRed},
             {"_Shape=1 _CheckEdge=1 _Edge=[0.49 0 1 1]", kBlue, kBlue, kBlue, kRed, kRed},
             {"_Shape=1 _Width=0", kRed, kRed, kRed, kRed, kRed},
         }) {
      m_Camera->SetBackground(Color::From(kBlue));
      // Doubled braces come out of Format() as single ones, which the template needs around the
      // material.
      Node& node =
          Build(Format("Dim\n  +SpriteRenderer sprite=Square size=40,40 color=#ff0000 material={{shader=Hole "
                       "properties={{{0} {1}}}}}",
                       kHole, each.settings));
      EXPECT_THAT(ColorsAt({{0, 0}, {1.1, 0}, {1.15, 1.3}, {-1.1, -0.5}, {2, 0}}),
                  ElementsAre(each.middle, each.side, each.corner, each.left, each.beyond))
          << each.settings << " at " << size.x << "x" << size.y;
      node.Destroy();
    }
  }
}

TEST_F(DrawingTest, OneOrTwoCirclesLightTheDarkThatLetsSomeLightThrough) {
  struct Case {
    const char* settings;
    Color32 first, second, between;
  };
  // Half of the red cover over the blue background.
  const Color32 kHalfLit{127, 0, 128};
  // The first two points lie 0.28 and 0.42 from their circles' centres and the third 1.5 from
  // both. The second circle counts only when it is switched on. A centre may be written with a
  // comma or as a list of four.
  for (const Case& each : {
           Case{"_Slider=0.5 _Center=-1,0 _Center2=2,0", kBlue, kRed, kRed},
           {"_Slider=0.5 _Center=-1,0 _Center2=2,0 _UseSecondCircle=1", kBlue, kBlue, kRed},
           {"_Slider=0.5 _Center=[-1 0 0 0] _Center2=[2 0 0 0] _UseSecondCircle=1 _AlphaSlider=0.5", kBlue, kBlue,
            kHalfLit},
           {"_Slider=0 _Center=-1,0", kRed, kRed, kRed},
       }) {
    m_Camera->SetBackground(Color::From(kBlue));
    Node& node = Build(Format(
        "Dim\n  +SpriteRenderer sprite=Square size=40,40 color=#ff0000 material={{shader=Circles properties={{{0}}}}}",
        each.settings));
    EXPECT_THAT(ColorsAt({{-1.2, 0.2}, {2.3, -0.3}, {0.5, 0}}), ElementsAre(each.first, each.second, each.between))
        << each.settings;
    node.Destroy();
  }
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatSurvivesPng) {
  // Four units wide, with the red quarter up and to the left of the middle. In the texture of 320
  // by 180 that is up and left of (160, 90), so (150, 80) is red and (170, 80) is empty.
  Build("Thing scale=4\n  +SpriteRenderer sprite=Corner color=#ffffff80");
  const auto texture = std::make_shared<RenderTexture>(320, 180);
  m_Camera->SetTargetTexture(texture);
  m_Camera->Render();

  const Bitmap pixels = Sprite::FromPng(texture->EncodeToPng())->Pixels();
  // The colour comes back at full strength with its alpha of 128 beside it, not darkened by it.
  EXPECT_EQ(pixels.At(150, 80), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(pixels.At(170, 80).a, 0);
  // Just up and left of the screen's middle, where the red would be if the camera still drew to
  // the screen as well.
  EXPECT_EQ(Headless::Screenshot().At(660, 370), kBlack);
}

TEST_F(DrawingTest, ALargePictureShowsNoTraceOfTheBandsItIsDrawnIn) {
  constexpr std::string_view kShapes = R"svg(
    <linearGradient id="a" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <radialGradient id="b" gradientUnits="userSpaceOnUse" cx="500" cy="600" r="300">
      <stop offset="0" stop-color="#0f0"/><stop offset="1" stop-color="#00f"/></radialGradient>
    <rect width="900" height="900" fill="url(#a)"/><circle cx="500" cy="600" r="250" fill="url(#b)"/>)svg";
  // The same drawing made by the sprite and by the bitmap in one go. Gradients are the hard part:
  // one is measured by its shape's box and the other by the picture, and both must keep their
  // place from band to band.
  const Bitmap banded = Sprite::FromSvg(Svg(900, kShapes))->Pixels(), whole = Bitmap::FromSvg(Svg(900, kShapes));
  for (int y = 0; y < 900; ++y) {
    // One column crosses both gradients: at x = 450 the circle reaches from y = 355 to 845.
    const Color32 a = banded.At(450, y), b = whole.At(450, y);
    ASSERT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a), 4) << y;
  }
}

TEST_F(DrawingTest, MalformedPicturesAreRefusedByName) {
  // Each file has one mistake: a stroke-width that must not pass for a width, borders of 6 + 6 =
  // 12 in a picture of 10, a PNG that breaks off, and an atlas that does not exist. Load() gives
  // nothing and the log names the file.
  for (const auto& [file, bytes] : {std::pair<std::string, std::string>{"NoSize.svg", R"(<svg stroke-width="3"/>)"},
                                    {"Border.svg", Svg(10, "", R"(data-border="6 0 6 0")")},
                                    {"Cut.png", Bitmap(8, 8).ToPng().substr(0, 20)},
                                    {"Lost.tile", R"({"atlas": "Nowhere"})"}}) {
    AddResource(file, bytes);
    EXPECT_FALSE(Resources().Load(file.substr(0, file.find('.'))));
    EXPECT_TRUE(Logged(file));
  }
}

TEST_F(DrawingTest, RepaintingOnlyWhatChangedGivesTheSamePicture) {
  Resize(333, 187);
  // A fixed seed, so a failing round comes back with the same changes.
  RandomGenerator random(7);
  std::vector<Ref<Node>> things;
  for (int i = 0; i < 12; ++i) {
    // Overlapping and partly see-through, so a wrong order or a layer painted twice changes the
    // colours.
    things.push_back(&Build(Format("Thing\n  +SpriteRenderer sprite={0} color=#ff80{1:X2}c0 size=3,2 fit=Sliced",
                                   std::array{"Disc", "Corner", "Frame"}[i % 3], i * 20)));
  }
  for (int round = 0; round < 200; ++round) {
    Node& thing = *things[random.Range(0, 12)];
    switch (random.Range(0, 4)) {
      case 0: thing.SetActive(!thing.ActiveSelf()); break;
      case 1: thing.SetPosition(random.InsideUnitCircle() * 6); break;
      case 2: thing.SetLocalRotation(random.Range(0, 12) * 30); break;
      case 3: thing.Require<SpriteRenderer>().SetSortingOrder(random.Range(0, 3)); break;
    }
    if (round % 3 == 0) continue;  // So that some frames have several changes.
    Compose();
    ASSERT_TRUE(m_Compositor.Frame() == Headless::Screenshot()) << round;
    // Nothing changed since the line before, so a second pass must find nothing to paint.
    ASSERT_THAT(Compose(), testing::IsEmpty());
  }
}

// As into a window's surface: the screen lies inside a wider and taller picture, whose pixels beyond it stay as they
// were.
TEST_F(DrawingTest, PaintingIntoPixelsThatItDoesNotOwnGivesTheSamePicture) {
  Resize(120, 80);
  constexpr int kLeft = 7, kTop = 3;
  Bitmap surface(150, 90, kGreen);
  // Starts at column 7 of row 3 and is told the width of the whole surface, so that each next row
  // begins 150 pixels on and not 120.
  const PixelRows rows{surface.Row(kTop) + kLeft, 120, 80, surface.Width()};
  Node& disc = Build("Thing\n  +SpriteRenderer sprite=Disc color=#ff8040");
  m_Compositor.PaintInto(rows);
  EXPECT_THAT(Compose(), ElementsAre(PixelBox{0, 0, 120, 80}));
  EXPECT_TRUE(rows.Copy() == Headless::Screenshot());

  disc.SetPosition({0.2f, 0.1f});
  EXPECT_THAT(Compose(), testing::SizeIs(1));
  EXPECT_TRUE(rows.Copy() == Headless::Screenshot());
  // While it paints into other pixels, the compositor keeps no picture of its own.
  EXPECT_TRUE(m_Compositor.Frame() == Bitmap());
  // Two corners of the surface, and one point just beyond the left, right and bottom edge of the
  // screen within it.
  for (auto [x, y] : {std::pair{0, 0}, {kLeft - 1, 40}, {kLeft + 120, 40}, {60, kTop + 80}, {149, 89}}) {
    EXPECT_EQ(surface.At(x, y), kGreen) << x << "," << y;
  }

  // Given again, as a surface made anew, it is painted whole even though nothing changed.
  m_Compositor.PaintInto(rows);
  EXPECT_THAT(Compose(), ElementsAre(PixelBox{0, 0, 120, 80}));
  // Without rows it goes back to a picture of its own, which must then be complete.
  m_Compositor.PaintInto({});
  Compose();
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// As the splash's backdrop, which its file gives back in a moment, is not held beside the screen that follows it.
TEST_F(DrawingTest, APictureKeptAsPixelsMakesWayOnceAWholeFrameWentWithoutIt) {
  AddResource("Dot.svg", Svg(100, R"(<circle cx="50" cy="50" r="10" fill="#0f0"/>)"));
  RasterFiles::Open(Scratch() / "pixels", 1);
  RasterFiles::Keep("Square");
  Node& kept = Build("Kept scale=3\n  +SpriteRenderer sprite=Square");
  SpriteRenderer& front = Build("Front\n  +SpriteRenderer sprite=Disc order=1").Require<SpriteRenderer>();
  Compose();
  RasterFiles::Open(Scratch() / "pixels", 1);  // Once its file is written.
  // New rasters in front of it, frame after frame, leave it be while it shows.
  for (const char* sprite : {"Corner", "Frame"}) {
    front.SetSprite(Resources().Require<Sprite>(sprite));
    Compose();
  }
  // Square, Disc, Corner and Frame, once each. A fifth would mean that the backdrop had been given
  // up while it still showed.
  EXPECT_EQ(RasterCache::Current().RasterizedCount(), 4);

  // Gone for a frame, it makes way for the next new raster, and comes back from its file when it is shown again.
  kept.SetActive(false);
  Compose();
  front.SetSprite(Resources().Require<Sprite>("Dot"));
  Compose();
  const int rasterized = RasterCache::Current().RasterizedCount();
  kept.SetActive(true);
  Compose();
  EXPECT_EQ(RasterCache::Current().RasterizedCount(), rasterized + 1);
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// Counts how often it is asked for its quad: a white square of one world unit.
struct CountedSquare : Drawable {
  void Draw(Painter& painter) override {
    ++draws;
    painter.Draw({.rect = {-0.5f, -0.5f, 1, 1}, .color = {1, 1, 1, 1}});
  }
  int draws = 0;
};

TEST_F(DrawingTest, WhatAnOpaqueBackdropHidesIsNeitherAskedForNorPainted) {
  CountedSquare& hidden = Node::Create("Hidden").Add<CountedSquare>();
  Node& backdrop = Build("Backdrop scale=20\n  +SpriteRenderer sprite=Square color=#3060a0 order=1");
  Node& above = Build("Above\n  +SpriteRenderer sprite=Disc order=2");
  Compose();
  Compose();
  // Counting starts once the scene has settled, so the draws of the first two frames do not
  // matter.
  hidden.draws = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    hidden.GetNode().SetPosition({frame * 0.5f, 0});
    // The square moves in each frame, yet the backdrop, 20 units wide on a view of 13.34, hides it
    // wherever it goes. Nothing on the screen changes, so nothing is painted.
    EXPECT_THAT(Compose(), testing::IsEmpty());
  }
  EXPECT_EQ(hidden.draws, 0);

  above.SetPosition({1, 1});
  EXPECT_THAT(Compose(), testing::Not(testing::IsEmpty()));
  // Once the backdrop lets light through, the square must be drawn again, at the place it reached
  // while hidden.
  backdrop.Require<SpriteRenderer>().SetColor({1, 1, 1, 0.5f});
  Compose();
  EXPECT_GT(hidden.draws, 0);
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// A camera that draws under one whose backdrop hides the whole screen is not asked for anything.
TEST_F(DrawingTest, WhatACameraDrawsUnderAnOpaqueBackdropIsNotAskedFor) {
  CountedSquare& hidden = Node::Create("Hidden").Add<CountedSquare>();
  Node& backdrop = Build(
      "Interface layer=5\n  +Camera layers=[5] depth=1\n  Backdrop scale=20\n    +SpriteRenderer "
      "sprite=Square color=#3060a0");
  Compose();
  Compose();
  hidden.draws = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    hidden.GetNode().SetPosition({frame * 0.5f, 0});
    EXPECT_THAT(Compose(), testing::IsEmpty());
  }
  EXPECT_EQ(hidden.draws, 0);

  // Just the picture goes and the camera above stays, so the square under it has to come back.
  backdrop.Find("Backdrop")->SetActive(false);
  Compose();
  EXPECT_GT(hidden.draws, 0);
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// A record draws again only the trees in which a change was noted, and takes the rest over from the last one; what it
// gives is always what a record afresh gives.
TEST_F(DrawingTest, ARecordDrawsAgainOnlyWhatChanged) {
  Node& parent = Build("Parent\n  +SpriteRenderer sprite=Square color=#3060a0");
  CountedSquare& child = Node::Create("Child", &parent).Add<CountedSquare>();
  Node& sibling = Build("Sibling at=1,0\n  +SpriteRenderer sprite=Disc", &parent);
  CountedSquare& other = Node::Create("Other").Add<CountedSquare>();
  Build("Mask\n  +SpriteMask sprite=Disc");
  Node& masked = Build("Masked at=-2,0\n  +SpriteRenderer sprite=Square masking=Inside");
  // Says which of two counted squares a change may have drawn again: the child, which shares a
  // parent with the sibling, and the other, which stands in a tree of its own.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool childDraws, otherDraws;
  };
  // The cases run in order on one scene, so each starts from what the last one left. A change to
  // the parent draws its whole tree again, with the child, while a change to a sibling leaves the
  // child alone. Changes to a material, the mask or the camera can touch the whole picture and
  // draw both.
  const std::vector<Case> cases{
      {"nothing", [] {}, false, false},
      {"a sibling moves",
       [&] {
         sibling.SetPosition({1, 1});
       },
       false, false},
      {"a sibling's colour",
       [&] {
         sibling.Require<SpriteRenderer>().SetColor({1, 0, 0, 1});
       },
       false, false},
      {"a sibling goes first", [&] { sibling.SetAsFirstSibling(); }, false, false},
      {"a sibling goes above all", [&] { sibling.Require<SpriteRenderer>().SetSortingOrder(5); }, false, false},
      {"a sibling is switched off", [&] { sibling.SetActive(false); }, false, false},
      {"and on", [&] { sibling.SetActive(true); }, false, false},
      {"a new sibling", [&] { Build("New\n  +SpriteRenderer sprite=Square", &parent); }, false, false},
      {"the masked one moves",
       [&] {
         masked.SetPosition({-2, 1});
       },
       false, false},
      {"the parent moves",
       [&] {
         parent.SetPosition({0, 1});
       },
       true, false},
      {"the parent's colour",
       [&] {
         parent.Require<SpriteRenderer>().SetColor({0, 1, 0, 1});
       },
       true, false},
      {"the child is switched off and on",
       [&] {
         child.SetEnabled(false);
         // Records while the child is off. Without it, off and on would reach the next record as
         // one change.
         RecordScreen();
         child.SetEnabled(true);
       },
       true, false},
      {"a material's value, which names no node",
       [&] {
         masked.Require<SpriteRenderer>().GetMaterial().SetVector("_Color", {1, 1, 1, 0.5f});
       },
       true, true},
      {"the mask",
       [] {
         Scene::Current().Find("Mask")->SetPosition({-2, 0});
       },
       true, true},
      {"the camera",
       [&] {
         m_Camera->GetNode().SetPosition({0.5f, 0});
       },
       true, true},
  };
  // Gives the first case a record to take over from.
  RecordScreen();
  for (const Case& each : cases) {
    child.draws = other.draws = 0;
    each.change();
    // The counts are read before the record afresh below, which draws everything and would raise
    // both.
    const DrawList kept = RecordScreen();
    EXPECT_EQ(child.draws > 0, each.childDraws) << each.what;
    EXPECT_EQ(other.draws > 0, each.otherDraws) << each.what;
    EXPECT_TRUE(kept == RecordScreen(true)) << each.what;
  }
}

TEST_F(DrawingTest, APictureThatMovesByLessThanAPixelIsNotPaintedAgain) {
  Node& square = Build("Square\n  +SpriteRenderer sprite=Square color=#c04020");
  Compose();
  constexpr float kPixel = 0.01f;  // In world units, at 100 pixels to one.
  // A third of a pixel rounds to no move at all; 0.8 of a pixel, below, rounds to one.
  square.SetPosition({0.3f * kPixel, 0});
  EXPECT_THAT(Compose(), testing::IsEmpty());
  square.SetPosition({0.8f * kPixel, 0});
  const std::vector<PixelBox> painted = Compose();
  ASSERT_EQ(painted.size(), 1);
  EXPECT_LE(painted[0].Width(), 102);  // Where it was and where it is, and no more.
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// The layers under a spinning picture are painted once and then kept, until one of them changes where it spins: in the
// box painted now, or in a corner that only its turns of 45 degrees reach.
TEST_F(DrawingTest, WhatLiesUnderAPictureThatKeepsTurningIsKeptUntilItChanges) {
  Resize(333, 187);
  Build("Ground scale=8\n  +SpriteRenderer sprite=Square color=#3060a0");
  Node& under = Build("Under\n  +SpriteRenderer sprite=Frame size=3,2 fit=Sliced color=#ffffffc0 order=1");
  Node& speck = Build("Speck scale=0.1\n  +SpriteRenderer sprite=Square order=1");
  speck.SetPosition({0.6f, 0.6f});
  Node& spinning = Build("Spinning\n  +SpriteRenderer sprite=Corner order=2");
  Node& over = Build("Over\n  +SpriteRenderer sprite=Disc color=#80ff80a0 order=3");
  Compose();
  const size_t cached = RasterCache::Current().Bytes();
  for (int frame = 1; frame <= 40; ++frame) {
    // The angle jumps about within a turn and a full turn is added every five frames, so the
    // picture is at a new angle in each frame.
    spinning.SetLocalRotation(std::array{45, 90, 135, 180, 270}[frame % 5] + frame / 5 * 360);
    // Falls on frames at 270 degrees, when the spinning box reaches 0.5 units and misses the speck
    // at 0.6. The next frame is at 45 degrees and reaches 0.71, so a layer kept from before the
    // change would show the old colour there.
    if (frame % 10 == 4) speck.Require<SpriteRenderer>().SetColor({1, frame / 40.0f, 0, 1});
    if (frame % 10 == 7) under.SetPosition({frame / 40.0f, 0});
    if (frame % 10 == 8) over.SetPosition({0, frame / 40.0f});
    Compose();
    ASSERT_TRUE(m_Compositor.Frame() == Headless::Screenshot()) << frame;
  }
  // The kept layers are counted among the cache's bytes, which shows that they were in use.
  EXPECT_GT(RasterCache::Current().Bytes(), cached);
}

// A square of two world units, as two triangles that share a diagonal.
constexpr char kSquareMesh[] = R"({"vertices": [[-1,-1], [-1,1], [1,1], [1,-1]], "uvs": [[0,0], [0,1], [1,1], [1,0]],
                                   "triangles": [0,1,2, 0,2,3]})";

TEST_F(DrawingTest, MeshesShowTheirPictureAndTheirColoursAndPaintEachPixelOnce) {
  AddResource("Plate.mesh", kSquareMesh);
  AddResource("Corners.png", [] {
    Bitmap corners(2, 2, kRed);  // Top left red, top right green, bottom left blue, bottom right white.
    corners.Set(1, 0, kGreen), corners.Set(0, 1, kBlue), corners.Set(1, 1, kWhite);
    return corners.ToPng();
  }());
  Node& node = Build("Square\n  +MeshFilter mesh=Plate\n  +MeshRenderer texture=Corners");
  // The point just beyond the square's edge at 1 must show the background. The other four show
  // that texture coordinates count upwards, with (0, 0) at the bottom left.
  EXPECT_THAT(ColorsAt({{-0.9f, 0.9f}, {0.9f, 0.9f}, {-0.9f, -0.9f}, {0.9f, -0.9f}, {1.1f, 0}}),
              ElementsAre(kRed, kGreen, kBlue, kWhite, kBlack));

  // Half see-through: the pixels on the shared diagonal are no darker than those beside it.
  MeshRenderer& renderer = node.Require<MeshRenderer>();
  renderer.SetTexture(nullptr);
  renderer.SetColor({1, 1, 1, 0.5f});
  const Bitmap shot = Headless::Screenshot();
  const Vec2 corner = m_Camera->WorldToScreenPoint({-1, -1, 0});
  for (int step = 2; step < 50; step += 7) {
    // Walks up the shared diagonal from the bottom left corner, one pixel right for each pixel up.
    // A pixel painted by both triangles would be about three quarters white instead of half.
    const int x = corner.x + step, y = shot.Height() - corner.y - step;
    EXPECT_EQ(shot.At(x - 1, y), shot.At(x + 3, y)) << step;  // Its centre lies on the diagonal.
    EXPECT_EQ(shot.At(x, y), shot.At(x + 3, y)) << step;
  }
}

TEST_F(DrawingTest, AMeshAtRestCostsNothingAndAChangedOneIsPaintedAgain) {
  AddResource("Plate.mesh", kSquareMesh);
  Node& node = Build("Square\n  +MeshFilter mesh=Plate\n  +MeshRenderer color=#ff0000");
  Compose();
  EXPECT_THAT(Compose(), testing::IsEmpty());
  node.Require<MeshRenderer>().SetColor({0, 0, 1});
  // A new colour alone, with the shape and the place unchanged, must be noticed.
  EXPECT_THAT(Compose(), testing::SizeIs(1));
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
  node.SetPosition({2, 0, 0});
  Compose();
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

TEST_F(DrawingTest, MalformedMeshesAreRefusedByName) {
  // An index beyond the last vertex, a number of indices that does not divide by three, more
  // texture coordinates than vertices, and a misspelt field.
  for (const auto& [file, json] :
       {std::pair<std::string, std::string>{"Far.mesh", R"({"vertices": [[0,0]], "triangles": [0,0,1]})"},
        {"Odd.mesh", R"({"vertices": [[0,0], [1,0]], "triangles": [0,1]})"},
        {"Uvs.mesh", R"({"vertices": [[0,0]], "uvs": [[0,0], [1,1]]})"},
        {"Typo.mesh", R"({"vertexes": []})"}}) {
    AddResource(file, json);
    EXPECT_FALSE(Resources().Load(file.substr(0, file.find('.'))));
    EXPECT_TRUE(Logged(file)) << file;
  }
}

TEST_F(DrawingTest, AGrowingSpriteIsRasterisedNowAndThenAndIsSharpAtRest) {
  Node& disc = Build("Thing\n  +SpriteRenderer sprite=Disc");
  Compose();
  for (int frame = 0; frame < 60; ++frame) {
    // Grows a little in each frame, from about 101 to 298 pixels across.
    disc.SetLocalScale(1.01f + frame / 30.0f);
    const std::vector<PixelBox> painted = Compose();
    ASSERT_EQ(painted.size(), 1u);
    // The old and the new place fit in one box that is hardly wider than the disc at its largest.
    EXPECT_LT(painted[0].Width(), 320);
  }
  // Between rasters the last one is enlarged, so 60 sizes cost four rasters at most. That is why
  // the picture may differ from the sharp screenshot while it grows.
  EXPECT_LE(RasterCache::Current().RasterizedCount(), 4);
  EXPECT_FALSE(m_Compositor.Frame() == Headless::Screenshot());

  // A few frames at rest are enough to have it rasterised at its true size.
  for (int frame = 0; frame < 3; ++frame) Compose();
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

// A backdrop that zooms as its screen opens would cost a raster larger than the screen at each step of the zoom.
TEST_F(DrawingTest, APictureLargerThanTheScreenIsEnlargedWhileItZooms) {
  // In pixels the disc's picture grows from 1400 to 2400, on a screen that is 1334 wide.
  constexpr float kScreenWide = 14, kZoomed = 24;
  Node& backdrop = Build("Backdrop\n  +SpriteRenderer sprite=Disc");
  backdrop.SetLocalScale(kScreenWide);
  Compose();
  ASSERT_EQ(RasterCache::Current().RasterizedCount(), 1);
  // At rest it was rasterised only where it is seen, so the zoom needs one raster of the whole.
  for (int frame = 1; frame <= 30; ++frame) {
    backdrop.SetLocalScale(kScreenWide + (kZoomed - kScreenWide) * frame / 30);
    Compose();
  }
  // One raster for the part seen at rest and one of the whole, which then served all 30 steps.
  EXPECT_EQ(RasterCache::Current().RasterizedCount(), 2);

  for (int frame = 0; frame < 3; ++frame) Compose();
  EXPECT_TRUE(m_Compositor.Frame() == Headless::Screenshot());
}

TEST_F(DrawingTest, ABackdropBeyondTheScreenIsRasterisedOnlyWhereItIsSeen) {
  constexpr int kSide = 2000;  // Pixels: it reaches beyond a 1334×750 screen on all four sides.
  AddResource("Rings.svg", Svg(100, R"(<rect width="100" height="100" fill="#204080"/>
                                       <circle cx="50" cy="50" r="30" fill="none" stroke="#f0c000" stroke-width="3"/>
                                       <circle cx="47" cy="52" r="18" fill="#c03060"/>)"));
  Build("Backdrop scale=20\n  +SpriteRenderer sprite=Rings");
  Compose();
  // About one million pixels for the part on the screen, where the whole backdrop would take four
  // million.
  EXPECT_EQ(RasterCache::Current().Bytes(), sizeof(Pixel) * 1334 * 750);

  // Drawn in other bands, its edges may be smoothed a little differently; a pixel out of place would show all along
  // them.
  constexpr double kMostOff = 0.002;
  const Bitmap whole = Resources().Require<Sprite>("Rings")->Rasterize(kSide, kSide);
  const Bitmap& frame = m_Compositor.Frame();
  // The middles coincide, so the screen begins at column (2000 - 1334) / 2 = 333 and row (2000 -
  // 750) / 2 = 625 of the whole picture.
  const int left = (kSide - frame.Width()) / 2, top = (kSide - frame.Height()) / 2;
  int off = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Color32 shown = ToColor(frame.Row(y)[x]), drawn = ToColor(whole.Row(top + y)[left + x]);
      // Counts a pixel as off when its three channels differ by more than 2 in all. The limit of
      // 0.002 allows for about 2000 such pixels.
      off += std::abs(shown.r - drawn.r) + std::abs(shown.g - drawn.g) + std::abs(shown.b - drawn.b) > 2;
    }
  }
  EXPECT_LT(off, kMostOff * frame.Width() * frame.Height());
}

TEST_F(DrawingTest, TheCacheOutlivesTheAssetAndKeepsToItsBudget) {
  RasterCache& cache = RasterCache::Current();
  for (int i = 0; i < 2; ++i) {
    cache.Exactly(*Resources().Require<Sprite>("Disc"), {50, 50});
    // The sprite is dropped and loaded anew for the second round, and its raster must still be
    // found.
    Resources().UnloadUnused();
  }
  EXPECT_EQ(cache.RasterizedCount(), 1);

  for (int side = 1000; side < 1010; ++side) {
    cache.BeginFrame();
    // Asked for in each frame, so it must outlast the larger pictures that are dropped around it.
    cache.Exactly(*Resources().Require<Sprite>("Disc"), {50, 50});
    cache.Exactly(*Resources().Require<Sprite>("Corner"), Vec2(side, side));
  }
  // The disc once and ten sizes of Corner. The ten hold over a million pixels each on average, far
  // more than the budget at four bytes a pixel, so the older ones must have gone.
  EXPECT_EQ(cache.RasterizedCount(), 11);
  EXPECT_LT(cache.Bytes(), 21u << 20);
}

class TileMapTest : public DrawingTest {
 protected:
  // The white square in each picture is 47.4 pixels wide, or 0.474 units, while a cell is 0.46.
  // Neighbours therefore overlap a little, which is what closes the seams.
  TileMapTest() {
    for (const char* neighbours : {"0", "3", "19", "255"}) {
      AddResource(Format("Wall/{0}.svg", neighbours),
                  Svg(72, R"(<rect x="12.3" y="12.3" width="47.4" height="47.4" fill="#fff"/>)"));
    }
    AddResource("Soil.tile", R"({"atlas": "Wall"})");
    m_Tile = Resources().Require<Tile>("Soil");
    m_Map = &Build("Map\n  +TileMap cellSize=0.46").Require<TileMap>();
  }

  TilePtr m_Tile;
  Ref<TileMap> m_Map;
};

TEST_F(TileMapTest, NeighboursChooseThePictureAndACornerNeedsBothItsSides) {
  for (auto [added, picture] :
       {std::pair<Vec3Int, const char*>{{0, 0}, "0"}, {{-1, -1}, "0"}, {{0, 1}, "0"}, {{1, 0}, "3"}, {{1, 1}, "19"}}) {
    m_Map->SetTile(added, m_Tile);
    EXPECT_EQ(m_Map->GetSprite({0, 0})->Name(), picture);
  }

  const BoundsInt box = m_Map->CellBounds();
  EXPECT_EQ(box, (BoundsInt{{-1, -1, 0}, {3, 3, 1}}));
  const std::vector<Vec3Int> cells = m_Map->Cells();
  // The box has nine cells and five tiles, so the block also holds empty places. These must stay
  // empty when it is put back.
  const std::vector<TilePtr> block = m_Map->GetTilesBlock(box);
  m_Map->ClearAllTiles();
  m_Map->SetTilesBlock(box, block);
  EXPECT_EQ(m_Map->Cells(), cells);
}

// Emptying the map is a change of its own, which the next record must not take the tiles over through.
TEST_F(TileMapTest, TheRecordAfterTheMapIsEmptiedShowsNoTile) {
  m_Map->SetTilesBlock({{-2, -1}, {4, 2, 1}}, std::vector(8, m_Tile));
  RecordScreen();
  m_Map->ClearAllTiles();
  const DrawList kept = RecordScreen();
  EXPECT_TRUE(kept == RecordScreen(true));
}

TEST_F(TileMapTest, CellsConvertBothWaysOnAMovedAndScaledMap) {
  m_Map->GetNode().SetPosition({-1.37f, 0.61f});
  m_Map->GetNode().SetLocalScale(0.317f);
  for (int i = -30; i <= 30; ++i) {
    const Vec3Int cell{i, -i};
    // The world point lies on the very edge of its cell, where a small rounding error would give
    // the neighbour. The odd position and scale are there to provoke such errors.
    EXPECT_EQ(m_Map->WorldToCell(m_Map->CellToWorld(cell)), cell);
    EXPECT_EQ(m_Map->WorldToCell(m_Map->GetCellCenterWorld(cell)), cell);
  }
}

TEST_F(TileMapTest, NoSeamShowsAtAnyWindowSize) {
  // 32 by 20 cells of 0.46 cover 14.72 by 9.2 units, more than the view, so a pixel that is not
  // white can only be a seam.
  m_Map->SetTilesBlock({{-16, -10}, {32, 20, 1}}, std::vector(32 * 20, m_Tile));
  m_Map->GetNode().SetPosition({0.013f, -0.027f});
  for (int width = 640; width < 1700; width += 97) {
    Resize(width, width * 9 / 16);
    EXPECT_TRUE(Headless::Screenshot() == Bitmap(width, width * 9 / 16, kWhite)) << width;
  }
}

using ParticleTest = DrawingTest;

TEST_F(ParticleTest, BurstsAndRateFollowTheirSchedule) {
  ParticleSystem& system = Build(R"(
Effect
  +ParticleSystem delay=0.5 duration=1 loop=true burst=100 bursts=[{time=0.5 count=30}] rate=10 lifetime=9)")
                               .Require<ParticleSystem>();
  // Looked at 0.45, 0.95, 1.45 and 1.95 seconds, with a start at 0.5. After 0.45 seconds of play
  // there are 100 + 4, after 0.95 there are 100 + 30 + 9, and after 1.45, in the second round, 200
  // + 30 + 14. With a lifetime of 9 none has gone yet.
  for (const int count : {0, 104, 139, 244}) {
    Wait(count == 0 ? 0.45 : 0.5);
    EXPECT_EQ(system.ParticleCount(), count);
  }
  system.Stop();
  // Stop() ends the emission, and the system counts as playing until its last particle has died.
  Wait(9.1);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, WorldParticlesStayBehindAndFallDownTheScreen) {
  // After 1 second a gravity of 4 has pulled the particle down by 4 / 2 = 2 units, straight down
  // although the effect is turned by 90 degrees. When the effect moves to x = 3, a world particle
  // stays at 0 and a local one goes along.
  for (auto [space, where] : {std::pair{"true", Vec2(0, -2)}, {"false", Vec2(3, -2)}}) {
    Node& effect = Build(
        Format("Effect rotation=90\n  +ParticleSystem sprite=Disc burst=1 lifetime=9 gravity=4 worldSpace={0}", space));
    Wait(1);
    effect.SetPosition({3, 0});
    EXPECT_THAT(ColorsAt({where}), ElementsAre(kWhite)) << space;
    effect.Destroy();
  }
}

TEST_F(ParticleTest, AnEffectReturnsToItsPoolWhenAllOfItIsOverAndPlaysAgain) {
  AddResource("Puff.tpl", R"(
Puff
  +ParticleSystem burst=3 lifetime=0.2 removeWhenDone=true
  Smoke
    +ParticleSystem burst=3 lifetime=0.6)");
  NodePool& pool = Node::Create("Pool").Add<NodePool>();
  pool.Fill(Resources().Require<Template>("Puff"), 1);
  for (int use = 0; use < 2; ++use) {
    const Ref<Node> puff = &pool.Spawn(nullptr);
    // The puff itself is over after 0.2 seconds, but its smoke lasts for 0.6, so at 0.5 the effect
    // must still be out. At 0.7 it is back in the pool, and the second use shows that it plays
    // again.
    Wait(0.5);
    EXPECT_TRUE(puff->IsActive());
    Wait(0.2);
    EXPECT_FALSE(puff->IsActive());
  }
}

}  // namespace
}  // namespace Tovane

namespace Tovane {
namespace {

TEST_F(ParticleTest, APrewarmedLoopStartsFullAndASwitchedOffEmitterRunsDry) {
  ParticleSystem& warm =
      Build("Warm\n  +ParticleSystem loop=true prewarm=true rate=60 lifetime=2 duration=1").Require<ParticleSystem>();
  ParticleSystem& cold =
      Build("Cold\n  +ParticleSystem loop=true rate=60 lifetime=2 duration=1").Require<ParticleSystem>();
  Step();
  // Starts as if its duration of 1 second had already passed, at 60 particles a second. The cold
  // one has had a single frame.
  EXPECT_NEAR(warm.ParticleCount(), 60, 3);
  EXPECT_LT(cold.ParticleCount(), 3);

  // No new particles come, and the last of the old ones die within their lifetime of 2 seconds.
  // The loop is switched off too before the system is expected to stop playing.
  warm.SetEmissionEnabled(false);
  warm.SetLoop(false);
  Wait(2.1);
  EXPECT_EQ(warm.ParticleCount(), 0);
  EXPECT_FALSE(warm.IsPlaying());
}

TEST_F(DrawingTest, OverlayTextsLieOverEveryCameraAndItsButtonsClick) {
  Build("Backdrop\n  +SpriteRenderer sprite=Square color=#000000 size=20,20");
  int clicks = 0;
  // The overlay is asked for anew in each frame, so this follows each Step(). A button answers
  // true in the call that notices the click.
  const auto ask = [&] {
    Overlay::Label({10, 10, 300, 60}, "FPS:59.87", {.fontSize = 36});
    if (Overlay::Button({400, 10, 200, 80}, "Test")) ++clicks;
  };
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    ask();
  }
  const Bitmap shot = Headless::Screenshot();
  int lit = 0;
  for (int y = 10; y < 60; ++y) {
    // Counts bright pixels in the label's area over the black backdrop, so it does not depend on
    // the exact shape of the letters.
    for (int x = 10; x < 200; ++x) lit += shot.At(x, y).r > 128;
  }
  EXPECT_GT(lit, 100);
  EXPECT_NE(shot.At(405, 15), kBlack);  // The button's plate.

  // What is asked for again changes nothing; another text does.
  const uint64_t revision = Changes::Revision();
  Step();
  ask();
  EXPECT_EQ(Changes::Revision(), revision);
  Step();
  Overlay::Label({10, 10, 300, 60}, "FPS:12.00", {.fontSize = 36});
  EXPECT_GT(Changes::Revision(), revision);

  // The overlay measures from the top and presses from the bottom, so 50 below the top edge falls
  // within the button's 10 to 90.
  const Vec2 onButton{500, Screen::Current().height - 50.0f};
  Headless::Press(onButton);
  // The button must be asked for while the press is held and again after the release; the two
  // together count as one click.
  ask();
  Headless::Release(onButton);
  ask();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Tovane
