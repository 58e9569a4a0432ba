/*
 * Tests the puzzle's level format, the fitting of a map into its frame, and two event numbers. One
 * JSON text serves the level tests: it must equal what a level built in code writes, it is read
 * back, and it is then altered by text replacement to tell tolerated oddities from refused ones.
 * The map test runs one MapFit over pairs of corner cells and reads the scale from the map or,
 * outside the game scene, from its parent.
 */
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "puzzle/EventID.h"
#include "puzzle/level/MapFit.h"
#include "puzzle/level/TileMapSaveData.h"
#include "tests/support/EngineTest.h"

namespace Brindlecote::Game {
namespace {

using enum TileMapObjectType;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelTest = EngineTest;

// Compared as text, so key order and the lack of spaces count. The replacements below rely on
// these exact pieces: type 5 is the head, 6 a body piece, 4 the exit and 7 the wall.
constexpr std::string_view kLevel = R"({"tileMapData":{"tileMapLayerDatas":[{"tileMapObjectType":7,"x":0,"y":-1}]},)"
                                    R"("mapObjectData":{"tileMapObjectDatas":[{"tileMapObjectType":6,"x":-1,"y":0},)"
                                    R"({"tileMapObjectType":5,"x":0,"y":0},{"tileMapObjectType":4,"x":1,"y":0}]},)"
                                    R"("levelTipsData":{"tips":[{"dir":3,"pos":{"x":1,"y":0,"z":0}}]}})";

TEST_F(LevelTest, IsWrittenInTheFileFormatAndReadBack) {
  TileMapSaveData level;
  level.AddTileMapData(0, -1);
  level.AddMapObjectData(SnakeBody, -1, 0);
  level.AddMapObjectData(SnakeHead, 0, 0);
  level.AddMapObjectData(Exit, 1, 0);
  level.AddTipData(CommonDirEnum::Right, {1, 0});

  EXPECT_EQ(ToJson(level), kLevel);
  EXPECT_EQ(*ReadLevel(kLevel, "test"), level);
  // The body was added first, yet the head leads the list.
  EXPECT_THAT(level.SnakePieces(),
              ElementsAre(TileMapObjectData{SnakeHead, 0, 0}, TileMapObjectData{SnakeBody, -1, 0}));
}

TEST_F(LevelTest, OdditiesThatDoNoHarmAreRead) {
  // An unknown wall type, missing tips, an unknown direction and a far coordinate pass. -1000 is
  // still within range, while -1001 is refused below.
  for (auto [from, to] :
       {std::pair{":7,", ":99,"}, {"levelTipsData", "other"}, {"\"dir\":3", "\"dir\":9"}, {":-1,", ":-1000,"}}) {
    EXPECT_TRUE(ReadLevel(Replace(kLevel, from, to), "test")) << to;
  }
}

TEST_F(LevelTest, WhatCannotBeBuiltIsLoggedAndRefused) {
  std::string manyWalls = "Datas\":[";
  // The replaced text occurs in both lists, so 5000 empty objects go into each, and the 4 real
  // ones bring the total to 10004.
  for (int i = 0; i < 5000; ++i) manyWalls += "{},";
  // The smallest int has no positive counterpart, so a range check that negates it would overflow.
  // The last case leaves the JSON unclosed, and its complaint must carry the name given to
  // ReadLevel.
  const std::tuple<std::string, std::string, std::string> kCases[] = {{":5,", ":6,", "0 heads"},
                                                                      {":6,", ":5,", "2 heads"},
                                                                      {":4,", ":13,", "13 is no kind"},
                                                                      {":4,", ":7,", "BaseWall is no kind"},
                                                                      {"\"y\":-1", "\"y\":-1001", "-1001 is beyond"},
                                                                      {"\"z\":0", "\"z\":-2147483648", "is beyond"},
                                                                      {"Datas\":[", manyWalls, "more than 10000"},
                                                                      {"]}}", "]", "theirs"}};
  for (const auto& [from, to, complaint] : kCases) {
    ClearLog();
    EXPECT_FALSE(ReadLevel(Replace(kLevel, from, to), "theirs")) << complaint;
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr(complaint)));
  }
}

TEST_F(LevelTest, AMapIsCentredAndShrunkByTheSideThatSticksOutMore) {
  Node& map = Node::Create("Map", &Node::Create("Frame"));
  MapFit fit{.standardWidth = 14, .standardHeight = 12, .center = {-2, -1}, .cellSize = 0.46f};
  // The standard is 14 by 12 cells. Corner (15, 14) makes 16 by 15, which is 2 too wide and 3 too
  // high, so the scale is 12 / 15 = 0.8. At 16 by 14 both sides exceed by 2 and the width decides:
  // 14 / 16 = 0.875. A map that fits is not enlarged.
  for (auto [corner, scale] : {std::pair{Vec3Int{19, 11}, 0.7f}, {{15, 14}, 0.8f}, {{15, 13}, 0.875f}, {{0, 0}, 1}}) {
    fit.Apply(std::array{Vec3Int(), corner}, map);
    EXPECT_FLOAT_EQ(map.LocalScale().x, scale);
  }
  // Left by the last fit, that of the single cell (0, 0): the centre less half a cell, times the
  // cell size.
  EXPECT_EQ(map.LocalPosition(), Vec3(-2.5f * 0.46f, -1.5f * 0.46f));

  fit.isGameScene = false;
  fit.baseScale = 0.5f;
  fit.Apply(std::array{Vec3Int(), Vec3Int{27, 0}}, map);
  // 28 cells give 14 / 28 = 0.5, times the base scale 0.5. Outside the game scene the parent takes
  // the scale and the map goes back to 1.
  EXPECT_EQ(map.Parent()->LocalScale().x, 0.25f);
  EXPECT_EQ(map.LocalScale().x, 1);
}

static_assert(static_cast<int>(EventID::OnFrogGameBtnTip) == 40 && static_cast<int>(EventID::OnStartGuideTips) == 44);

}  // namespace
}  // namespace Brindlecote::Game
