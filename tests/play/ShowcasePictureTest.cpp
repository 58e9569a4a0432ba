/*
 * Serves a scratch folder over HTTP and has the showcase load pictures from it by typed address.
 * SetUp writes one real picture and one file of junk, starts the server and opens the page;
 * ShowPicture then types an address and taps the button. The shown texture is read from the scene,
 * and at the end a screenshot proves that it was drawn as well.
 */
#include "platform/render/Bitmap.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/Image.h"
#include "tests/support/FileServer.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

// The showcase's page of bound widgets, over the game, worked by the driver's commands as a tester would.
class ShowcasePictureTest : public GameTest {
 protected:
  void SetUp() override {
    WriteScratchFile("web/picture.png", Bitmap(64, 48, {40, 160, 90, 255}).ToPng());
    WriteScratchFile("web/junk.png", "these bytes are no picture");
    m_Server.emplace(Scratch() / "web");
    m_Options.sceneFile = "tests/ui/Showcase.tpl";
    Launch();
    Do({"wait 2", "tap Showcase/TabBound"});
  }

  void ShowPicture(const std::string& file) {
    Do({"tap Showcase/PictureAddress", "key Home"});
    // The caret was put at the start, so this clears an old address of up to 80 characters; a
    // longer one would leave its tail behind the new text.
    for (int i = 0; i < 80; ++i) Do("key Delete");
    Do({"type " + m_Server->Url(file), "tap Showcase/ShowPicture", "wait 0.5"});
  }

  // The picture's size, or nothing when none shows.
  std::optional<Vec2> Shown() {
    const RawImage& photo = Scene::Current().Find("Photo")->Require<RawImage>();
    if (!photo.Enabled() || !photo.Texture()) return std::nullopt;
    return photo.Texture()->Size();
  }

  std::optional<FileServer> m_Server;
};

TEST_F(ShowcasePictureTest, ThePictureShowsAndStaysWhenTheServerThenFails) {
  EXPECT_EQ(Shown(), std::nullopt);
  ShowPicture("picture.png");
  EXPECT_EQ(Shown(), Vec2(64, 48));

  // One address has no file and the other gives bytes that cannot be decoded; either way the
  // earlier texture must stay.
  for (const std::string file : {"missing.png", "junk.png"}) {
    ShowPicture(file);
    EXPECT_EQ(Shown(), Vec2(64, 48)) << file;
  }
  const std::string shot = (Scratch() / "bound.png").string();
  Do("shot " + shot);
  const Bitmap screen = Bitmap::FromPng(Files::Read(shot).value());
  const Vec2 center = HitTest::CenterOnScreen(*Scene::Current().Find("Photo"));
  // The centre counts its height from the bottom of the screen and the bitmap from its top row,
  // hence the subtraction.
  EXPECT_EQ(screen.At(center.x, screen.Height() - center.y), Color32(40, 160, 90, 255));
}

}  // namespace
}  // namespace Brindlecote::Game
