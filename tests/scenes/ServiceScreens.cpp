// service-screens: the screens that only a test scene opens, one after another in the real window: the Facebook
// panels over a Graph server of our own with five friends, the cross-promotion panel and view, and the official-version
// panel. Developers look at them here; the sheets shoot the same screens headless. It plays in a fresh progress folder.
#include "ads/OfficialVersionAdPanel.h"
#include "app/Application.h"
#include "platform/base/Format.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "sdk/SDKUI.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "social/facebook/panels/FacebookPanels.h"
#include "social/promotion/CrossExtension.h"
#include "tests/support/GraphServer.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

// How long each screen stays open, and also the wait before the first step.
constexpr float kSecondsEach = 3;

struct Screen {
  SDKUI id;
  PanelClass kind;
  const char* path;
};

// The list is built at the first call, not before main, and its order is the order of showing.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {SDKUI::FBLoginPanel, PanelClass::Of<FBLoginPanel>(), "SDK/FBLoginPanel/FBLoginPanel"},
      {SDKUI::FBPlayerInfoPanel, PanelClass::Of<FBPlayerInfoPanel>(), "SDK/FBPlayerInfoPanel/FBPlayerInfoPanel"},
      {SDKUI::FBRankPanel, PanelClass::Of<FBRankPanel>(), "SDK/FBRankPanel/FBRankPanel"},
      {SDKUI::FBLogoutPanel, PanelClass::Of<FBLogoutPanel>(), "SDK/FBLogoutPanel/FBLogoutPanel"},
      {SDKUI::CrossExtensionPanel, PanelClass::Of<CrossExtensionPanel>(),
       "SDK/CrossExtensionPanel/CrossExtensionPanel"},
      {SDKUI::OfficialVersionAdPanel, PanelClass::Of<OfficialVersionAdPanel>(),
       "SDK/OfficialVersionAdPanel/OfficialVersionAdPanel"},
  };
  return screens;
}

// Logs in first, then asks for friends and scores, so that the panels have something to show. The
// waits between the steps leave time for the answers. The first panel opens after 3 + 0.2 + 0.5 +
// 0.5 = 4.2 seconds, and the six take 3.5 seconds each, so the view at the end appears after about
// 25 seconds.
Routine ShowEach() {
  co_await WaitRealSeconds(kSecondsEach);
  FacebookSocialAdapter& social = FacebookSocialAdapter::S();
  social.Init();
  co_await WaitRealSeconds(0.2f);
  social.PromptForLogin();
  co_await WaitRealSeconds(0.5f);
  social.RefreshFriends();
  social.RefreshSelfScore();
  co_await WaitRealSeconds(0.5f);
  social.RefreshRankScore(FBRankPanel::kRankLimit);
  for (const Screen& screen : Screens()) {
    // The id must be tied to its class and template before the panel can be opened by it.
    UIDataTable::AddPanelData(screen.id, screen.kind, screen.path);
    UIMgr::S().OpenTopPanel(screen.id);
    co_await WaitRealSeconds(kSecondsEach);
    UIMgr::S().ClosePanelAsUIID(screen.id);
    co_await WaitRealSeconds(0.5f);
  }
  // The view is no panel: it is placed directly under the scene's root node, and nothing here
  // closes it.
  if (Node* scene = Scene::Current().Find("Scene")) {
    Resources().Require<Template>("UI/Panels/SDK/CrossExtensionPanel/CrossExtensionView")->Instantiate(scene);
  }
}

}  // namespace
}  // namespace Tovane

int main(int argc, char** argv) {
  using namespace Tovane;
  return RunProgram(argc, argv, "The service screens of Brindlecote, one after another.", [](LaunchOptions options) {
    // Locals go in reverse order: the window and the application end first, then the progress
    // folder is removed, and the server stops last, so it can answer for as long as the
    // application lives.
    const GraphServer graph;
    const TemporaryFolder progress("brindlecote-services-");
    options.dataFolder = progress.Path().string();
    Files::MakeFolder(options.dataFolder + "/Res/config");
    // These files are written before the application is made, because it is given their paths in
    // the options. The server's address is known only now that it runs, so the settings are
    // composed here; doubled braces in the format print as single ones.
    Files::Replace(options.dataFolder + "/Res/config/app_config.txt", TwoAppsTable(graph));
    Files::Replace(options.dataFolder + "/settings.json", Format(R"({{"facebook": {{"graph": "{0}"}}}})", graph.Url()));
    Files::Replace(options.dataFolder + "/scene.tpl", "Scene");
    options.settingsFile = options.dataFolder + "/settings.json";
    options.sceneFile = options.dataFolder + "/scene.tpl";

    Brindlecote::Game::Application application(options);
    Window window("Brindlecote: service screens", nullptr, options.dataFolder + "/window.json", options.sizeChosen);
    application.Launch();
    // The routine needs the scene that Launch() sets up, and it moves on with the frames that the
    // window runs.
    Scene::Current().Host().StartRoutine(ShowEach());
    window.Run();
  });
}
