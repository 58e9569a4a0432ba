/*
 * Plays the level editor through the driver's commands, from the lobby over designing, testing and
 * publishing to searching, challenging and deleting a level. A test launches the game as some
 * player, calls OpenWorkshop, and calls StartDesign before it touches cells of the grid. The
 * fixtures derived from EditorTest differ in the service behind the game: a real one on its own,
 * one that fails, or a scripted one that records its requests. Results are read from the names and
 * texts on the screen, the player's data, the board saved by a test run and those recorded
 * requests.
 */
#include "editor/design/EditorDesignPanel.h"
#include "editor/lobby/EditorLevelItem.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "platform/base/Format.h"
#include "platform/data/Json.h"
#include "platform/render/Screen.h"
#include "platform/services/levels/LevelService.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/widgets/RecyclingScrollView.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/play/EditorDesigns.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServers.h"
#include "tools/drive/NodeNames.h"
#include "tools/drive/Shortcuts.h"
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
using testing::UnorderedElementsAre;

namespace fs = std::filesystem;

// SharedServiceTest hands this pair to the service and to the game alike, so both sides work with
// the same keys.
constexpr char kPublicKey[] = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
constexpr char kPrivateKey[] = "6fa459ea-ee8a-3ca4-894e-db77e160355e";

class EditorTest : public GameTest {
 protected:
  void SetUp() override { GameTest::SetUp(); }

  // A player of their own, with their own data folder and device.
  void LaunchAs(const std::string& device, const std::string& settings = "{}") {
    // Set before Launch, and named after the device, so a second launch as the same player finds
    // the data of the first.
    m_Options.dataFolder = Scratch() / device;
    Value merged = ParseJson(settings);
    // Settings that parse to null count as an empty map. The device goes in last, so the id given
    // here is the one that the game gets.
    ValueMap all = merged.IsNull() ? ValueMap() : merged.AsMap();
    all.Set("device", ValueMap{{"id", device}});
    Launch(WriteJson(all));
  }

  // The workshop, from the lobby as the frog pond and the workshop leave it.
  void OpenWorkshop() {
    // Leaving everything first makes this work after a launch as well as in the middle of a game,
    // and leaves the workshop as the one panel open.
    Drive::LeaveEverything();
    UIMgr::S().OpenPanel(UIID::LobbyPanel);
    Do({"wait 1", "tap LobbyPanel/BtnEditor", "wait 1"});
  }

  // The way a player goes: from the first screen to the board, to the workshop, back to the lobby and in again.
  void WalkToWorkshop() {
    Do({"wait 3", "tap LevelPanel/BtnClose", "wait 1", "tap GameAdventurePanel/BtnEditor", "wait 1.5",
        "tap EditorLobbyPanel/BtnBack", "wait 1", "tap LobbyPanel/BtnEditor", "wait 1"});
  }

  // From the lobby to an empty design grid, past the first-time screens.
  void StartDesign() {
    Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5"});
    // Both screens come by themselves only once for a player, so each is dismissed only if it is
    // open. A second call in the same test goes straight to the grid.
    if (IsOpen(UIID::SelfMadePanel)) Do({"tap SelfMadePanel/Btnbtn_next", "wait 0.5"});
    if (IsOpen(UIID::EditorGuidePanel)) Do({"tap EditorGuidePanel/BtnClose", "wait 0.5"});
  }

  // Designs, tests and solves the simple level, and publishes it under that name.
  void DesignAndPublish(const std::string& author) {
    // Must begin in the workshop's lobby, and ends on the success panel, where PublishedLevel can
    // read the id.
    StartDesign();
    for (const std::string& command : kSimpleDesign) Do(command);
    Do({"tap EditorDesignPanel/BtnTest", "wait 1"});
    // The head starts at (2, 0) and the exit is at (6, 0), so four steps to the right solve it.
    // The wait lets one step finish before the next key.
    for (int i = 0; i < 4; ++i) Do({"key d", "wait 0.8"});
    Do("wait 1");
    EXPECT_TRUE(IsOpen(UIID::EditorTestSuccessPanel));
    // The name is typed just as given, blanks included, so a caller can check what the game makes
    // of them.
    Do({"tap EditorTestSuccessPanel/Inputtxt_name", "type " + author, "tap EditorTestSuccessPanel/BtnUpload",
        "wait 1"});
  }
  // Works only while the success panel shows the id of a finished upload; std::stoi throws if the
  // text does not begin with a number.
  int PublishedLevel() { return std::stoi(TextOf("EditorTestSuccessPanel/TextSuccessLevelID")); }

  void Search(const std::string& text) {
    Do("tap EditorLobbyPanel/InputSearch");
    // Clears what an earlier search left in the field. Twelve strokes are enough for the short ids
    // used here; a longer text would leave a remainder in front of the new one.
    for (int i = 0; i < 12; ++i) Do("key backspace");
    if (!text.empty()) Do("type " + text);
    Do({"tap EditorLobbyPanel/BtnSearch", "wait 1"});
  }
  void Search(int levelId) { Search(std::to_string(levelId)); }

  // Chooses that kind on the palette, or the eraser for "Eraser", and touches the cells.
  void Touch(const std::string& kind, std::initializer_list<std::pair<int, int>> cells) {
    // An empty list of cells only makes the choice. Cells are touched in the order given, which
    // matters for the snake, as each new piece must lie beside its tail.
    Do(kind == "Eraser" ? "tap EditorDesignPanel/BtnCleanSingle" : "tap EditorDesignPanel/Palette" + kind);
    for (const auto& [x, y] : cells) Do(Format("cell {0} {1}", x, y));
  }

