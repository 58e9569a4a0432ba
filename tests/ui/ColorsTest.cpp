/*
 * Checks how colours are blended along a gradient, how the configured colour list falls back to
 * white, and what the on-screen read-outs say. The gradient is tried first as a plain function and
 * then through ColorModule, whose answers depend on whether a colour configuration was added as a
 * resource. The read-outs are tested by building a small node tree, letting time pass and reading
 * the overlay items.
 */
#include "platform/render/Mesh.h"
#include "platform/render/Overlay.h"
#include "tests/ui/UITest.h"
#include "ui/colors/ColorModule.h"
#include "ui/colors/ShowFPS.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite;

TEST(ColorGradientTest, APlaceFallsBetweenTwoColoursOrOnAnEnd) {
  const std::vector<Color> colors{kRed, kGreen, kBlue};
  // Three colours make two equal stretches, so place 0.75 lies at 0.75 * 2 = 1.5, halfway from
  // green to blue. Places outside 0 to 1 take the nearer end.
  for (const auto& [place, color] : {std::pair{0.75f, Color(0, 0.5f, 0.5f)},
                                     {0.25f, Color(0.5f, 0.5f, 0)},
                                     {0.0f, kRed},
                                     {-0.5f, kRed},
                                     {1.0f, kBlue},
                                     {1.5f, kBlue}}) {
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, place), color) << place;
  }
  for (const float place : {0.0f, 0.4f, 1.0f, 7.0f})
    EXPECT_EQ(ColorGradientHelper::CalcualteColor({kGreen}, place), kGreen);
}

// Only the colours that a test gives.
class ColorModuleTest : public EngineTest {
 protected:
  ColorModuleTest() {
    ResMgr::S().InitResMgr();
    ClearLog();  // Of the missing project settings, which these tests do without.
  }
};

TEST_F(ColorModuleTest, ColoursComeFromTheConfigurationOrAreWhite) {
  AddResource("Config/ColorConfig.json", R"({"colors": ["#ff0000", "#00ff00", "#0000ff"]})");
  EXPECT_EQ(ColorModule::S().GetColorByIndex(2), kBlue);
  EXPECT_EQ(ColorModule::S().GetColor(0.75f), Color(0, 0.5f, 0.5f));
  // These lie just past either end of a list whose valid indexes are 0 to 2.
  for (const int index : {-1, 3}) EXPECT_EQ(ColorModule::S().GetColorByIndex(index), kWhite) << index;
  EXPECT_THAT(LoggedErrors(), ElementsAre("No colour -1 in the colour list", "No colour 3 in the colour list"));
  ClearLog();
  ColorModule::S().Init();
  EXPECT_TRUE(Logged("Init ColorModule."));
}

TEST_F(ColorModuleTest, WithoutAConfigurationEveryColourIsWhite) {
  EXPECT_FALSE(ColorModule::S().colorConfig());
  EXPECT_EQ(ColorModule::S().GetColor(0.5f), kWhite);
  EXPECT_EQ(ColorModule::S().GetColorByIndex(0), kWhite);
  EXPECT_TRUE(Logged("Not Find Color Config."));
  ClearLog();
}

TEST_F(UITest, ReadOutsCountFramesAndMeshes) {
  EXPECT_EQ(FpsText(59.87f), "FPS:59.87");
  EXPECT_EQ(CountText(1234567, "verts"), "1,234,567 verts");

  // The mesh has four vertices and two triangles; counted at three nodes, that makes the 12 and 6
  // expected below.
  AddResource("Test/Tri.mesh", R"({"vertices": [[0,0], [1,0], [0,1], [1,1]], "triangles": [0,1,2, 1,3,2]})");
  Build("Top\n  +ShowFPS\n  +CalculateVertsAndTris\n  Middle\n    Shape\n      +MeshFilter mesh=Test/Tri");
  Wait(1.1);
  const std::vector<Overlay::Item>& items = Overlay::Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "FPS:60.00");
  // On a screen of 1334 by 750 the rectangle starts at 1134, 714 and reaches exactly to the right
  // edge.
  EXPECT_EQ(items[0].pixels, Rect(1334 - 200, 750 - 36, 200, 200));
  EXPECT_EQ(items[1].text, "12 verts");  // Counted by the shape, its parent and theirs.
  EXPECT_EQ(items[2].text, "6 tris");
}

}  // namespace
}  // namespace Tovane
