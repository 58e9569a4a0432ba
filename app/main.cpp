// brindlecote: the game in a window. The terminal shows only warnings and errors; the whole log is kept in log.txt in
// the progress folder.
#include "app/Application.h"
#include "platform/base/PlatformLog.h"
#include "platform/desktop/Window.h"

int main(int argc, char** argv) {
  using namespace Tovane;
  return RunProgram(argc, argv, "Brindlecote, a snake puzzle.", [](const LaunchOptions& options) {
    PlatformLog::Quieten(options.verbose ? PlatformLog::Severity::Info : PlatformLog::Severity::Warning);
    Brindlecote::Game::Application application(options);
    PlatformLog::KeepInFile(Folders::Persistent() + "/log.txt");
    Window window("Brindlecote", Resources().Load<Sprite>("Sprites/UI/AppIcon"), Folders::Persistent() + "/window.json",
                  options.sizeChosen);
    application.Launch();
    window.Run();
  });
}