  // The toasts shown since the last call. A second one follows the first a moment later.
  std::vector<std::string> TakeToasts() {
    std::vector<std::string> toasts;
    // Gives a second toast time to appear. With the longer wait at the end, which lets the toasts
    // go before the next call, this takes three and a half seconds of game time.
    Do("wait 0.5");
    // Held under a name so that the reply outlives the loop over its list.
    const Value reply = Do("texts");
    for (const Value& shown : reply["texts"].AsList()) {
      const std::string name = shown["name"].ToString();
      if (name.starts_with("FloatMessagePanel/")) toasts.push_back(shown["text"].ToString());
    }
    Do("wait 3");
    return toasts;
  }

  static bool IsOpen(UIID panel) {
    // A panel that is not found and one that is found but switched off both count as closed.
    const auto* found = UIMgr::S().FindPanel<AbstractPanel>(panel);
    return found && found->GetNode().IsActive();
  }

  // The design grid's items, in the order they were made: "SnakeHead_2_0".
  static std::vector<std::string> Design() {
    std::vector<std::string> names;
    for (const Node* item : Drive::FindNamed("EditorDesignPanel/GridRoot").Children()) {
      // An erased item can still be among the children, marked as destroyed, and would otherwise
      // be counted as part of the design.
      if (!item->IsDestroyed()) names.push_back(item->Name());
    }
    return names;
  }

  // The level ids of the rows in sight, and how many preview items the first row shows.
  std::vector<int> Rows() {
    std::vector<int> ids;
    // The list has rows only for what fits in view: of a page of ten that is four, such as 101 to
    // 104, and later ones turn up after scrolling.
    for (const Node* row : Drive::FindNamed("EditorLobbyPanel/Levels").Require<RecyclingScrollView>().Rows()) {
      ids.push_back(row->Require<EditorLevelItem>().data.level_id);
    }
    return ids;
  }
  static bool IsShown(std::string_view name) {
    try {
      return Drive::FindNamed(name).IsActive();
    } catch (const Drive::Refusal&) {
      // A name that reaches nothing makes FindNamed throw, which counts as not shown. A misspelt
      // name therefore gives false too.
      return false;
    }
  }
  static int PreviewItems(const std::string& row = "Row1") {
    // Each wall and each object of the level makes one child, and a level that could not be
    // fetched or read leaves the grid empty.
    return Drive::FindNamed("EditorLobbyPanel/" + row + "/GridRoot").ChildCount();
  }

  // Ann designs, solves and publishes a level; Bob finds it, sees it, plays its hint to a win and counts in its
  // figures; only Ann can delete it. `launch` starts the game as that player.
  void TheRoadOfOneLevel(const std::function<void(const std::string& device)>& launch) {
    // Each launch starts the game anew as that player, so what Bob sees of Ann's level has come
    // through the service.
    launch("ann");
    WalkToWorkshop();
    DesignAndPublish("  Ann  ");
    const int levelId = PublishedLevel();
    // The blanks typed around the name are gone from the player's record.
    EXPECT_EQ(Player().userName, "Ann");
    Do({"tap EditorTestSuccessPanel/BtnNext", "wait 1"});
    EXPECT_THAT(Panels(), Contains("EditorLobbyPanel"));

    launch("bob");
    OpenWorkshop();
    Search(levelId);
    EXPECT_THAT(Rows(), ElementsAre(levelId));
    EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextAuth"), "Ann");
    // Three pieces of snake, seven of floor and the exit.
    EXPECT_EQ(PreviewItems(), 11);
    EXPECT_FALSE(IsShown("EditorLobbyPanel/Row1/BtnDel"));

    // Another player's level is selected by the first tap, and BtnCoinIn then starts it. A tap on
    // one's own level would start it at once.
    Do({"tap EditorLobbyPanel/Row1", "tap EditorLobbyPanel/Row1/BtnCoinIn", "wait 1"});
    EXPECT_EQ(PlayMode(), GamePlayMode::EditorChallenge);
    // The hint brings the snake to the exit without a key from Bob, and eight seconds leave it
    // time for the four moves.
    Do({"tap LevelPanel/BtnClose", "wait 0.5", "tap GameAdventurePanel/BtnTip", "wait 8"});
    EXPECT_THAT(Panels(), Contains("WinPanel"));

    // Bob cannot delete it, though he asks the service himself.
    LevelEditorHTTPMgr::S().DelOwnLevel(levelId);
    // The request is answered while the game goes on, so without this wait the search below could
    // come before the service has dealt with it.
    Do("wait 1");
    UIMgr::S().ClosePanelAsUIID(UIID::WinPanel);
    OpenWorkshop();
    // Finding the row again shows that the service kept the level in spite of Bob's request. His
    // one play and one win have raised both figures to 1.
    Search(levelId);
    EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextChallange"), "1");
    EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextSuccess"), "1");

    launch("ann");
    OpenWorkshop();
    // The tab of the player's own levels, where the published one is the only entry.
    Do({"tap EditorLobbyPanel/Btntabown", "wait 1"});
    EXPECT_THAT(Rows(), ElementsAre(levelId));
    Do({"tap EditorLobbyPanel/Row1/BtnDel", "wait 1"});
    EXPECT_THAT(Rows(), IsEmpty());
    // The row could have gone from the screen alone; the search asks the service, which must not
    // know the level any more either.
    Search(levelId);
    EXPECT_THAT(Rows(), IsEmpty());
  }

  std::vector<std::string> Panels() {
    // Kept in a variable so that the state outlives the loop over its panels.
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& name : state["panels"].AsList()) names.push_back(name.ToString());
    return names;
  }
};

