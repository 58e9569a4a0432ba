// kits: the developer kits that nothing in the game starts, over the game in a real window: the change from Boots to
// Home behind the loading panel, the red log lines and the memory fields, a model filmed into a sprite, a box that
// fades as it swings through a camera's line of sight, and a button that asks the vector tester for the nearest
// points. The gestures that the input observers hear are printed on standard output. It plays in a fresh progress
// folder, where outLog.txt collects the log.
#include "app/Application.h"
#include "platform/desktop/Window.h"
#include "platform/storage/TemporaryFolder.h"

int main(int argc, char** argv) {
  using namespace Tovane;
  return RunProgram(argc, argv, "The developer kits of Brindlecote, over the game.", [](LaunchOptions options) {
    const TemporaryFolder progress("brindlecote-kits-");
    if (options.dataFolder.empty()) options.dataFolder = progress.Path().string();
    if (options.sceneFile.empty()) options.sceneFile = "tests/scenes/Kits.tpl";
    Brindlecote::Game::Application application(options);
    Window window("Brindlecote: kits", nullptr, options.dataFolder + "/window.json", options.sizeChosen);
    application.Launch();
    window.Run();
  });
}
