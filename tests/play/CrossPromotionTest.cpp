// The maker's other apps: the panel that lists them and the view that shows one, over a table whose pictures come from
// a server on the loopback interface.
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Journal.h"
#include "sdk/SDKUI.h"
#include "social/promotion/CrossExtension.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphServer.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The rows before the data: titles, types and the column names.
constexpr char kHead[] = "Bundle\tValue\nstring\tstring\nId\tValue\n";

class CrossPromotionTest : public GameTest {
 protected:
  // This app, a pond game with its own download address, and a cave game with a picture that is no web address.
  std::string ThreeApps() const {
    // An app is a row with its id and "Universal", followed by one row for each detail under the
    // id with a suffix such as ".name". The cave game has no download address of its own, which
    // sends its button to the store page.
    return Format(
        "{0}com.brindlecote.game\tUniversal\ncom.brindlecote.game.name\tBrindlecote\n"
        "com.brindlecote.game.icon\t{1}/1/picture\n"
        "com.example.pond\tUniversal\ncom.example.pond.name\tPond Hop\n"
        "com.example.pond.desc\tHop across the lily pads.\ncom.example.pond.icon\t{1}/2/picture\n"
        "com.example.pond.preview_image\t{1}/3/picture?width=380\n"
        "com.example.pond.download_android\thttp://example.com/pond\n"
        "com.example.cave\tUniversal\ncom.example.cave.name\tCave Run\n"
        "com.example.cave.desc\tRun from the rolling stones.\ncom.example.cave.icon\tfile:///etc/passwd\n",
        kHead, m_Pictures.Url());
  }

  // A lone view over every screen, placed on a test scene once the tables are in.
  void LaunchWithView(const std::string& table) {
    // The table and the scene have to be written before the launch that reads them.
    WriteScratchFile("Res/config/app_config.txt", table);
    m_Options.sceneFile = WriteScratchFile("scene.tpl", "Scene");
    Launch();
    Wait(2);
    Node* scene = Scene::Current().Find("Scene");
    ASSERT_TRUE(scene);
    Resources().Require<Template>("UI/Panels/SDK/CrossExtensionPanel/CrossExtensionView")->Instantiate(scene);
    Wait(1);
  }

  GraphServer m_Pictures;
};

TEST_F(CrossPromotionTest, ThePanelListsEveryAppOfTheTableThisOneIncluded) {
  WriteScratchFile("Res/config/app_config.txt", ThreeApps());
  Launch();
  Wait(1);
  // Ties the panel's id to its class and its template, which has to happen before the panel is
  // opened by that id.
  UIDataTable::AddPanelData(SDKUI::CrossExtensionPanel, PanelClass::Of<CrossExtensionPanel>(),
                            "SDK/CrossExtensionPanel/CrossExtensionPanel");
  UIMgr::S().OpenTopPanel(SDKUI::CrossExtensionPanel);
  Wait(1);
  for (const char* name : {"Brindlecote", "Pond Hop", "Cave Run"}) EXPECT_TRUE(Shows(name)) << name;
  EXPECT_TRUE(Logged("Not a web address for a picture: file:///etc/passwd"));
  std::vector<std::string> fetched;
  for (const HttpServer::Request& request : m_Pictures.Requests()) fetched.push_back(request.path);
  // The order of the downloads does not matter. The pond game's preview picture is not among them,
  // so the panel fetches icons alone.
  EXPECT_THAT(fetched, testing::UnorderedElementsAre("/1/picture", "/2/picture")) << "the file address is never read";
}

TEST_F(CrossPromotionTest, AViewOnItsOwnShowsAnotherAppAndItsButtonOpensItsPage) {
  LaunchWithView(ThreeApps());
  EXPECT_FALSE(Shows("Brindlecote")) << "never this app";
  const bool pond = Shows("Pond Hop"), cave = Shows("Cave Run");
  // The view may pick either of the other two apps, so the test accepts both but wants exactly
  // one.
  EXPECT_NE(pond, cave);
  Do({"tap Scene/DownloadButton", "wait 0.5"});
  const std::vector<Args> opened = Journal::Calls("Application", "OpenURL");
  ASSERT_THAT(opened, SizeIs(1));
  // An app with its own address is opened there and nothing is reported. One without is opened at
  // a store address made from its id, and that is reported with the id as the label.
  if (pond) {
    EXPECT_EQ(opened[0][0], "http://example.com/pond");
    EXPECT_THAT(Reports("CrossExt"), IsEmpty());
  } else {
    EXPECT_EQ(opened[0][0], "market://details?id=com.example.cave");
    ASSERT_THAT(Reports("CrossExt"), SizeIs(1));
    EXPECT_EQ(Reports("CrossExt")[0]["label"], "com.example.cave");
  }
}

TEST_F(CrossPromotionTest, TheDownloadButtonOpensTheAppsOwnAddressOrElseItsStorePage) {
  LaunchWithView(ThreeApps());
  CrossExtensionView* view = Scene::Current().FindBehaviour<CrossExtensionView>();
  ASSERT_TRUE(view);
  // Sets the app directly instead of relying on the view's pick, so both kinds of address are
  // tried in a known order.
  for (const char* app : {"com.example.pond", "com.example.cave"}) {
    view->SetIdentifyer(std::string(app));
    Do({"tap Scene/DownloadButton", "wait 0.5"});
  }
  view->SetIdentifyer(std::string("com.example.nowhere"));
  EXPECT_EQ(view->configHandler()->identifier, "com.example.cave") << "an id the table lacks changes nothing";
  // The unknown id is not followed by a tap, so there are two opened addresses, one for each app
  // in the loop.
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"),
              ElementsAre(ElementsAre("http://example.com/pond"), ElementsAre("market://details?id=com.example.cave")));
  // Two taps but one report: only the way to the store page is reported.
  ASSERT_THAT(Reports("CrossExt"), SizeIs(1));
  EXPECT_EQ(Reports("CrossExt")[0]["label"], "com.example.cave");
}

// The table holds just this app, which a view never shows, so there is no name to see and the
// button has nothing to open.
TEST_F(CrossPromotionTest, AViewStaysEmptyWhenThisAppIsAlone) {
  LaunchWithView(Format("{0}com.brindlecote.game\tUniversal\ncom.brindlecote.game.name\tBrindlecote\n", kHead));
  EXPECT_FALSE(Shows("Brindlecote"));
  Do({"tap Scene/DownloadButton", "wait 0.5"});
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"), IsEmpty());
}

}  // namespace
}  // namespace Brindlecote::Game
