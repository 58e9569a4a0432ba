#include "app/Application.h"

#include <random>

#include "core/game/AppLoader.h"
#include "platform/Platform.h"
#include "platform/base/Random.h"
#include "platform/data/Classes.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/services/levels/LocalServices.h"
#include "puzzle/Game.h"
#include "puzzle/Puzzle.h"
#include "res/Res.h"
#include "res/config/AppConfig.h"
#include "res/game/GameConfig.h"
#include "screens/Screens.h"
#include "social/Social.h"
#include "ui/UI.h"

namespace Brindlecote::Game {
namespace {

constexpr char kFirstScene[] = "Scenes/Main";

void RegisterClasses() {
  RegisterPlatformClasses();
  RegisterResClasses();
  RegisterUIClasses();
  RegisterSocialClasses();
  RegisterPuzzleClasses();
  RegisterScreenClasses();
  Classes::Register<AppLoader>();
}

void LoadSettings(const std::string& file) {
  try {
    if (!file.empty()) Settings::Load(file);
    Settings::Check<DeviceSettings>("device");
    CheckResSettings();
    Settings::Check<GameConfig>(GameConfig::kSection);
    CheckServiceSettings();
    Settings::RefuseUnchecked();
  } catch (const DataError& error) {
    throw UsageError(error.what());
  }
}

}  // namespace

Application::Application(const LaunchOptions& options) try {
  Random::SeedRun(options.seed ? *options.seed : std::random_device()());
  Screen::Current().width = options.width;
  Screen::Current().height = options.height;
  Input::AllowDeveloperKeys(options.developerKeys);

  RegisterClasses();
  LoadSettings(options.settingsFile);
  if (options.logsEverything) AppConfig::Amend([](AppConfig& config) { config.m_LogLevel = LogLevel::Max; });

  Folders::SetPersistent(options.dataFolder.empty() ? Folders::DefaultPersistent() : options.dataFolder);
  m_Lock.emplace(Folders::Persistent());
  MountPackage();
  LocalServices::RouteShippedHosts();
} catch (...) {
  Scene::Shutdown();
}

Application::~Application() {
  Scene::Current().NotifyQuit();
  Scene::Shutdown();
}

// The scene's nodes stand at the top, where they are looked for.
void Application::Launch() {
  for (const Node* node : Resources().Require<Template>(kFirstScene)->Root().Children()) node->Clone();
}

}  // namespace Brindlecote::Game
