/*
 * Runs the levels that ship with the game instead of drawn ones. One test lets the hint button
 * play each level of both folders and expects a win. The others open every level of the snake and
 * pond games on three screen shapes and check that no control lies over the playing cells and that
 * no errors were logged. ExpectClear does the comparison in world coordinates, so it serves both
 * games and needs only a grid, its cells and a button that identifies the panel.
 */
#include "frog/GameFrogLevelMgr.h"
#include "frog/frog/FrogCtl.h"
#include "platform/render/Camera.h"
#include "platform/widgets/HitTest.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TDLevelPathTable.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Game {
namespace {

constexpr int kShards = 5;

// The levels of one folder, every fifth of them.
class ShippedLevelsTest : public SnakeTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(ShippedLevelsTest, TheHintButtonWinsEveryLevel) {
  const auto [language, shard] = GetParam();
  Launch(Format(R"({{"device": {{"language": "{0}"}}}})", language));
  // Shard 2 plays levels 3, 8, 13 and so on, so the five shards together meet each level once.
  for (int level = 1 + shard; level <= GameData::game1MaxLevelNum; level += kShards) {
    SCOPED_TRACE(level);
    Do(Format("level {0}", level));
    // Past the first levels a hint uses up the day's free one, and without this reset the next
    // would ask for a video.
    Player().curUseFreeTipNum = 0;
    Do("tap GameAdventurePanel/BtnTip");
    // Stops on a win, when the snake is gone, but also on a death or an abandoned hint, so a
    // broken solution fails at the next line without a long wait.
    TimeUntil([] { return !Level().snake() || HasDied() || !Level().isShowTishi(); });
    // The remainder covers the last level, after which play goes back to level 1.
    ASSERT_EQ(Player().game1LevelNum, level % GameData::game1MaxLevelNum + 1) << "the hint did not win";
  }
  // One side is made a std::string so that the text is compared and not two pointers.
  EXPECT_EQ(TDLevelPathTable::CurrentFolder(), language == std::string("English") ? "Standard" : "EarlyHazards");
}

INSTANTIATE_TEST_SUITE_P(BothFolders, ShippedLevelsTest,
                         testing::Combine(testing::Values("English", "Portuguese"), testing::Range(0, kShards)),
                         [](const auto& info) {
                           return Format("{0}{1}", std::get<0>(info.param), std::get<1>(info.param));
                         });

constexpr std::pair<int, int> kShapes[] = {{1024, 768}, {1334, 750}, {1750, 750}};  // 4:3, 16:9 and 21:9.

// Fails where anything that a tap reaches, or the control panel's title, lesson picture or notice, covers one of
// those cells. The panel is the one that holds that button.
void ExpectClear(std::string_view panelButton, const TileMap& grid, const std::vector<Vec3Int>& cells) {
  std::vector<Node*> controls = HitTest::TappableNodes();
  for (Node* node : Drive::FindNamed(panelButton).Parent()->Children()) {
    // The lesson picture counts only while it is shown. The title and the notice count even when
    // hidden, since the notice may appear later on any level.
    const bool isShownPicture = node->Name() == "ImgTip" && node->ActiveSelf();
    if (isShownPicture || node->Name() == "TxtLevel" || node->Name() == "NoticeTip") controls.push_back(node);
  }
  // With too few controls found, the loops below would pass without having checked much.
  ASSERT_GT(controls.size(), 8u);
  for (const Vec3Int cell : cells) {
    // A cell reaches from its own corner to that of its diagonal neighbour.
    const Rect area = Rect::Between(grid.CellToWorld(cell).XY(), grid.CellToWorld(cell + Vec3Int{1, 1}).XY());
    for (const Node* control : controls) {
      ASSERT_TRUE(control->WorldRect().Intersection(area).Empty())
          << control->Name() << " over " << cell.x << "," << cell.y;
    }
  }
}

// From 4:3 to 21:9, in both orders of play, since a lesson's picture stands over the board only on its own level. No
// level may miss a picture or a sound either.
TEST_F(SnakeTest, NoControlCoversABoardAndNothingIsMissing) {
  const auto expectClear = [] {
    ExpectClear("GameAdventurePanel/BtnTip", Level().board().TM(), Level().loadedMapdata().Cells());
  };
  // Eighteen by twelve cells, all wall except for the snake, so that every cell of the full area
  // is compared with the controls.
  Drawing largest(12, std::string(18, '#'));
  largest[0].replace(0, 2, "o@");
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    // Set before Launch, which opens the game in the new shape.
    m_Options.width = width;
    m_Options.height = height;
    Launch();
    Play(largest);
    expectClear();
    for (const char* language : {"English", "Portuguese"}) {
      SCOPED_TRACE(language);
      Launch(Format(R"({{"device": {{"language": "{0}"}}}})", language));
      for (int level = 1; level <= GameData::game1MaxLevelNum; ++level) {
        SCOPED_TRACE(level);
        Do(Format("level {0}", level));
        expectClear();
      }
      // Read once per language, after all its levels have been opened, so an error here may come
      // from any of them.
      EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    }
  }
}

// The pond's land and everything on its water.
TEST_F(SnakeTest, NoControlCoversAPondAndNothingIsMissing) {
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    m_Options.width = width;
    m_Options.height = height;
    Launch();
    for (int level = 1; level <= GameData::gameFrogMaxLevelNum; ++level) {
      SCOPED_TRACE(level);
      Do(Format("frog {0}", level));
      const GameFrogLevelMgr& pond = *GameFrogLevelMgr::Current();
      std::vector<Vec3Int> cells = pond.grid().Cells();
      for (const auto& [kind, pairs] : pond.mapObjsDict()) {
        // Both ends of the comparison use grid cells, so things on the water are added by their
        // own coordinates, whether or not land lies there.
        for (const FrogTether& pair : pairs) cells.push_back({pair->data.x, pair->data.y, 0});
      }
      // The frog is not among those objects and has to be added by itself.
      cells.push_back(pond.frog()->Cell());
      ExpectClear("FrogGameLevelPanel/BtnTip", pond.grid(), cells);
    }
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Brindlecote::Game