// The service runs on its own, as `level-service` does, and both players are sent to it.
class SharedServiceTest : public EditorTest {
 protected:
  // Port 0 lets the system pick a free port, so runs side by side do not collide. The real one is
  // known only once the service listens, which is why Settings asks it for its address.
  SharedServiceTest()
      : m_Service({.folder = (Scratch() / "service").string(),
                   .server = {.listen = HostAndPort::Parse("127.0.0.1:0")},
                   .storage = {.publicKey = kPublicKey, .privateKey = kPrivateKey}},
                  m_NoResources) {}

  std::string Settings() const {
    // Doubled braces stand for single ones in the result, as single ones mark the places for the
    // values.
    return Format(R"({{"services": {{"address": "{0}"}}, "storage": {{"publicKey": "{1}", "privateKey": "{2}"}}}})",
                  m_Service.Address().ToString(), kPublicKey, kPrivateKey);
  }

  // Declared before m_Service, which is given it on construction: members are built in this order
  // and destroyed in reverse, so the store outlasts the service.
  AssetStore m_NoResources;
  LevelService m_Service;
};

TEST_F(SharedServiceTest, APublishedLevelIsFoundPlayedAndDeletedOnlyByItsAuthor) {
  // Ann and Bob get data folders of their own here, so only the service connects them.
  TheRoadOfOneLevel([this](const std::string& device) { LaunchAs(device, Settings()); });
}

// Two players of one computer share its folder, and so the game's own service.
TEST_F(EditorTest, TheBuiltInServiceServesThePlayersOfOneComputer) {
  TheRoadOfOneLevel([this](const std::string& device) {
    // Launch is called directly because LaunchAs would give each device its own folder. Here the
    // folder stays the same and the device id alone tells the players apart.
    m_Options.dataFolder = Scratch() / "home";
    Launch(Format(R"({{"device": {{"id": "{0}"}}}})", device));
  });
}

TEST_F(EditorTest, WithNoSettingsTheBuiltInServiceTakesTheLevel) {
  LaunchAs("ann", R"({"remote": {"Ecpm_bonus": "b"}})");
  OpenWorkshop();
  EXPECT_THAT(Rows(), SizeIs(4));  // Of the dozen it starts with, those in sight.
  DesignAndPublish("Ann");
  const int levelId = PublishedLevel();
  // The new id must come after those of the dozen levels that are there from the start.
  EXPECT_GT(levelId, 12);
  Do({"tap EditorTestSuccessPanel/BtnShare", "wait 1.1"});
  const std::vector<Args> shared = Journal::Calls("com.lumo.share.AndroidShare", "sharePicture");
  // An assertion, since the next line reads the first call and must not run on an empty list.
  ASSERT_THAT(shared, SizeIs(1));
  EXPECT_THAT(shared[0][0].ToString(), testing::HasSubstr("I made a level"));
  Do("wait 5");
  Do({"tap EditorTestSuccessPanel/BtnNext", "wait 1", "tap EditorLobbyPanel/Btntabnew", "wait 1"});
  // The tab of new levels puts the latest first, so the level just published is in the first row,
  // and as it is Ann's own it can be deleted.
  EXPECT_EQ(Rows().front(), levelId);
  EXPECT_TRUE(IsShown("EditorLobbyPanel/Row1/BtnDel"));

  // Their own level plays at once, without a selection.
  Do({"tap EditorLobbyPanel/Row1", "wait 1"});
  EXPECT_EQ(PlayMode(), GamePlayMode::EditorChallenge);
  EXPECT_EQ(GameplayMgr::S().editorChallangeLevelId, levelId);

  // Keeps the editor's events in the order they were tracked and passes over whatever else the
  // journal holds, so the comparison below also fixes their order.
  std::vector<std::string> reported;
  for (const Args& call : Journal::Calls("ThinkingData", "Track")) {
    const std::string event = call[0].ToString();
    if (event.starts_with("c_creative") || event.starts_with("c_diy") || event.starts_with("c_guide_diy")) {
      reported.push_back(event);
    }
  }
  EXPECT_THAT(reported, ElementsAre("c_creative_icon", "c_creative_diy", "c_diy_makebtn", "c_guide_diy_instruct",
                                    "c_creative_diy", "c_creative_diy_pass", "c_creative_diy_upload",
                                    "c_creative_diy_success", "c_creative_ui", "c_diy_challenge"));
}

TEST_F(EditorTest, TheSnakeGrowsFromItsHeadOneNeighbourAtATime) {
  LaunchAs("ann");
  OpenWorkshop();
  StartDesign();
  Touch("SnakeBody", {{0, 0}});  // With no snake yet, the body makes a head.
  Touch("SnakeHead", {{1, 0}});  // With one, the head makes more body.
  EXPECT_THAT(Design(), ElementsAre("SnakeHead_0_0", "SnakeBody_1_0"));
  EXPECT_THAT(TakeToasts(), IsEmpty());

  // The tail is at (1, 0), and (2, 1) meets it only at a corner, which is not enough to grow.
  Touch("SnakeBody", {{2, 1}});
  EXPECT_THAT(TakeToasts(), SizeIs(1));  // Not beside the tail.
  Touch("SnakeBody", {{1, 0}});
  EXPECT_THAT(TakeToasts(), SizeIs(2));  // The tail itself.
  Touch("Stone", {{0, 0}});
  EXPECT_THAT(TakeToasts(), IsEmpty());  // Nothing goes on the snake, silently.
  EXPECT_THAT(Design(), ElementsAre("SnakeHead_0_0", "SnakeBody_1_0"));

  // (2, 0) is beside the tail, so the stone gives way to the snake, while above the snake did not
  // give way to a stone.
  Touch("Stone", {{2, 0}});
  Touch("SnakeBody", {{2, 0}});  // Replaces the stone.
  EXPECT_THAT(Design(), ElementsAre("SnakeHead_0_0", "SnakeBody_1_0", "SnakeBody_2_0"));

  Touch("Eraser", {{0, 0}});  // Whichever piece is touched, the tail goes.
  EXPECT_THAT(Design(), ElementsAre("SnakeHead_0_0", "SnakeBody_1_0"));
  // The eraser is still chosen. The first touch takes (1, 0), which has become the tail, and the
  // second the head, so the next body starts a new snake.
  Do({"cell 1 0", "cell 0 0"});
  EXPECT_THAT(Design(), IsEmpty());
  Touch("SnakeBody", {{5, 5}});
  EXPECT_THAT(Design(), ElementsAre("SnakeHead_5_5"));
}

