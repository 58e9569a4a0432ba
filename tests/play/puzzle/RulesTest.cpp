/*
 * Pins down the rules of the snake game on small drawn boards: moving, pushing, falling, flying,
 * crumbling, blasting, timing, sounds and pictures. Play builds a board from a drawing, Move makes
 * the moves, and Picture turns the result back into a drawing to compare. The later tests use
 * random crowded boards to check that undo restores a state exactly and that the level designers'
 * model agrees with the game. Their random numbers start from fixed seeds, so a failing board
 * comes back on the next run.
 */
#include "platform/base/Random.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/support/SnakeTest.h"
#include "tools/levels/snake/Rules.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A wait ends with the first frame after it, so a chain of them runs a little late.
constexpr double kSlack = 0.06;

class RulesTest : public SnakeTest {
 protected:
  // In a drawing @ is the head and the other segments are o or digits. Digits count from the neck
  // to the tail, for bodies whose winding would otherwise be unclear. Picture shows digits as o
  // again, so the board after the moves never has them.
  struct Case {
    const char* what;
    Drawing before;
    const char* moves;
    Drawing after;
    bool dies = false;
  };

  // The extra second lets things finish that a round does not wait for, such as a stone leaving
  // the board. The last case's board stays in place, and some tests look at it further.
  void Check(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
      Play(each.before);
      Move(each.moves);
      Wait(1);
      EXPECT_EQ(Picture(), each.after) << each.what;
      EXPECT_EQ(HasDied(), each.dies) << each.what;
    }
  }

  double TimeUntilFree() {
    return TimeUntil([] { return Round() == GameRoundState::Free; });
  }
};

TEST_F(RulesTest, MovingAndEating) {
  // In the tail case the cell to the left holds segment 3, the tail. The move is refused although
  // the tail would have left that cell by the end of it. In the gear case the dead snake stays in
  // the air over two empty cells.
  Check({
      {"the body follows the head", {"....", "oo@.", "####"}, "UR", {"..o@", "..o.", "####"}},
      {"not back into the neck", {".o@", "###"}, "L", {".o@", "###"}},
      {"the tail is in the way", {"21", "3@", "##"}, "L", {"oo", "o@", "##"}},
      {"walls and crumbling blocks too", {"o@%", "###"}, "RD", {"o@%", "###"}},
      {"an apple adds a tail", {"o@AA.", "#####"}, "RRR", {".ooo@", "#####"}},
      {"a trap kills", {"o@^", "###"}, "R", {".o@", "###"}, true},
      {"a gear kills, and nothing falls after", {"..S", "o@*", "#.."}, "R", {"..S", ".o@", "#.."}, true},
  });
}

TEST_F(RulesTest, WhatStandsBehindABlockDecidesThePush) {
  for (const char block : {'S', 'B'}) {
    for (const char behind : std::string_view(".^#SBAP*E%")) {
      const std::string row{'o', '@', block, behind};
      Play({row, "####"});
      Move("R");
      // Only an empty cell or a trap takes a pushed block: "o@S." becomes ".o@S", while "o@SA"
      // stays as it is.
      const bool gives = behind == '.' || behind == '^';
      EXPECT_EQ(Picture()[0], (gives ? std::string{'.', 'o', '@', block} : row));
    }
  }
  Check({{"nor into the snake", {"321", "4S@", "###"}, "L", {"ooo", "oS@", "###"}}});
}

TEST_F(RulesTest, WhatHoldsTheSnakeAndWhatHoldsABlock) {
  for (const char below : std::string_view("#AESB%P*^T.")) {
    // The third cell of the ledge is open, so after two steps the head alone rests on the thing
    // under test.
    const std::string ledge{'#', '#', '.', below};
    const bool holdsSnake = std::string_view("#AESB%P").find(below) != std::string_view::npos;
    Play({"o@..", ledge, "####"});
    Move("RR");
    EXPECT_EQ(Picture()[0], holdsSnake ? "..o@" : "....") << below;
    EXPECT_EQ(HasDied(), below == '*' || below == '^') << below;

    Play({"o@S.", ledge, "####"});
    Move("R");
    // A gear holds a stone but not the snake, which falls onto it and dies.
    EXPECT_EQ(Picture()[0], holdsSnake || below == '*' ? ".o@S" : ".o@.") << below;
  }
}

