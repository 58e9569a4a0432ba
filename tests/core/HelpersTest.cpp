/*
 * Runs the text, number, time, list, scene and input helpers on small inputs with known results.
 * Some helpers come in several forms that differ in units or strictness, so a test may set one
 * beside another: some readers turn bad text into zero, others throw DataError. The time tests set
 * the clock first, and the remote test talks to a scripted server of its own.
 */
#include "core/helpers/Helpers.h"

#include "core/app/KeyboardInputter.h"
#include "core/events/EngineEventID.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServers.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using Numbers = std::vector<int>;

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ACellThatDoesNotParseIsZero) {
  struct Cell {
    const char* text;
    int whole;
    float real;
    bool flag;
  };
  // Whole numbers and reals are read apart: "1.5e2" is 0 as an int but 150 as a float, and
  // "2147483648" is one past the largest int. The flag is true for "true" whatever its case, or
  // for a whole number above zero, so "1.5e2" is false.
  for (const Cell& cell : {Cell{" 42\r", 42, 42, true},
                           {"+2", 2, 2, true},
                           {"-1", -1, -1, false},
                           {"1.5e2", 0, 150, false},
                           {"2147483648", 0, 2147483648.0f, false},
                           {" tRUE ", 0, 0, true},
                           {"1,5", 0, 0, false},
                           {"+-1", 0, 0, false},
                           {"nan", 0, 0, false},
                           {"", 0, 0, false}}) {
    EXPECT_EQ(Helper::String2Int(cell.text), cell.whole) << cell.text;
    EXPECT_EQ(Helper::String2Float(cell.text), cell.real) << cell.text;
    EXPECT_EQ(Helper::String2Bool(cell.text), cell.flag) << cell.text;
  }
}

TEST_F(HelpersTest, ListsKeepTheirEmptyPiecesAndMissingPartsAreFilledIn) {
  EXPECT_THAT(Helper::String2ListInt("1,,3", ","), ElementsAre(1, 0, 3));
  // Only the first character of the separator divides here, so the semicolon stays in its piece.
  EXPECT_THAT(Helper::String2ListString("a|b;c", "|;"), ElementsAre("a", "b;c"));
  // Empty text is an empty list, but the array form still has its one empty piece, read as 0.
  EXPECT_THAT(Helper::String2ListInt("", ","), IsEmpty());
  EXPECT_THAT(Helper::String2IntArray("", ","), ElementsAre(0));
  EXPECT_EQ(Helper::String2Vector3("1,2"), Vec3(1, 2, 0));
  EXPECT_EQ(Helper::String2Color("255", ';'), Color::Rgb(0xff0000));
  EXPECT_EQ(Helper::String2ColorHex("ff800000"), Color::Rgb(0xff8000).WithAlpha(0));
  EXPECT_EQ(Helper::String2ColorHex("00zz00"), Color());
  EXPECT_EQ(LoggedErrors().size(), 1u);
}

TEST_F(HelpersTest, StrictReadersRefuseWhatTheyCannotRead) {
  for (const auto& [text, number] : {std::pair{" 1,234.5 ", 1234.5}, {"(¤12)", -12}, {"3-", -3}, {"-1E-2", -0.01}}) {
    EXPECT_EQ(GameExtensions::Parse2Double(text), number);
  }
  for (const char* text : {"", "-", "--1", "12a"}) EXPECT_THROW(GameExtensions::Parse2Double(text), DataError) << text;
  // The sum is not exactly 0.3, so the text must carry enough digits to give back the very same
  // double.
  EXPECT_EQ(GameExtensions::Parse2Double(GameExtensions::ToStringEx(0.1 + 0.2)), 0.1 + 0.2);

  const DateTime time = DateTime::From(2024, 2, 29, 7, 5, 9);
  EXPECT_EQ(GameExtensions::Parse2DateTime(GameExtensions::ToStringEx(time)), time);
  EXPECT_EQ(GameExtensions::Parse2DateTime("2024-02-29T07:05:09"), time);
  // 2023 had no 29 February; the date is refused, not moved on to March.
  EXPECT_THROW(GameExtensions::Parse2DateTime("02/29/2023"), DataError);

  EXPECT_EQ(CustomExtensions::HexToColor("#ff800000", true), Color::Rgb(0xff8000).WithAlpha(0));
  EXPECT_THROW(GameExtensions::HexToColor("#ff8000"), DataError);
  EXPECT_THROW(CustomExtensions::GetStringEnum<EngineEventID>("backkeydown"), DataError);
  EXPECT_FALSE(CustomExtensions::CreateHandler<Behaviour>("Tovane.Missing"));
  EXPECT_THAT(LoggedErrors(), ElementsAre("Not Find Handler Class:Tovane.Missing"));
}