TEST_F(EditorTest, ASwitchStandsOnAWallAndOneItemFillsACell) {
  LaunchAs("ann");
  OpenWorkshop();
  StartDesign();
  // There is no wall at (0, 0) yet, so the switch is refused with a toast.
  Touch("Trigger", {{0, 1}});
  EXPECT_THAT(TakeToasts(), SizeIs(1));
  Touch("BaseWall", {{0, 0}, {0, 1}});
  Touch("Trigger", {{0, 1}});  // On the wall's cell, with a wall below.
  EXPECT_THAT(Design(), ElementsAre("BaseWall_0_0", "Trigger_0_1"));
  // The switch stays when its wall goes: the wall below is asked for only when the switch is
  // placed.
  Touch("Eraser", {{0, 0}});
  EXPECT_THAT(Design(), ElementsAre("Trigger_0_1"));

  // The eraser stays on until it is switched off, and nothing is placed meanwhile.
  Touch("Eraser", {});
  Do({"cell 3 3"});
  Touch("Apple", {{3, 3}});
  Touch("Bomb", {{3, 3}});
  // The bomb has taken the apple's place, so the cell still holds one item.
  EXPECT_THAT(Design(), ElementsAre("Trigger_0_1", "Bomb_3_3"));

  // The outermost cells are in reach; a touch on the board's rim is not.
  Touch("Stone", {{-17, 9}, {17, -9}});
  const auto& panel = *UIMgr::S().FindPanel<EditorDesignPanel>(UIID::EditorDesignPanel);
  // Starts from the screen position of the cell at the top left and goes 16 to the left, past the
  // edge of the outermost column.
  const Vec2 rim = panel.CellOnScreen({-17, 9}) + Vec2(-16, 0);
  // CellOnScreen measures y from the bottom, the click command from the top, hence the
  // subtraction: on a screen 750 high, 700 becomes 50.
  Do(Format("click {0} {1}", rim.x, Screen::Current().Size().y - rim.y));
  EXPECT_THAT(Design(), ElementsAre("Trigger_0_1", "Bomb_3_3", "Stone_-17_9", "Stone_17_-9"));

  Do("tap EditorDesignPanel/BtnClean");
  EXPECT_THAT(Design(), IsEmpty());
  Do("cell 1 1");
  EXPECT_THAT(Design(), IsEmpty());  // Clearing the board also put the palette down.
}

TEST_F(EditorTest, ATestNeedsTwoPiecesOfSnakeAndAnExitAndWritesTheSnakeFirst) {
  LaunchAs("ann");
  OpenWorkshop();
  StartDesign();
  Touch("Stone", {{4, 0}});
  Touch("SnakeHead", {{0, 0}});
  Touch("Exit", {{6, 0}});
  // The exit is there but the snake is only a head, so the tip shows the part about the snake and
  // not the one about the exit.
  Do({"tap EditorDesignPanel/BtnTest", "wait 0.5"});
  EXPECT_TRUE(IsShown("EditorTipPanel/Snake"));
  EXPECT_FALSE(IsShown("EditorTipPanel/Exit"));
  Do({"tap EditorTipPanel/BtnNext", "wait 0.5", "cell 0 1"});
  EXPECT_THAT(Design(), SizeIs(3));  // After a refused test nothing is chosen.

  // Now the other way round: the snake gets its second piece and the exit is taken away, so the
  // tip must name the exit.
  Touch("Eraser", {{6, 0}});
  Touch("SnakeBody", {{1, 0}});
  Do({"tap EditorDesignPanel/BtnTest", "wait 0.5"});
  EXPECT_TRUE(IsShown("EditorTipPanel/Exit"));
  Do({"tap EditorTipPanel/BtnNext", "wait 0.5"});

  Touch("Exit", {{6, 0}});
  Touch("BaseWall", {{0, -1}, {1, -1}});
  Do({"tap EditorDesignPanel/BtnTest", "wait 1"});
  EXPECT_EQ(PlayMode(), GamePlayMode::EditorTest);
  const TileMapSaveData& record = *GameplayMgr::S().testSaveData;
  // The stone was placed before the snake, yet the head (5) and the body (6) are written ahead of
  // the stone (1) and the exit (4). The walls are not in this list but in one of their own.
  EXPECT_EQ(ToJson(record.mapObjectData),
            R"({"tileMapObjectDatas":[{"tileMapObjectType":5,"x":0,"y":0},{"tileMapObjectType":6,"x":1,"y":0},)"
            R"({"tileMapObjectType":1,"x":4,"y":0},{"tileMapObjectType":4,"x":6,"y":0}]})");
  EXPECT_THAT(record.Walls(), ElementsAre(Vec3Int{0, -1}, Vec3Int{1, -1}));

  // Leaving the test, the next design screen shows the tested board again, even after it was cleared.
  Do({"tap LevelPanel/BtnClose", "wait 0.5", "tap GameAdventurePanel/BtnEditor", "wait 1"});
  StartDesign();
  Do({"tap EditorDesignPanel/BtnClean", "tap EditorDesignPanel/BtnBack", "wait 0.5"});
  StartDesign();
  // The board is rebuilt from the record, so its items follow the record's order: the snake, the
  // other objects, and the walls last.
  EXPECT_THAT(Design(),
              ElementsAre("SnakeHead_0_0", "SnakeBody_1_0", "Stone_4_0", "Exit_6_0", "BaseWall_0_-1", "BaseWall_1_-1"));
}