TEST_F(RulesTest, Gravity) {
  // Blocks drawn in mid-air hang there until the first move. In the third case that matters: had
  // the stone dropped at once, it would lie at the bottom of the shaft and the snake would land on
  // it, instead of the stone on the snake.
  Check({
      {"a stack falls as one", {"..S", "..S", "o@.", "##.", "###"}, "U", {"...", ".@.", ".oS", "##S", "###"}},
      {"a stone on a bomb follows it", {"..S", "..B", "o@.", "##.", "###"}, "U", {"...", ".@.", ".oS", "##B", "###"}},
      {"a stone on the snake waits for its landing",
       {"..S.", "o@..", "##..", "##..", "####"},
       "RR",
       {"....", "....", "##S.", "##o@", "####"}},
      {"the dead fall on", {"o@..", "##^.", "##..", "####"}, "RR", {"....", "##^.", "##o@", "####"}, true},
      {"off the board", {"o@..", "##.."}, "RR", {"....", "##.."}, true},
      {"stacked stones leave the board", {"o@.S", "##.S"}, "R", {".o@.", "##.."}},
  });
  // A stone that left the board is off the list at once, while its node may take another second to
  // go.
  EXPECT_THAT(Level().board().AllObjects(), IsEmpty());
  Wait(1);
  EXPECT_EQ(Level().board().ObjectLayer().ChildCount(), 0);
}

TEST_F(RulesTest, PepperFlight) {
  // Eating a pepper adds a segment and throws the snake against its direction of travel, while the
  // two cells in front of the head burn. Walls survive but do not shield what lies behind them, as
  // the apple under the floor shows. In the last-step case the snake flies over the pepper at
  // column 4, comes to rest with its head at 3, and only then burns it, which is why it ends with
  // three segments and not four.
  Check({
      {"backwards, to the wall", {"#...o@P", "#######"}, "R", {"#oo@...", "#######"}},
      {"two cells burn, not three", {"#o@P*BA", "#######"}, "R", {"#oo@..A", "#######"}},
      {"stones and exits do not burn", {"#o@PSE", "######"}, "R", {"#oo@SE", "######"}},
      {"the last step burns too", {"#...Po@P", "########"}, "R", {"#oo@....", "########"}},
      {"a block is pushed along", {"#.S.o@P", "#######"}, "R", {"#Soo@..", "#######"}},
      {"two are too heavy", {".SB.o@P", "#######"}, "R", {".SBoo@.", "#######"}},
      {"an apple stops it", {".A.o@P", "######"}, "R", {".Aoo@.", "######"}},
      {"over a gap, and then it falls",
       {"#.....o@P", "#.....###", "####....."},
       "R",
       {"#........", "#oo@..###", "####....."}},
      {"upwards, burning through the floor",
       {"##", "..", "o@", "#P", "##", ".A"},
       "D",
       {"##", "..", "oo", "#@", "##", ".."}},
      {"through a trap, dead, to the wall", {"#.^o@P", "######"}, "R", {"#oo@..", "######"}, true},
      {"out of the play area", {"o@P", "###"}, "R", {"...", "###"}, true},
  });
  // Picture covers only the drawn cells, so the tail's own cell has to tell how far the flight
  // went.
  EXPECT_EQ(Level().snake()->Tail().CellPos().x, -19);
}

TEST_F(RulesTest, CrumblingBlocks) {
  // A block crumbles once a segment has shared an edge with it and none does any longer. In the
  // first case the tail still stands on it; one more R leaves it and it goes. Falling past its
  // side counts as a touch.
  Check({
      {"it lasts while it is touched", {"o@...", "##%##"}, "RR", {"..o@.", "##%##"}},
      {"and goes once it is left", {"o@...", "##%##"}, "RRR", {"...o@", "##.##"}},
      {"a corner is no touch", {"%....", ".o@..", "#####"}, "RR", {"%....", "...o@", "#####"}},
      {"a stone is no touch", {"o@S.", "###%"}, "R", {".o@S", "###%"}},
      {"a passing fall breaks it", {"o@...", "##..%", "##...", "#####"}, "RR", {".....", "##...", "##o@.", "#####"}},
      {"what stood on it falls", {"S....", "%o@..", "#####"}, "R", {".....", "S.o@.", "#####"}},
  });
}

