// gallery: Gallery.tpl in a window, to look at the platform without the game. It tells on standard output what is
// done to it. With GALLERY_SHOT=FILE it opens no window, and writes a picture instead.
#include <iostream>

#include "platform/Platform.h"
#include "platform/animation/Tween.h"
#include "platform/desktop/Window.h"
#include "platform/headless/Headless.h"
#include "platform/launch/LaunchOptions.h"
#include "platform/render/ScreenPixels.h"
#include "platform/render/TileMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace Tovane {
namespace {

// String y is row y of the map: '#' makes a wall, any other character an empty cell. Rows may
// differ in length, since LayWalls goes only as far as each row's own end.
constexpr std::string_view kWalls[] = {"##############", "##### ########", "####        ##", "##", "#"};

// The template brings the nodes and this behaviour ties them to the output: OnWake connects the
// callbacks, and OnFrame polls what is checked by state, such as keys, focus, scrolling and width.
class Gallery : public Behaviour {
 public:
  void OnWake() override {
    LayWalls(Named("Board").Require<TileMap>());
    Tweens::Scale(Named("Apple"), 1.5f, 0.6f).Forever(LoopType::Yoyo);
    Named("BtnCount").Require<Button>().onClick.Add({this, [this] {
                                                       Named("BtnCount")
                                                           .GetInChildren<Text>()
                                                           ->SetText(std::to_string(++m_Clicks));
                                                       Tell("clicked");
                                                     }});
    Named("InputName").Require<InputField>().onSubmit.Add({this, [this] {
                                                             Tell("typed " +
                                                                  Named("InputName").Require<InputField>().GetText());
                                                           }});
  }

  void OnFirstFrame() override { Tell("ready"); }

  void OnFrame() override {
    if (Input::KeyDown(Key::D)) Tell("key D");
    // The window keeps the frame it drew next, for a capture.
    if (Input::KeyDown(Key::Space)) {
      // Asking and reading fall in different frames. m_Capturing marks the request as open, and
      // the else keeps this frame from taking an older picture for the new one.
      ScreenPixels::Ask();
      m_Capturing = true;
    } else if (m_Capturing && ScreenPixels::Drawn()) {
      m_Capturing = false;
      const Bitmap& screen = ScreenPixels::Last();
      Tell("captured " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()));
    }
    // The flag is exchanged only when the condition before it holds, so the line is told the first
    // time and not again.
    if (Input::TextFocus() && !std::exchange(m_Edited, true)) Tell("editing");
    if (Named("Content").AnchoredPosition().y > 100 && !std::exchange(m_Scrolled, true)) Tell("scrolled");
    // m_Width starts at 0, so the first frame tells the width unless it is 0; later frames tell it
    // only when it has changed.
    if (const int width = Screen::Current().width; std::exchange(m_Width, width) != width) {
      Tell("width " + std::to_string(width));
    }
  }

  void OnAppQuit() override { Tell("quit"); }

 private:
  // std::endl flushes, so a program that reads the output through a pipe gets each line as it
  // happens.
  static void Tell(const std::string& what) { std::cout << what << std::endl; }

  static void LayWalls(TileMap& map) {
    const TilePtr tile = Resources().Require<Tile>("Prefabs/soil_010002");
    for (int y = 0; y < std::ssize(kWalls); ++y) {
      for (int x = 0; x < std::ssize(kWalls[y]); ++x) map.SetTile({x, y}, kWalls[y][x] == '#' ? tile : nullptr);
    }
  }

  // The name must stand below this node in the template, since the result is dereferenced as it
  // is.
  Node& Named(std::string_view name) { return *GetNode().FindBelow(name); }

  int m_Clicks = 0, m_Width = 0;
  bool m_Scrolled = false, m_Edited = false, m_Capturing = false;
};

// The order matters: the screen has its size and the classes are registered before the template is
// instantiated, and both mounts are in place before it is looked up.
void Show(const LaunchOptions& options) {
  Screen::Current().width = options.width;
  Screen::Current().height = options.height;
  RegisterPlatformClasses();
  Resources().Mount(Archive::OpenZip(Folders::Package()), "resources/");
  Resources().Mount(Archive::OpenFolder("tests/gallery"));
  Resources().Require<Template>("Gallery")->Instantiate().Add<Gallery>();

  if (const char* file = std::getenv("GALLERY_SHOT")) {
    Headless::Wait(1);
    Files::Replace(file, Headless::Screenshot().ToPng());
  } else {
    Window("Gallery", nullptr, "", true).Run();
  }
  // The quit notice goes out while the scene still stands, before Shutdown takes it down.
  Scene::Current().NotifyQuit();
  Scene::Shutdown();
}

}  // namespace
}  // namespace Tovane

int main(int argc, char** argv) { return Tovane::RunProgram(argc, argv, "Shows the platform's parts.", Tovane::Show); }