// Whatever becomes of the requests, the screens go on and the design is kept.
class FailingServiceTest : public EditorTest, public testing::WithParamInterface<std::string> {};

TEST_P(FailingServiceTest, LosesNothing) {
  const std::string& kind = GetParam();
  // Only the server that the parameter names is started. Both are declared out here so that it
  // lives until the end of the test; emplace returns the new server, whose address is read at
  // once.
  std::optional<StalledServer> stalled;
  std::optional<ScriptedServer> nonsense;
  HostAndPort address = kDeadAddress;
  if (kind == "stalled") address = stalled.emplace().Address();
  // The status says success, so only reading the body can tell that the answer is of no use.
  if (kind == "nonsense") address = nonsense.emplace(200, "<html>{{oops").Address();
  LaunchAs("ann",
           Format(R"({{"services": {{"address": "{0}"}}, "storage": {{"publicKey": "{1}", "privateKey": "{2}"}}}})",
                  address.ToString(), kPublicKey, kPrivateKey));
  if (stalled) Http::SetPatience(0);  // The launch gave the stepped clock its usual patience again.
  OpenWorkshop();
  Do("wait 16");
  // An exact match: no further panel may have opened over the lobby because of the failure.
  EXPECT_THAT(Panels(), ElementsAre("EditorLobbyPanel"));
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_TRUE(IsShown("EditorLobbyPanel/ObjEmpty"));
  // A change of tab asks the service again, and these requests fail as well without stopping the
  // steps that follow.
  Do({"tap EditorLobbyPanel/Btntabnew", "wait 16", "tap EditorLobbyPanel/Btntabhot", "wait 16"});

  DesignAndPublish("Ann");
  Do("wait 25");
  // The upload button is back, so the player can try again.
  EXPECT_TRUE(IsShown("EditorTestSuccessPanel/BtnUpload"));
  // One tip for each of the four moves that solved the level in its test.
  EXPECT_THAT(GameplayMgr::S().testSaveData->levelTipsData.tips, SizeIs(4));
  Do({"tap EditorTestSuccessPanel/BtnContinue", "wait 16"});
  StartDesign();
  // All eleven items are back: three pieces of snake, seven of floor and the exit.
  EXPECT_THAT(Design(), SizeIs(11));
}

// The parameter becomes the end of the test's name, so a value may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Service, FailingServiceTest, testing::Values("down", "stalled", "nonsense"),
                         [](const auto& info) { return info.param; });

// A service that lists ten levels a page, and one that a search finds.
class ScriptedServiceTest : public EditorTest {
 protected:
  // All below 101, the first id on the first page of a list, so a searched level is never mistaken
  // for a listed one.
  static constexpr int kFoundLevel = 42, kBrokenLevel = 66, kMovedLevel = 77;

  ScriptedServiceTest() : m_Server([this](const HttpServer::Request& request) { return Answer(request); }) {}

  // The address that redirects is looked for first, then the other downloads by GET, then the
  // requests to the service by their path. A POST that matches none of those paths, such as the
  // report of a challenge, is answered like a list.
  HttpServer::Reply Answer(const HttpServer::Request& request) const {
    // Two walls and three objects, so a preview of this level has five items.
    const std::string level = R"({"tileMapData":{"tileMapLayerDatas":[{"x":0,"y":-1},{"x":1,"y":-1}]},)"
                              R"("mapObjectData":{"tileMapObjectDatas":[{"tileMapObjectType":5,"x":1,"y":0},)"
                              R"({"tileMapObjectType":6,"x":0,"y":0},{"tileMapObjectType":4,"x":3,"y":0}]}})";
    if (request.path.ends_with(Format("/lv_{0}", kMovedLevel))) {
      return {.status = 302, .headers = {{"Location", m_Elsewhere.Url("/moved")}}};
    }
    // The broken level is sound JSON without the parts of a level, so parsing alone does not
    // reveal it.
    if (request.method == "GET")
      return {200, request.path.ends_with(Format("/lv_{0}", kBrokenLevel)) ? R"({"x": 1})" : level};
    const Value body = ParseJson(request.body);
    // Describes one level as the service does. Its file address is empty, points to m_Elsewhere,
    // or points to the storage, and the tests depend on which of the three the game gets.
    const auto entry = [&](int id, bool withFile = true) {
      return ValueMap{{"level_id", id},
                      {"author", "Cy"},
                      {"level_content_url", !withFile          ? ""
                                            : m_ListsElsewhere ? m_Elsewhere.Url(Format("/lv_{0}", id))
                                                               : StorageSettings().AddressOf(Format("lv_{0}", id))},
                      {"challenge_times", 3},
                      {"success_times", 1}};
    };
    // The request itself succeeds, and only the code in the body says that the level was refused.
    if (request.path.ends_with("/level/create")) return {200, R"({"code": 7, "msg": "refused"})"};
    if (request.path.ends_with("/level/delete")) return {204, ""};
    if (request.path.ends_with("/level/info")) {
      const int id = body["level_id"].As<int>();
      const bool known = id == kFoundLevel || id == kBrokenLevel || id == kMovedLevel || id == m_RecordNamedLevel;
      // An unknown id is also answered with status 200; the 404 stands in the body and there is no
      // data.
      return {200, WriteJson(known ? ValueMap{{"code", 0}, {"data", entry(id)}} : ValueMap{{"code", 404}})};
    }
    const int page = body["page"].Or(0);
    ValueList levels;
    // The ids tell the page: page 2 lists 201 to 210. The hard list gives its levels no file.
    for (int i = 1; i <= 10; ++i) levels.push_back(entry(page * 100 + i, !request.path.ends_with("hard_level/list")));
    return {200, WriteJson(ValueMap{{"code", 0}, {"data", ValueMap{{"level_list", levels}}}})};
  }