TEST_F(HelpersTest, TakesTextsApart) {
  // Both kinds of slash part a path, and a dot in a folder's name is no file ending, so "a.b/c"
  // gives nothing. Amounts are cut, not rounded: 12999 gives 12K and 1299 gives 1.2k.
  for (const auto& [got, wanted] :
       {std::pair{Helper::GetFileNameFromPath("a.b\\c/d.e.txt"), "d.e"},
        {Helper::GetFileNameFromPath("a.b/c"), ""},
        {Helper::GetDirFromPath("a\\b/c"), "a/b"},
        {Helper::BackDir("a/b/c", 2), "a"},
        {Helper::GetFuncName(" Go To (1)"), "GoTo"},
        {Helper::GetClassName("Apple_#2.png"), "Apple.png"},
        {Helper::SafeFormat("{1}{0}", "a;b"), "ba"},
        {Helper::FormatAmount(9999), "9999"},
        {Helper::FormatAmount(12999), "12K"},
        {Helper::ListInt2String({1, 2}, ", "), "1, 2"},
        {CustomExtensions::TrimHeadChar("000", '0'), ""},
        {CustomExtensions::GetScienceValueString(1299, 10), "1.2k"},
        {CustomExtensions::ToStr(Numbers{1, 2}), "List ToString:12"},
        {GameExtensions::TraversalList2String(Numbers{7}), "List ToString:Length: 1 [0: 7 ]"}}) {
    EXPECT_EQ(got, wanted);
  }
  EXPECT_THAT(Helper::GetFuncParams("Go( a , b)c"), ElementsAre("a", "b"));
  // A piece without exactly one equals sign is left out.
  EXPECT_THAT(Helper::GetUrlParmDict("a=1&b&c=2=3"), ElementsAre(Pair("a", "1")));
  EXPECT_EQ(Helper::GetCharacterCount("a蛇"), 3);
  EXPECT_EQ(Helper::QueryIntArgs({"7"}, 0) + Helper::QueryIntArgs({1}, -1), 7);
  EXPECT_THAT(Helper::GetStackTraceModelName(), testing::HasSubstr("()->"));
}