TEST_F(RulesTest, TriggersAndBlasts) {
  // Every bomb clears the three by three cells around it, floor and exit included. In the first
  // case the bombs at columns 7 and 11 remove floor cells 6 to 8 and 10 to 11, while the second
  // floor row is out of reach. The snake dies when the blast takes its head.
  Check({
      {"a pushed stone sets off every bomb",
       {"o@ST...BE..B", "############", "############"},
       "R",
       {".o@S........", "######...#..", "############"}},
      {"so does a falling one", {"o@S.....", "###T..B.", "########"}, "R", {".o@.....", "###S....", "#####..."}},
      {"and the snake", {"o@T..B", "######"}, "R", {".o@...", "####.."}},
      {"what lost its support falls",
       {"....S", "....#", "o@T.B", "#####", "#####"},
       "R",
       {".....", ".....", ".o@..", "###.S", "#####"}},
      {"a blast takes segments", {"oo@TB", "#####"}, "R", {".oo..", "###.."}, true},
      {"or all of them", {"...B", ".o@T", "####"}, "R", {"....", "....", "####"}, true},
      {"a bomb on the trigger", {"o@BT", "####"}, "R", {".o..", "##.."}, true},
  });
}

TEST_F(RulesTest, SoundsComeInTheirOrder) {
  // A refused move gives only the wall sound. In the last case the apple behind the tail stops the
  // flight before it starts, so no drop or fall is heard.
  const std::tuple<Drawing, std::vector<std::string>> kCases[] = {
      {{"o@#", "###"}, {"wall"}},
      {{"o@A", "###"}, {"eat", "move"}},
      {{"o@^", "###"}, {"trap", "move"}},
      {{"o@E", "###"}, {"finish", "move"}},
      {{"o@S.", "###.", "####"}, {"move", "stonemove", "stone"}},
      {{"o@.", "#..", "...", "###"}, {"move", "drop", "fall"}},
      {{"o@.", "#^.", ".^.", "###"}, {"move", "drop", "trap"}},
      {{"#..o@P", "######"}, {"eat", "move", "drop", "fall"}},
      {{"Ao@P", "####"}, {"eat", "move"}}};
  for (const auto& [drawing, sounds] : kCases) {
    Play(drawing);
    Move("R");
    Wait(0.3);
    EXPECT_EQ(TakeSounds(), sounds) << drawing[0];
  }
}

TEST_F(RulesTest, ARoundLastsUntilEverythingHasSettled) {
  // A step takes 0.1 seconds and a fall 0.1 per row. In the fourth case the snake falls two rows
  // and the stone above it follows only afterwards, so the two falls add up: 0.1 + 0.2 + 0.2.
  const std::tuple<Drawing, double> kCases[] = {
      {{"o@.", "###"}, 0.1},
      {{"o@S.", "###.", "....", "....", "####"}, 0.1 + 0.3},
      {{"o@S.", "###."}, 0.1},  // Nobody waits for a stone that leaves the board.
      {{"..S", "o@.", "#..", "...", "###"}, 0.1 + 0.2 + 0.2},
      {{"#..o@P", "######"}, 1 + 0.2 + 1}};
  for (const auto& [drawing, seconds] : kCases) {
    Play(drawing);
    Strike('R');
    Strike('U');  // Ignored.
    EXPECT_NEAR(TimeUntilFree(), seconds, kSlack) << drawing[0];
    // The head would face up if the second key had been taken or kept for later.
    EXPECT_EQ(Level().snake()->Head().R, CommonDirEnum::Right);
  }
}