  // The pages asked for, and the ids searched, in order.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const HttpServer::Request& request : m_Server.Requests()) {
      // Downloads are GET requests and would get in between the questions to the service.
      if (request.method != "POST") continue;
      const Value body = ParseJson(request.body);
      // Cuts off everything up to and including "/v1/", four characters long, so a search for 7
      // becomes "level/info 7" and a first page "hot_level/list 1".
      const std::string path = request.path.substr(request.path.rfind("/v1/") + 4);
      asked.push_back(Format("{0} {1}", path, body.AsMap().Contains("page") ? body["page"] : body["level_id"]));
    }
    return asked;
  }

  void Open() {
    LaunchAs("ann", Format(R"({{"services": {{"address": "{0}"}}}})", m_Server.Address().ToString()));
    OpenWorkshop();
  }

  // The wait gives the page that is asked for at the bottom time to arrive before the next turn of
  // the wheel.
  void ScrollToBottom() { Do({"wheel 900 400 -40", "wait 1"}); }

  // The level whose id is the name of the player record's file.
  const int m_RecordNamedLevel = std::stoi(fs::path(PlayerInfoMgr::GetDataFilePathByType(typeid(GameData))).filename());
  // Somewhere on the player's own machine, which a list may name and a download may be sent to.
  ScriptedServer m_Elsewhere{200, "{}"};
  // Atomic because a test changes it while the server may be reading it in Answer.
  std::atomic<bool> m_ListsElsewhere = false;
  // Declared last because Answer reads the members above: they must exist before the server takes
  // its first request and remain until it has stopped.
  ScriptedServer m_Server;
};

// A service can list any address, but the game fetches levels only from its storage, and follows no redirect.
TEST_F(ScriptedServiceTest, NoLevelIsFetchedFromOutsideTheStorage) {
  m_ListsElsewhere = true;
  Open();
  EXPECT_THAT(Rows(), ElementsAre(101, 102, 103, 104));
  // The levels are listed all the same, only without a preview.
  EXPECT_EQ(PreviewItems(), 0);
  m_ListsElsewhere = false;
  // This one has an address in the storage, which answers with a redirect to m_Elsewhere.
  Search(kMovedLevel);
  EXPECT_EQ(PreviewItems(), 0);
  EXPECT_THAT(m_Elsewhere.Requests(), IsEmpty());
  // A level that does lie in the storage still loads, so the empty previews above come from the
  // refusal and not from downloads that fail in general.
  Search(kFoundLevel);
  EXPECT_EQ(PreviewItems(), 5);
}

TEST_F(ScriptedServiceTest, PagesComeAtTheBottomOfTheListUpToTheFifth) {
  Open();
  EXPECT_THAT(Rows(), ElementsAre(101, 102, 103, 104));
  EXPECT_FALSE(IsShown("EditorLobbyPanel/ObjEmpty"));
  EXPECT_EQ(PreviewItems(), 5);
  // Four turns bring pages 2 to 5, and the other two must ask for nothing more.
  for (int i = 0; i < 6; ++i) ScrollToBottom();
  EXPECT_THAT(Asked(), ElementsAre("hot_level/list 1", "hot_level/list 2", "hot_level/list 3", "hot_level/list 4",
                                   "hot_level/list 5"));
  // The tenth level of page 5: 5 * 100 + 10.
  EXPECT_EQ(Rows().back(), 510);

  Do({"tap EditorLobbyPanel/Btntabhot", "tap EditorLobbyPanel/BtntabDif", "wait 1"});
  EXPECT_THAT(Rows(), IsEmpty());  // Levels without a file are left out.
  EXPECT_TRUE(IsShown("EditorLobbyPanel/ObjEmpty"));
  // A first page that left no rows is not followed by a second.
  ScrollToBottom();
  EXPECT_EQ(Asked().back(), "hard_level/list 1");
}

TEST_F(ScriptedServiceTest, ASearchShowsOneLevelUntilATabIsChosen) {
  Open();
  // Empty text sends no request, 7 is unknown to the service, and 42 is found although it is typed
  // with blanks around it.
  for (const char* text : {"", "7", " 42 "}) Search(text);
  EXPECT_THAT(Asked(), ElementsAre("hot_level/list 1", "level/info 7", "level/info 42"));
  EXPECT_THAT(Rows(), ElementsAre(kFoundLevel));
  EXPECT_EQ(TextOf("EditorLobbyPanel/Row1/TextChallange"), "3");
  // A search result belongs to no tab, so none of the four may be lit.
  for (const char* tab : {"Btntabhot", "Btntabnew", "BtntabDif", "Btntabown"}) {
    EXPECT_FALSE(IsShown(Format("EditorLobbyPanel/{0}/On", tab))) << tab;
  }
  ScrollToBottom();
  Do({"tap EditorLobbyPanel/Btntabhot", "wait 1"});
  // The chosen tab starts at its first level again, whatever was scrolled in the search result.
  EXPECT_EQ(Rows().front(), 101);
}

