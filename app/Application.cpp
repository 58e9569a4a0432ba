#include "app/Application.h"

#include <random>

#include "core/game/AppLoader.h"
#include "core/game/scenes/SceneLogic.h"
#include "core/game/tasks/TaskParts.h"
#include "editor/Editor.h"
#include "frog/Frog.h"
#include "guide/Guide.h"
#include "platform/Platform.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/data/Classes.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RasterFiles.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "platform/services/analytics/Firebase.h"
#include "platform/services/levels/LocalServices.h"
#include "platform/widgets/Canvas.h"
#include "puzzle/EventID.h"
#include "puzzle/Game.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Puzzle.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/Res.h"
#include "res/config/AppConfig.h"
#include "res/files/FileMgr.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"
#include "res/saving/SaveFile.h"
#include "screens/Screens.h"
#include "sdk/SDK.h"
#include "social/Social.h"
#include "social/sharing/SharePicMgr.h"
#include "ui/UI.h"
#include "ui/dialogs/FloatMessage.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {
namespace {

constexpr char kFirstScene[] = "Scenes/Main";
constexpr char kOverlay[] = "UI/Overlay";

void RegisterClasses() {
  RegisterPlatformClasses();
  RegisterResClasses();
  RegisterUIClasses();
  RegisterSDKClasses();
  RegisterSocialClasses();
  RegisterPuzzleClasses();
  RegisterScreenClasses();
  RegisterFrogClasses();
  RegisterEditorClasses();
  RegisterGuideClasses();
  RegisterTaskClasses();
  RegisterSceneClasses();
  Classes::Register<AppLoader>();
}

void LinkSharingToTheGame() {
  ShareGameLink::S() = {.sharePanel = static_cast<int>(UIID::SharePanel),
                        .sharedEvent = static_cast<int>(EventID::OnGetPropWithShare),
                        .addShareNum = {kNoOwner, [] { Player().AddShareNum(); }},
                        .levelNum = {kNoOwner, [] { return Player().GetGameAdventureLevelNum(); }},
                        .unlockNum = {kNoOwner, [] { return Player().GetGameAdventureUnLockNum(); }}};
}

// The disk can refuse the record at any time; the player keeps playing, and is told once that nothing is being kept.
void TellWhenSavesAreRefused() {
  SaveFile::SetRefusalNotice({kNoOwner, [] { FloatMessage::S().ShowMsg(TDLanguageTable::Get("Tips_notsaved")); }});
}

void LoadSettings(const std::string& file) {
  try {
    if (!file.empty()) Settings::Load(file);
    Settings::Check<DeviceSettings>("device");
    CheckResSettings();
    Settings::Check<GameConfig>(GameConfig::kSection);
    CheckSDKSettings();
    CheckServiceSettings();
    Settings::RefuseUnchecked();
  } catch (const DataError& error) {
    throw UsageError(error.what());
  }
}

// What a start shows first is kept as pixels, bound to this package, for the next start to show without drawing it.
void KeepFirstPictures() {
  if (const std::optional<uint64_t> digest = FileMgr::S().package()->Digest()) {
    RasterFiles::Open(Folders::Persistent() + "/cache/pixels", *digest);
  }
}

// The end of the remote fetch is announced only once, so it waits until the game listens.
void StartStandIns() {
  Firebase::RemoteConfig::HoldFetchUntil([] { return GameMgr::S().GetCom<GameplayMgr>() != nullptr; });
  PtSourceLoader::Start();
}

// The template is read at once, so that a mistake in it is told as one of the options.
std::shared_ptr<Template> ReadScene(const std::string& file) {
  try {
    return Template::FromFile(file);
  } catch (const std::runtime_error& error) {
    throw UsageError(Format("--scene: {0}", error.what()));
  }
}

// Copies the template onto a canvas of its own that fills the screen and lies above all panels; it takes the pointer
// where it shows something, and lets it through to the panels elsewhere.
void ShowOverEverything(const Template& scene) {
  Node& canvas = *Resources().Require<Template>(kOverlay)->Instantiate().Find("Canvas");
  Node& shown = scene.Instantiate(&canvas);
  shown.SetAnchors({0, 0}, {1, 1});
  shown.SetSizeDelta({});
  shown.SetAnchoredPosition({});
  shown.GetOrAdd<Canvas>();
  shown.GetOrAdd<Raycaster>();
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
  KeepFirstPictures();
  if (!options.sceneFile.empty()) m_Scene = ReadScene(options.sceneFile);
  LocalServices::RouteShippedHosts();
  LinkSharingToTheGame();
  TellWhenSavesAreRefused();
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
  if (m_Scene) ShowOverEverything(*m_Scene);
  StartStandIns();
}

}  // namespace Brindlecote::Game