TEST_F(HelpersTest, ListsAndMapsChangeOnlyAsAsked) {
  std::map<int, int> map;
  EXPECT_EQ(CustomExtensions::GetValue(map, 1), 0);
  // False means that nothing was covered, which also shows that GetValue above did not put the
  // missing key in.
  EXPECT_FALSE(CustomExtensions::AddAndCover(map, 1, 5));
  EXPECT_TRUE(CustomExtensions::AddAndCover(map, 1, 6));
  EXPECT_EQ(CustomExtensions::GetKey(map, 6), 1);

  Numbers list = {0, 1};
  EXPECT_FALSE(CustomExtensions::AddRangeNoRepeat(list, {1, 2, 3, 4}));
  GameExtensions::SortRandom(list);
  // The list was 0 1 2 3 4 before SortRandom, with each value equal to its index, so this says
  // that no element kept its place.
  for (int i = 0; i < 5; ++i) EXPECT_NE(list.at(i), i);
  CustomExtensions::ShuffleList(list);
  CustomExtensions::RemoveListRange(list, {0, 9});
  EXPECT_THAT(GameExtensions::GetRandomList(list), UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_EQ(GameExtensions::GetLastElement(list), 0);
  EXPECT_THROW(CustomExtensions::SubArray(Numbers{1, 2}, 1, 2), std::out_of_range);

  struct Step {
    std::shared_ptr<Step> Clone() const { return std::make_shared<Step>(); }
  };
  const std::vector steps = {std::make_shared<Step>()};
  EXPECT_NE(PlinthExt::Clone(steps).at(0), steps[0]);
}

TEST_F(HelpersTest, StampsTellLocalFromUniversalTimeAndRoundHalvesToEven) {
  // Local time runs one minute, 60000 ms, ahead of universal time, so 2500 reads 62500. Halves go
  // to the even second: 2.5 gives 2, and 63.5 after the advance gives 64.
  Clock::SetDate(DateTime::FromUnixMilliseconds(2500), 1);
  EXPECT_EQ(CustomExtensions::GetTimeStampUni(), "2500");
  EXPECT_EQ(CustomExtensions::GetTimeStamp(), "62500");
  EXPECT_EQ(CustomExtensions::GetTimeStampUniSec(), "2");
  Clock::Advance(1);
  EXPECT_EQ(GameExtensions::GetTimeStamp(), "64");
  EXPECT_EQ(GameExtensions::GetTimeFromTimestamp("64"), CustomExtensions::GetTimeFromTimestamp("64000"));
  EXPECT_EQ(CustomExtensions::GetSecFromTimestamps(CustomExtensions::GetTimeStampAfterSec("1000", 2)), 60);
  // The ticks are set against local time: a minute less one tick has passed, and that is cut to
  // 59.
  EXPECT_EQ(TimeHelper::PassSecond(std::to_string(Clock::UtcNow().ticks + 1)), 59);
  EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
  EXPECT_THROW(TimeHelper::PassSecond("soon"), DataError);
}

TEST_F(HelpersTest, DaysAreComparedAsWholeDates) {
  const DateTime january = DateTime::From(2025, 1, 1, 23);
  Clock::SetDate(january);
  // The first check finds no date under the key, gives 999999 and stores today, so the second
  // gives 0.
  EXPECT_EQ(CustomExtensions::CheckIsNewDay("days"), 999999);
  EXPECT_EQ(CustomExtensions::CheckIsNewDay("days"), 0);
  EXPECT_TRUE(GameExtensions::CheckIsNewDay("new"));
  EXPECT_FALSE(GameExtensions::CheckIsNewDay("new"));

  Clock::SetDate(DateTime::From(2025, 2, 1, 1));
  // From 23:00 on 1 January to 01:00 on 1 February only 30 days and 2 hours pass, but the dates
  // lie 31 days apart.
  EXPECT_EQ(CustomExtensions::CheckIsNewDay("days"), 31);
  EXPECT_TRUE(GameExtensions::CheckIsNewDay("new"));
  EXPECT_FALSE(TimeHelper::IsToday(january));
  EXPECT_TRUE(TimeHelper::IsYesterday(january.AddDays(30)));

  KeyValueStore::SetString("days", "never");
  // Stored text that is no date gives -1 and is replaced by today.
  EXPECT_EQ(CustomExtensions::CheckIsNewDay("days"), -1);
  EXPECT_EQ(CustomExtensions::CheckIsNewDay("days"), 0);
}

TEST_F(HelpersTest, WalksAndChangesATree) {
  Node& root = Build("Root\n  A tag=StayKinematic\n    Twin at=1,2\n  Twin layer=5 scale=2");
  std::string order;
  CustomExtensions::IterateSceneObject(root, [&](Node& node) { order += node.Path() + " "; });
  EXPECT_EQ(order, "Root Root/A Root/Twin Root/A/Twin ");

  Node &near = *root.Find("Twin"), &deep = *root.Find("A/Twin");
  // Two nodes are called Twin. FindFunc takes the one nearer the root; FindChildRecursively goes
  // down into A first and finds the deeper one.
  EXPECT_EQ(CustomExtensions::FindFunc(root, "Twin"), &near);
  EXPECT_EQ(Helper::FindChildRecursively(root, "Twin"), &deep);
  // Only nodes on layer 0 move to 10, so the Twin on layer 5 stays.
  Helper::SwitchLayerRecursively(root, 10, 0);
  EXPECT_EQ(Vec2(near.Layer(), deep.Layer()), Vec2(5, 10));

  const RigidBody &stays = deep.Parent()->Add<RigidBody>(), &freed = near.Add<RigidBody>();
  CustomExtensions::SetRigidBodiesKinematic(root, false);
  EXPECT_TRUE(stays.isKinematic && !freed.isKinematic);

  GameExtensions::SetLocalX(deep, 4);
  for (Node* node : {&near, &deep}) node->Add<SpriteRenderer>().SetSize({1, 3});
  EXPECT_EQ(CustomExtensions::GetMeshSize(near), Vec3(2, 6));
  EXPECT_EQ(CustomExtensions::GetMeshCenter(root), Vec3(2, 1));
  // An axis takes the short way round: 350 to 10 goes on to 370, and 0 to -190 becomes 170. An
  // exact half turn goes down, to -180.
  EXPECT_EQ(Helper::GetSmoothEulerDest({350, 0, 0}, {10, 180, -190}), Vec3(370, -180, 170));
}

TEST_F(HelpersTest, AnInterfaceNodeIsPlacedOverAPointOfTheScene) {
  const Camera& scene = Build("Scene at=10,0\n  +Camera size=7.5").Require<Camera>();
  const Camera& ui = Build("Interface at=0,100\n  +Camera").Require<Camera>();
  Node& marker = Node::Create("Marker");
  // The point lies (2, 4) from the scene camera and lands (1, 2) from the interface camera at (0,
  // 100): the offset is halved, and doubled on the way back.
  CustomExtensions::ScenePosition2UIPosition(scene, ui, {12, 4, 9}, marker);
  EXPECT_LT(Helper::Distance(marker.Position(), {1, 102}), 1e-3);
  EXPECT_LT(Helper::Distance(CustomExtensions::UIPosToScenePos(scene, ui, marker.Position()), {12, 4}), 1e-3);
}

TEST_F(HelpersTest, ARemoteValueArrivesOnlyFromAGoodReply) {
  const std::map<std::string, HttpServer::Reply> replies = {
      {"/v1/kv/app/store/good", {200, R"({"success":true,"data":{"v":"b"}})"}},
      {"/v1/kv/app/store/refused", {200, R"({"success":false,"data":{"v":"x"}})"}},
      {"/v1/kv/app/store/garbled", {200, "{"}},
      {"/v1/kv/app/store/empty", {204, ""}}};
  const ScriptedServer server([&](const HttpServer::Request& request) { return replies.at(request.path); });
  std::vector<std::string> values;
  for (const char* key : {"good", "refused", "garbled", "empty"}) {
    CustomExtensions::FetchRemoteConfParams(
        "app", key, {kNoOwner, [&](const std::string& value) { values.push_back(value); }}, "store", server.Url(""));
  }
  Wait(1);
  EXPECT_THAT(values, ElementsAre("b"));
  // The refused reply neither calls back nor logs an error; the garbled and the empty one log one
  // each.
  EXPECT_THAT(LoggedErrors(), UnorderedElementsAre(testing::StartsWith("remote conf :"), "204 >>> "));
}

TEST_F(HelpersTest, AKeyMonitorHearsBeginningMiddleAndEnd) {
  std::string heard;
  const auto says = [&](char mark) { return Action(kNoOwner, [&heard, mark] { heard += mark; }); };
  Node::Create("Keys").Add<KeyboardInputter>().AddMonitor({Key::Space, says('('), says('.'), says(')')});
  // Three frames each way: the press gives "(", the two held frames a dot each, the release ")"
  // and the two after it nothing.
  for (const bool down : {true, false}) {
    Input::PostKey(Key::Space, down);
    Step(3);
  }
  EXPECT_EQ(heard, "(..)");
}

}  // namespace
}  // namespace Tovane