TEST_F(ScriptedServiceTest, OnlyASoundLevelIsCachedAndAnUnreadableCacheIsFetchedAgain) {
  Open();
  // Only level files are fetched by GET, so counting those requests tells a download from a use of
  // the cache.
  const auto downloads = [&] {
    return std::ranges::count(m_Server.Requests(), std::string("GET"), &HttpServer::Request::method);
  };
  Search(kBrokenLevel);
  EXPECT_EQ(PreviewItems(), 0);
  EXPECT_FALSE(Files::Exists(EditorLevelItem::CachePath(kBrokenLevel)));
  // A tap on the row of a level that could not be read does not select it.
  Do({"tap EditorLobbyPanel/Row1", "wait 0.2"});
  EXPECT_FALSE(IsShown("EditorLobbyPanel/Row1/EnterTrans"));
  EXPECT_TRUE(Logged("not a level"));

  Search(kFoundLevel);
  EXPECT_EQ(PreviewItems(), 5);
  const std::string cache = EditorLevelItem::CachePath(kFoundLevel);
  ASSERT_TRUE(Files::Exists(cache));
  const auto before = downloads();
  Search(kFoundLevel);
  EXPECT_EQ(downloads(), before);  // From the cache.
  // The text breaks off in the middle, as a half-written file would, so the cache exists but
  // cannot be parsed.
  Files::Replace(cache, "{\"tileMapData\": 7");
  Search(kFoundLevel);
  EXPECT_EQ(downloads(), before + 1);
  EXPECT_EQ(PreviewItems(), 5);
  // The second download has also replaced the spoilt file with one that reads as a level.
  EXPECT_TRUE(ReadLevel(Files::Read(cache).value(), cache));

  // Not even a level of that id overwrites the player record.
  EXPECT_EQ(EditorLevelItem::CachePath(m_RecordNamedLevel), "");
  // Writes the record out first, so that there is a file to compare with after the search. The
  // level itself is shown without being cached.
  PlayerInfoMgr::Save(true);
  const std::string record = Files::Read(PlayerInfoMgr::GetDataFilePathByType(typeid(GameData))).value();
  Search(m_RecordNamedLevel);
  EXPECT_EQ(PreviewItems(), 5);
  EXPECT_EQ(Files::Read(PlayerInfoMgr::GetDataFilePathByType(typeid(GameData))), record);

  // A selected level plays for its price, which is nothing here.
  Do({"tap EditorLobbyPanel/Row1", "tap EditorLobbyPanel/Row1/BtnCoinIn", "wait 1"});
  EXPECT_EQ(GameplayMgr::S().editorChallangeLevelId, m_RecordNamedLevel);
}

TEST_F(EditorTest, TheIntroAndTheHowToPagesComeByThemselvesOnce) {
  LaunchAs("ann");
  OpenWorkshop();
  Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5", "tap SelfMadePanel/Btnbtn_next", "wait 0.5"});
  EXPECT_THAT(Panels(), Contains("EditorGuidePanel"));
  EXPECT_FALSE(IsShown("EditorGuidePanel/BtnLeft"));
  // Three steps lead from the first of the four pages to the last, where the button to the right
  // disappears.
  for (int page = 2; page <= 4; ++page) Do({"tap EditorGuidePanel/BtnRight", "wait 1"});
  EXPECT_TRUE(IsShown("EditorGuidePanel/BtnLeft"));
  EXPECT_FALSE(IsShown("EditorGuidePanel/BtnRight"));
  EXPECT_TRUE(IsShown("EditorGuidePanel/Guide4/Page"));
  EXPECT_FALSE(IsShown("EditorGuidePanel/Guide1/Page"));
  Do({"tap EditorGuidePanel/BtnClose", "tap EditorDesignPanel/BtnBack", "wait 0.5", "tap EditorLobbyPanel/BtnMake",
      "wait 0.5"});
  EXPECT_THAT(Panels(), Not(Contains("SelfMadePanel")));
  EXPECT_THAT(Panels(), Not(Contains("EditorGuidePanel")));

  // The how-to button opens the pages at any time.
  Do({"tap EditorDesignPanel/BtnGuide", "wait 0.5"});
  EXPECT_THAT(Panels(), Contains("EditorGuidePanel"));
}

TEST_F(EditorTest, NinetySecondsOfDesignEarnACoinBox) {
  LaunchAs("ann", R"({"GameConfig": {"isCheating": true}})");
  OpenWorkshop();
  StartDesign();
  Do("wait 60");
  // The 60 seconds before and the 31 after would make 91 if the count had gone on.
  Do({"tap EditorDesignPanel/BtnBack", "wait 0.5", "tap EditorLobbyPanel/BtnMake", "wait 31"});
  EXPECT_FALSE(IsShown("EditorDesignPanel/BtnCoinBox"));  // Going back started the count again.
  // The new count stands at 31 + 58.5 = 89.5 seconds, and the 0.6 that follow take it past ninety.
  Do("wait 58.5");
  EXPECT_FALSE(IsShown("EditorDesignPanel/BtnCoinBox"));
  Do("wait 0.6");
  EXPECT_TRUE(IsShown("EditorDesignPanel/BtnCoinBox"));
  Do({"tap EditorDesignPanel/BtnCoinBox", "wait 1.1"});  // Not pressable yet.
  // This tap counts, and the reward opens between 0.9 and 1.1 seconds after it. Had the first tap
  // counted, the panel would be open already.
  Do({"tap EditorDesignPanel/BtnCoinBox", "wait 0.9"});
  EXPECT_THAT(Panels(), Not(Contains("CoinRewardPanel")));
  Do("wait 0.2");
  EXPECT_THAT(Panels(), Contains("CoinRewardPanel"));
  // The video pays 500 coins, while BtnGet further down pays 100 without one.
  Do({"tap CoinRewardPanel/BtnAd", "wait 3"});
  EXPECT_EQ(Player().coinNum, 500);
  EXPECT_EQ(TextOf("TopBasePanel/TxtCoin"), "500");
  EXPECT_THAT(Panels(), Not(Contains("CoinRewardPanel")));

  Do("wait 91");
  Do({"tap EditorDesignPanel/BtnCoinBox", "wait 1.2", "tap CoinRewardPanel/BtnGet", "wait 3"});
  EXPECT_EQ(Player().coinNum, 600);

  // A test run stops the count without starting it again.
  for (const std::string& command : kSimpleDesign) Do(command);
  // The 58 seconds before the test run and the 30 after it are each too short for the box, which
  // appears only because the two are added up.
  Do({"wait 58", "tap EditorDesignPanel/BtnTest", "wait 5", "tap LevelPanel/BtnClose", "wait 0.5",
      "tap GameAdventurePanel/BtnEditor", "wait 1.5", "tap EditorLobbyPanel/BtnMake", "wait 30"});
  EXPECT_TRUE(IsShown("EditorDesignPanel/BtnCoinBox"));
}

