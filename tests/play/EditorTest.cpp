#include "editor/design/EditorDesignPanel.h"
#include "editor/lobby/EditorLevelItem.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "platform/base/Format.h"
#include "platform/data/Json.h"
#include "platform/services/levels/LevelService.h"
#include "platform/storage/Files.h"
#include "platform/widgets/RecyclingScrollView.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServers.h"
#include "tools/drive/NodeNames.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kPublicKey[] = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
constexpr char kPrivateKey[] = "6fa459ea-ee8a-3ca4-894e-db77e160355e";

// Head at (2, 0), two pieces of body to its left, a floor below, and the exit four cells to the right.
const std::vector<std::string> kSimpleDesign = {"tap EditorDesignPanel/PaletteSnakeHead",
                                                "cell 2 0",
                                                "cell 1 0",
                                                "cell 0 0",
                                                "tap EditorDesignPanel/PaletteBaseWall",
                                                "cell 0 -1",
                                                "cell 1 -1",
                                                "cell 2 -1",
                                                "cell 3 -1",
                                                "cell 4 -1",
                                                "cell 5 -1",
                                                "cell 6 -1",
                                                "tap EditorDesignPanel/PaletteExit",
                                                "cell 6 0"};

class EditorTest : public GameTest {
 protected:
  void SetUp() override { GameTest::SetUp(); }

  // A player of their own, with their own data folder and device.
  void LaunchAs(const std::string& device, const std::string& settings = "{}") {
    m_Options.dataFolder = Scratch() / device;
    Value merged = ParseJson(settings);
    ValueMap all = merged.IsNull() ? ValueMap() : merged.AsMap();
    all.Set("device", ValueMap{{"id", device}});
    Launch(WriteJson(all));
  }

  // The workshop, from the screen that the game begins on.
  void OpenWorkshop() {
    Do("wait 3");
    UIMgr::S().ClosePanelAsUIID(UIID::LevelPanel);
    UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
    Do("wait 1");
  }

  // From the lobby to an empty design grid, past the first-time screens.
  void StartDesign() {
    Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5"});
    if (IsOpen(UIID::SelfMadePanel)) Do({"tap SelfMadePanel/Btnbtn_next", "wait 0.5"});
    if (IsOpen(UIID::EditorGuidePanel)) Do({"tap EditorGuidePanel/BtnClose", "wait 0.5"});
  }

  // Designs, tests and solves the simple level, and publishes it under that name.
  int DesignAndPublish(const std::string& author) {
    StartDesign();
    for (const std::string& command : kSimpleDesign) Do(command);
    Do({"tap EditorDesignPanel/BtnTest", "wait 1"});
    for (int i = 0; i < 4; ++i) Do({"key d", "wait 0.8"});
    Do("wait 1");
    EXPECT_TRUE(IsOpen(UIID::EditorTestSuccessPanel));
    Do({"tap EditorTestSuccessPanel/Inputtxt_name", "type " + author, "tap EditorTestSuccessPanel/BtnUpload",
        "wait 1"});
    return std::stoi(TextOf("EditorTestSuccessPanel/TextSuccessLevelID"));
  }

  void Search(int levelId) {
    Do({"tap EditorLobbyPanel/InputSearch", Format("type {0}", levelId), "tap EditorLobbyPanel/BtnSearch", "wait 1"});
  }

  static bool IsOpen(UIID panel) {
    const auto* found = UIMgr::S().FindPanel<AbstractPanel>(panel);
    return found && found->GetNode().IsActive();
  }

  // The design grid's items, in the order they were made: "SnakeHead_2_0".
  static std::vector<std::string> Design() {
    std::vector<std::string> names;
    for (const Node* item : Drive::FindNamed("EditorDesignPanel/GridRoot").Children()) {
      if (!item->IsDestroyed()) names.push_back(item->Name());
    }
    return names;
  }

  // The level ids of the rows in sight, and how many preview items the first row shows.
  std::vector<int> Rows() {
    std::vector<int> ids;
    for (const Node* row : Drive::FindNamed("EditorLobbyPanel/Levels").Require<RecyclingScrollView>().Rows()) {
      ids.push_back(row->Require<EditorLevelItem>().data.level_id);
    }
    return ids;
  }
  static bool IsShown(std::string_view name) {
    try {
      return Drive::FindNamed(name).IsActive();
    } catch (const Drive::Refusal&) {
      return false;
    }
  }
  static int PreviewItems(const std::string& row = "Row1") {
    return Drive::FindNamed("EditorLobbyPanel/" + row + "/GridRoot").ChildCount();
  }

