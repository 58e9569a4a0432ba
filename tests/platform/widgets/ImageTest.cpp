/*
 * Checks what images put on the screen by reading pixels back from a screenshot. Scan turns ten
 * pixels of one line into a string of letters, so a test can state as text how a picture is
 * stretched, tiled, cut or hidden. The other tests change a camera or the state of a button and
 * compare the colours before and after.
 */
#include "platform/widgets/Image.h"

#include "platform/widgets/Button.h"
#include "tests/support/InterfaceTest.h"

namespace Tovane {
namespace {

class ImageTest : public InterfaceTest {
 protected:
  // A square of 100: its left fifth red, the rest green.
  void SetUp() override {
    const std::string shapes = R"(width="100" height="100" viewBox="0 0 100 100">
        <path d="M0 0H100V100H0Z" fill="#0f0"/><path d="M0 0H20V100H0Z" fill="#f00"/></svg>)";
    AddResource("Plain.svg", "<svg " + shapes);
    // The same shapes as the plain picture, so a difference in the scan comes from the border
    // alone.
    AddResource("Framed.svg", R"(<svg data-border="30 30 30 30" )" + shapes);
    // A black ground under everything shown later: where a picture leaves a gap, or sorts below
    // this, the scan reads a dot.
    Show("Backdrop anchor=stretch\n  +Image color=#000000");
  }

  // The colours along a line 30 above the centre, every 20 from x = -90 to 90.
  static std::string Scan() {
    const Bitmap shot = Headless::Screenshot();
    std::string colors;
    for (int x = -90; x <= 90; x += 20) {
      const Color32 pixel = shot.At(kScreenCenter.x + x, kScreenCenter.y - 30);
      // The threshold is half brightness, so a green faded to 0.4 over black, about 102 of 255,
      // counts as dark.
      colors += pixel.r > 128 ? 'R' : pixel.g > 128 ? 'G' : '.';
    }
    return colors;
  }
};

TEST_F(ImageTest, HowASpriteFillsItsRectangle) {
  // Most pictures are 200 wide, from -100 to 100. Stretched, the red fifth is 40 wide and covers
  // the samples at -90 and -70. With a border of 30 the left edge keeps its scale, so red is 20
  // wide and only -90 sees it. Tiled, red returns from 0 to 20, at sample 10. Filling from the
  // bottom by half leaves the scanned line empty, as it lies in the upper half.
  const std::pair<std::string, std::string> cases[] = {
      {"size=0,0\n  +Image sprite=Plain", "..RGGGG..."},
      {"\n  +Image sprite=Plain", "RRGGGGGGGG"},
      {"\n  +Image sprite=Framed", "RGGGGGGGGG"},
      {"\n  +Image sprite=Plain fit=Tiled", "RGGGGRGGGG"},
      {"size=200,80\n  +Image sprite=Plain fit=Contain", "...RGGG..."},
      {"size=160,200\n  +Image sprite=Plain fit=Cover", ".RGGGGGGG."},
      {"\n  +Image sprite=Plain fillAmount=0.3", "RRG......."},
      {"\n  +Image sprite=Plain fillAmount=0.3 fillFrom=Right", ".......GGG"},
      {"\n  +Image sprite=Plain fillAmount=0.5 fillFrom=Bottom", ".........."},
      {"\n  +Image sprite=Plain fillAmount=0.25 fillFrom=Clockwise", ".....GGGGG"},
      {"size=80,100\n  +Mask\n  Child size=200,100\n    +Image sprite=Plain", "...GGGG..."},
      {"\n  +Canvas enabled=false\n  +Image sprite=Plain", ".........."},
      {"\n  +Canvas order=-1\n  +Image sprite=Plain", ".........."},
      {"\n  +CanvasGroup alpha=0.4\n  +Image sprite=Plain", ".........."},
  };
  for (const auto& [settings, colors] : cases) {
    // Settings that begin with a size replace the usual 200 by 100; the others begin with a line
    // break and add components.
    Node& node = Show((settings.starts_with("size") ? "Picture " : "Picture size=200,100") + settings);
    EXPECT_EQ(Scan(), colors) << settings;
    node.Destroy();
  }
}

TEST_F(ImageTest, ARawImageKeepsUpWithItsCamera) {
  Camera& camera = Build("Studio\n  +Camera layers=[9] background=#ff0000").Require<Camera>();
  camera.SetTargetTexture(std::make_shared<RenderTexture>(16, 16));
  Show("Monitor size=200,100\n  +RawImage").Require<RawImage>().SetRenderTexture(camera.TargetTexture());
  EXPECT_EQ(Scan(), "RRRRRRRRRR");
  // Only the camera is touched here; the image must show the new colour in the next screenshot by
  // itself.
  camera.SetBackground(Color::Rgb(0x00ff00));
  EXPECT_EQ(Scan(), "GGGGGGGGGG");
}

TEST_F(ImageTest, AButtonShowsThatItIsHoveredPressedOrUnavailable) {
  Node& node = Show("Button size=100,100\n  +Button\n  Face anchor=stretch\n    +Image");
  const auto brightness = [] { return Headless::Screenshot().At(kScreenCenter.x, kScreenCenter.y).g; };
  const int atRest = brightness();
  MoveTo(kScreenCenter);
  const int hovered = brightness();
  Headless::Press(kScreenCenter);
  EXPECT_LT(hovered, atRest);
  EXPECT_LT(brightness(), hovered);
  LetGo();

  // A bare graphic draws nothing over the button but takes the pointer, so the button must lose
  // its hover although the pointer has not moved.
  Node& cover = Show("Cover size=100,100\n  +Graphic");
  Wait(0.5);
  EXPECT_EQ(brightness(), atRest) << "covered under a resting pointer";
  cover.Destroy();
  node.Require<Button>().SetInteractable(false);
  EXPECT_LT(brightness(), hovered);
}

}  // namespace
}  // namespace Tovane