TEST_F(EditorTest, ShortOfCoinsAVideoPaysForTheDesign) {
  LaunchAs("ann", R"({"remote": {"c_diy_coin": "50"}, "ads": {"outcome": "watched"}})");
  OpenWorkshop();
  EXPECT_EQ(TextOf("EditorLobbyPanel/BtnMake/TxtDiyCoin"), "50");
  EXPECT_FALSE(IsShown("EditorLobbyPanel/BtnMake/FreeIn"));
  // The player has no coins and the design costs 50, so the tip comes up in place of the grid.
  // Closing it leads back to the lobby.
  Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5"});
  EXPECT_THAT(Panels(), Contains("CoinTipPanel"));
  Do({"tap CoinTipPanel/BtnClose", "wait 1"});
  EXPECT_THAT(Panels(), ElementsAre("EditorLobbyPanel"));

  Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5", "tap CoinTipPanel/Btnbtn_next", "wait 4.5"});
  EXPECT_THAT(Panels(), Contains("EditorDesignPanel"));
  // The video stood in for the price, so the coins are not touched and do not fall below zero.
  EXPECT_EQ(Player().coinNum, 0);

  // 70 coins cover the price, so the grid opens without a tip and 70 - 50 = 20 are left.
  Player().AddCoinNum(70, true);
  Do({"tap SelfMadePanel/Btnbtn_next", "wait 0.5", "tap EditorGuidePanel/BtnClose", "tap EditorDesignPanel/BtnBack",
      "wait 0.5", "tap EditorLobbyPanel/BtnMake", "wait 0.5"});
  EXPECT_THAT(Panels(), Contains("EditorDesignPanel"));
  EXPECT_EQ(Player().coinNum, 20);
}

TEST_F(ScriptedServiceTest, EveryRequestCarriesTheCommonFieldsAndTheAccessParameter) {
  Open();
  int failures = 0;
  // The scripted service refuses with code 7, so the callback for success must not run and the one
  // for failure must run once.
  LevelEditorHTTPMgr::S().CreateLevel("http://x/y", "Ann", {kNoOwner, [](int) { FAIL(); }},
                                      {kNoOwner, [&] { ++failures; }});
  LevelEditorHTTPMgr::S().UpChallangeLevelInfo(kFoundLevel, 1);
  LevelEditorHTTPMgr::S().DelOwnLevel(kFoundLevel);
  Do("wait 0.5");
  EXPECT_EQ(failures, 1);
  // The deletion was answered with status 204 and an empty body, which leaves nothing to show
  // after the arrows.
  EXPECT_THAT(TakeToasts(), ElementsAre("204 >>> "));

  // One copy serves all the checks below, and the iterator `tracking` points into it.
  const std::vector<HttpServer::Request> requests = m_Server.Requests();
  std::vector<std::string> hosts;
  for (const HttpServer::Request& request : requests) {
    if (request.method != "POST") continue;
    // The requests reach the scripted server, yet their host header keeps the name of the service
    // they are meant for, and the port where there is one.
    hosts.push_back(request.Header("host") + request.path);
    EXPECT_EQ(request.query, (std::map<std::string, std::string>{{"KeWb938Pu", "1"}})) << request.path;
    EXPECT_EQ(request.Header("content-type"), "application/json");
    const Value body = ParseJson(request.body);
    EXPECT_EQ(body["account_name"], "ann");
    EXPECT_EQ(body["machine_id"], "ann");
    EXPECT_EQ(body["token"], "");
    EXPECT_EQ(body["cli_version"], body["app_ver"]);
    EXPECT_EQ(body["language"], "en");
    // Not every request has a uid, so a missing one passes, but one that is there must be the
    // player's.
    EXPECT_EQ(body["uid"].Or<std::string>("ann"), "ann");
  }
  EXPECT_THAT(hosts,
              UnorderedElementsAre("levels.localhost/api/v1/hot_level/list", "levels.localhost/api/v1/level/create",
                                   "levels.localhost:8099/tracking/v1/level/incr_challenge",
                                   "levels.localhost/api/v1/level/delete"));
  const auto tracking =
      std::ranges::find_if(requests, [](const auto& request) { return request.path.starts_with("/tracking"); });
  const Value report = ParseJson(tracking->body);
  // The report names the level and carries the 1 that was passed to UpChallangeLevelInfo as its
  // result.
  EXPECT_EQ(report["level_id"], kFoundLevel);
  EXPECT_EQ(report["is_success"], 1);
}

}  // namespace
}  // namespace Brindlecote::Game
