// brindlecote: the game in a window.
#include "app/Application.h"
#include "platform/desktop/Window.h"

int main(int argc, char** argv) {
  using namespace Tovane;
  return RunProgram(argc, argv, "Brindlecote, a snake puzzle.", [](const LaunchOptions& options) {
    Brindlecote::Game::Application application(options);
    Window window("Brindlecote", Resources().Load<Sprite>("Sprites/UI/AppIcon"));
    application.Launch();
    window.Run();
  });
}