  std::vector<std::string> Panels() {
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& name : state["panels"].AsList()) names.push_back(name.ToString());
    return names;
  }
};

// The service runs on its own, as `level-service` does, and both players are sent to it.
class SharedServiceTest : public EditorTest {
 protected:
  SharedServiceTest()
      : m_Service({.folder = (Scratch() / "service").string(),
                   .listen = HostAndPort::Parse("127.0.0.1:0"),
                   .storage = {.publicKey = kPublicKey, .privateKey = kPrivateKey}},
                  m_NoResources) {}

  std::string Settings() const {
    return Format(R"({{"services": {{"address": "{0}"}}, "storage": {{"publicKey": "{1}", "privateKey": "{2}"}}}})",
                  m_Service.Address().ToString(), kPublicKey, kPrivateKey);
  }

  AssetStore m_NoResources;
  LevelService m_Service;
};

TEST_F(SharedServiceTest, APublishedLevelIsFoundPlayedAndDeletedOnlyByItsAuthor) {
  LaunchAs("ann", Settings());
  OpenWorkshop();
  const int levelId = DesignAndPublish("  Ann  ");
  EXPECT_EQ(Player().userName, "Ann");
  Do({"tap EditorTestSuccessPanel/BtnNext", "wait 1"});
  EXPECT_THAT(Panels(), Contains("EditorLobbyPanel"));

  LaunchAs("bob", Settings());
  OpenWorkshop();
  Search(levelId);
  EXPECT_THAT(Rows(), ElementsAre(levelId));
  EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextAuth"), "Ann");
  EXPECT_EQ(PreviewItems(), 11);
  EXPECT_FALSE(IsShown("EditorLobbyPanel/Row1/BtnDel"));

  Do({"tap EditorLobbyPanel/Row1", "tap EditorLobbyPanel/Row1/BtnCoinIn", "wait 1"});
  EXPECT_EQ(PlayMode(), GamePlayMode::EditorChallenge);
  Do({"tap LevelPanel/BtnClose", "wait 0.5", "tap GameAdventurePanel/BtnTip", "wait 8"});
  EXPECT_THAT(Panels(), Contains("WinPanel"));

  // Bob cannot delete it, though he asks the service himself.
  LevelEditorHTTPMgr::S().DelOwnLevel(levelId);
  Do("wait 1");
  UIMgr::S().ClosePanelAsUIID(UIID::WinPanel);
  OpenWorkshop();
  Search(levelId);
  EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextChallange"), "1");
  EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextSuccess"), "1");

  LaunchAs("ann", Settings());
  OpenWorkshop();
  Do({"tap EditorLobbyPanel/Btntabown", "wait 1"});
  EXPECT_THAT(Rows(), ElementsAre(levelId));
  Do({"tap EditorLobbyPanel/Row1/BtnDel", "wait 1"});
  EXPECT_THAT(Rows(), IsEmpty());
  Search(levelId);
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(EditorTest, WithNoSettingsTheBuiltInServiceTakesTheLevel) {
  LaunchAs("ann");
  OpenWorkshop();
  EXPECT_THAT(Rows(), SizeIs(4));  // Of the dozen it starts with, those in sight.
  const int levelId = DesignAndPublish("Ann");
  EXPECT_GT(levelId, 12);
  Do({"tap EditorTestSuccessPanel/BtnNext", "wait 1", "tap EditorLobbyPanel/Btntabnew", "wait 1"});
  EXPECT_EQ(Rows().front(), levelId);
  EXPECT_TRUE(IsShown("EditorLobbyPanel/Row1/BtnDel"));

  // Their own level plays at once, without a selection.
  Do({"tap EditorLobbyPanel/Row1", "wait 1"});
  EXPECT_EQ(PlayMode(), GamePlayMode::EditorChallenge);
  EXPECT_EQ(GameplayMgr::S().editorChallangeLevelId, levelId);
}

}  // namespace
}  // namespace Brindlecote::Game