TEST_F(RulesTest, TheSnakeCrawlsIntoTheExitAndThenWins) {
  // The floor ends below the tail's first cell, so a snake on its way into the exit must not fall.
  // The level number rises only when the last segment is inside.
  Play({"ooo@E", "#...."});
  Strike('R');
  Wait(0.2);
  EXPECT_EQ(Picture()[0], "....o");
  EXPECT_EQ(Player().game1LevelNum, 4);
  Wait(0.05);
  EXPECT_EQ(Player().game1LevelNum, 5);
  EXPECT_EQ(Picture(), Drawing({".....", "....."}));
}

TEST_F(RulesTest, EveryBendHasItsPicture) {
  Play({"....", "....", "....", "oo@.", "####"});
  // Puts the middle segment at the origin, the tail one step back along L and the head one step
  // along R. L is thus the direction in which the body arrives and R the one in which it goes on:
  // Right, Up comes from the left and turns upwards.
  const auto bendOf = [](CommonDirEnum L, CommonDirEnum R) {
    Snake& snake = *Level().snake();
    snake.Head().SetCellPos(StepOf(R));
    snake.bodys()[1]->SetCellPos({});
    snake.Tail().SetCellPos(-StepOf(L));
    snake.UpdateBodyDir();
    return snake.bodys()[1]->Img()->GetSprite()->Name();
  };
  using enum CommonDirEnum;
  EXPECT_THAT((std::array{bendOf(Right, Up), bendOf(Left, Up), bendOf(Left, Down), bendOf(Right, Down)}),
              ElementsAre("body_4", "body_21", "body_2", "body_23"));
  EXPECT_THAT(
      (std::array{bendOf(Up, Left), bendOf(Down, Left), bendOf(Up, Right), bendOf(Down, Right), bendOf(Up, Up)}),
      ElementsAre("body_3", "body_24", "body_22", "body_1", "body"));
  // Relies on the last bend above, Up to Up, which left the snake straight and upright.
  EXPECT_EQ(Level().snake()->Tail().Img()->GetSprite()->Name(), "tail");
  EXPECT_EQ(Level().snake()->Tail().logicCenterTransform().LocalRotation(), 90);
}

TEST_F(RulesTest, TheFaceShowsWhatIsNear) {
  Play({"..A..", "o@..^", "#####"});
  // The apple face needs the apple straight above the head, since at columns 1 and 3 it is only
  // diagonal and the face is idle. The trap face comes when the head is on the trap at column 4,
  // not one cell before it.
  for (const char* face : {"Idle", "Apple", "Idle", "Trap"}) {
    EXPECT_EQ(Level().snake()->Head().Img()->GetNode().Name(), face);
    Move("R");
  }
}

TEST_F(RulesTest, EffectsRemoveThemselves) {
  Play({"#.o@P..", "#%#####", "...#B#.", "...###."});
  Move("R");
  Play({"o@T..^..B", "%########"});
  // Counted once the second board stands, so the growth comes from its own moves: the trigger at
  // column 2 sets off the bomb and the trap at 5 kills.
  const size_t topNodes = Scene::Current().Root().ChildCount();
  Move("RRRR");
  EXPECT_GT(Scene::Current().Root().ChildCount(), topNodes);
  Wait(1.3);
  EXPECT_FALSE(Scene::Current().Find("Vfx_A1007_blood_01") || Scene::Current().Find("Vfx_A1007_dead_01"));
  EXPECT_EQ(Level().board().ObjectLayer().ChildCount(), 2);  // The trigger and the trap.
}

// --- Random play ---

Drawing CrowdedBoard(RandomGenerator& random) {
  // How often a sign occurs here is its weight in the draw. There is no exit, so these boards
  // cannot be won halfway through a test.
  constexpr std::string_view kBag = "..............######SSBAAP%%%TT^*";
  Drawing drawing(7, std::string(9, '#'));
  for (int row = 0; row < 6; ++row) {
    for (int column = 1; column < 8; ++column) drawing[row][column] = kBag[random.Range(0, std::ssize(kBag))];
  }
  // Done after the random fill, so that the snake is whole, has a free cell ahead and stands on a
  // wall under its middle segment.
  drawing[2].replace(2, 4, "oo@.");
  drawing[3][3] = '#';
  return drawing;
}

// All that can be seen or that decides what happens next.
std::string Fingerprint(const GameAdventureMgr& game) {
  // The shift keeps positions near zero from printing as "-0.00" in one state and "0.00" in the
  // other.
  const auto at = [](Vec3 position) { return Format("{0:F2},{1:F2}", position.x + 50, position.y + 50); };
  std::string text;
  for (const Vec3Int wall : game.board().Walls()) text += Format("#{0},{1} ", wall.x, wall.y);
  for (MapObject* object : game.board().AllObjects()) {
    text += Format("\n{0} {1},{2} {3}", object->Kind(), object->Cell().x, object->Cell().y,
                   at(object->GetNode().Position()));
    for (const Node* shown : object->GetNode().Subtree(false)) text += " " + shown->Name();
  }
  for (const SnakeBody* segment : game.snake()->bodys()) {
    text += Format("\n{0},{1} {2} {3} {4} {5}", segment->CellPos().x, segment->CellPos().y, segment->L, segment->R,
                   at(segment->GetNode().Position()), segment->logicCenterTransform().LocalRotation());
    if (segment != &game.snake()->Head()) text += segment->Img()->GetSprite()->Name();
  }
  return text + Format("\n{0} {1}", game.curGameRoundState(), game.snake()->isDie());
}

TEST_F(RulesTest, UndoRestoresCrowdedBoardsExactly) {
  RandomGenerator random(5);
  int undos = 0;
  for (int board = 0; board < 40; ++board) {
    const Drawing drawing = CrowdedBoard(random);
    SCOPED_TRACE(testing::PrintToString(drawing));
    Play(drawing);
    std::vector<std::string> history;
    for (int turn = 0; turn < 30; ++turn) {
      // A dead snake can only be brought back by undo. Its history is not empty then, because the
      // fatal move was recorded before it was made.
      if (HasDied() || (!history.empty() && random.Range(0, 4) == 0)) {
        ASSERT_TRUE(Level().BackStep());
        Wait(random.Range(0, 3) * 0.7);  // Nothing that the undone move began may come after it.
        ASSERT_EQ(Fingerprint(Level()), history.back());
        history.pop_back();
        ++undos;
      } else if (const int dir = random.Range(0, 4); Level().snake()->IfCanMove(kDirections[dir])) {
        // Recorded only for a move that will be accepted, so each entry matches one undo. The two
        // direction tables must keep the same order, or the check would ask about another
        // direction than the one played.
        history.push_back(Fingerprint(Level()));
        Move(Levels::kDirections.substr(dir, 1));
        // After a death the undo comes without this pause, while effects and falls may still be
        // running.
        if (!HasDied()) Wait(0.7);
      }
    }
  }
  // Guards against a run that hardly ever reaches an undo and so proves nothing.
  EXPECT_GT(undos, 150);
}

// The levels are designed against the tool's model, so the two must agree, oddities included.
TEST_F(RulesTest, TheDesignersModelPlaysCrowdedBoardsAlike) {
  RandomGenerator random(8);
  for (int board = 0; board < 120; ++board) {
    const Drawing drawing = CrowdedBoard(random);
    std::optional<Levels::Snake::Rules> model;
    try {
      model.emplace(drawing);
    } catch (const std::invalid_argument&) {
      continue;  // More than the model can hold.
    }
    Play(drawing);
    auto state = model->Start();
    std::string moves;
    while (moves.size() < 25 && !HasDied()) {
      moves += Levels::kDirections[random.Range(0, 4)];
      SCOPED_TRACE(testing::PrintToString(drawing) + moves);
      const Levels::Outcome outcome = model->Play(state, moves.back());
      Move(moves.substr(moves.size() - 1));
      // A round may end before a stone has left the board, and the model's drawing shows the
      // settled state.
      if (outcome != Levels::Outcome::Refused) Wait(0.7);
      // Both must agree on death after every move; the pictures are compared only while the snake
      // lives.
      ASSERT_EQ(HasDied(), outcome == Levels::Outcome::Lost);
      if (HasDied()) break;
      ASSERT_EQ(Picture(), model->Draw(state, Levels::Width(drawing), Levels::Height(drawing)));
    }
  }
}

}  // namespace
}  // namespace Brindlecote::Game
