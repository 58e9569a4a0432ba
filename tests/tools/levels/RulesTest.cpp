/*
 * Plays short strings of moves on small drawn boards and compares the board that results, or the
 * way the game ended. Words turns a line of text into rows, Rules plays on a State that Play
 * changes in place, and Draw turns that state back into text, so a case reads as before, moves and
 * after. ReadBoard, Replay and IsFair are also tried directly.
 */
#include "tools/levels/snake/Rules.h"

#include <gmock/gmock.h>

#include "tools/levels/Canvas.h"
#include "tools/levels/snake/Figures.h"
#include "tools/levels/snake/LevelSet.h"

namespace Brindlecote::Levels::Snake {
namespace {

// The board after the moves, its rows set apart by spaces; or how the moves ended.
std::string After(const std::string& rows, std::string_view moves) {
  const Drawing drawing = Words(rows);
  const Rules rules(drawing);
  Rules::State state = rules.Start();
  for (char move : moves) {
    switch (rules.Play(state, move)) {
      case Outcome::Refused: return "refused";
      case Outcome::Won: return "won";
      case Outcome::Lost: return "lost";
      case Outcome::Moved: break;
    }
  }
  std::string board;
  for (const std::string& row : rules.Draw(state, Width(drawing), Height(drawing))) board += row + " ";
  return board.substr(0, board.size() - 1);
}

struct Case {
  std::string before, moves, after;
};

void Expect(std::initializer_list<Case> cases) {
  for (const auto& [before, moves, after] : cases) EXPECT_EQ(After(before, moves), after) << before << " " << moves;
}

TEST(BoardTest, TheSnakeIsReadFromHeadToTail) {
  // The second argument places the bottom left cell, and y grows upwards: '@' in column 1 of the
  // top row of three lies at (-1 + 1, -1 + 2) = (0, 1).
  const Board board = ReadBoard({"3@A", "21.", "##."}, {-1, -1});
  EXPECT_EQ(board.snake, (std::vector<Cell>{{0, 1}, {0, 0}, {-1, 0}, {-1, 1}}));
  EXPECT_EQ(board.objects, (std::vector<Object>{{Kind::Apple, {1, 1}}}));
  EXPECT_EQ(board.walls, (std::vector<Cell>{{-1, -1}, {0, -1}}));
  for (const char* rows : {"o@ oo", "o.@", "oo", "@o@", "o@?"}) {
    EXPECT_THROW(ReadBoard(Words(rows)), std::invalid_argument) << rows;
  }
}

TEST(RulesTest, MovingEatingAndPushing) {
  Expect({{"o@A. ####", "R", "oo@. ####"},
          {"o@E ##.", "R", "won"},
          {"o@* ###", "R", "lost"},
          {"o@% ###", "R", "refused"},
          {"3@ 21 ##", "L", "refused"},
          {"o@S^ ####", "R", ".o@S ####"},
          {"o@S^. #####", "RR", "lost"},
          {"o@SS. #####", "R", "refused"},
          {"o@B* ####", "R", "refused"}});
}

TEST(RulesTest, Gravity) {
  Expect({{"o@. #.. ..A", "R", "... #o@ ..A"},
          {"o@. #.. #.* ###", "R", "lost"},
          {"o@. #..", "R", "lost"},
          {"o@S. ###. ...*", "R", ".o@. ###S ...*"},
          {"o@S. ###.", "R", ".o@. ###."},
          {".S. o@. #.. ###", "R", "... .S. #o@ ###"},
          {"S.. B.. o@. ###", "R", "... S.. Bo@ ###"}});
}

TEST(RulesTest, ABlockCrumblesOnceTheSnakeLetsGo) {
  // Touching from the side counts too: in the last case the head falls past the block in the
  // second row and the block is gone, while the one in the third case meets the snake only at a
  // corner and stays.
  Expect({{"o@... #%###", "R", ".o@.. #%###"},
          {"o@... #%###", "RR", "..o@. #.###"},
          {"%... .o@. ####", "R", "%... ..o@ ####"},
          {"o@. #.. #.. #.% #.. ###", "R", "... #.. #o@ #.% #.. ###"},
          {"o@.. #..% #... ####", "R", ".... #... #o@. ####"}});
}

TEST(RulesTest, APepperThrowsTheSnakeBackwards) {
  // In the first case the snake eats, grows to three and slides back until the wall stops it at
  // columns 1 to 3, across the gap. What lay ahead, '*' and '^', is gone, but 'A' remains.
  Expect({{"#...o@P*^A ##..######", "R", "#oo@.....A ##..######"},
          {"#.S.o@P.. #########", "R", "#Soo@.... #########"},
          {"E..o@PS #######", "R", "Eoo@..S #######"},
          {"#.*o@P ######", "R", "lost"},
          {"o@P ###", "R", "lost"}});
}

TEST(RulesTest, ATriggerBlowsUpEveryBomb) {
  // The blast covers the three by three cells around the bomb: with 'B' in column 5, columns 4 to
  // 6 lose the apple, the stone and the floor.
  Expect({{"o@T.ABS.E #########", "R", ".o@.....E ####...##"},
          {"o@ST..B. ########", "R", ".o@S.... #####..."},
          {"o@TB ####", "R", "lost"}});
}

TEST(RulesTest, SolutionsThatLookLikeGlitchesAreNotFair) {
  const auto fair = [](const std::string& rows, std::string_view moves) {
    const Rules rules(Words(rows));
    const std::vector<Step> steps = Replay(rules, moves);
    EXPECT_EQ(steps.size(), moves.size()) << rows;
    return IsFair(rules, steps);
  };
  // The stone lands on the trigger after all else has fallen, so the other stone is left in the air.
  EXPECT_FALSE(fair("......S ......S o@S...B ###T..# ####...", "RU"));
  // Here the one upper stone lies next to the bomb and goes with the blast, so nothing is left
  // hanging.
  EXPECT_TRUE(fair("......S o@S...B ###T..# ####...", "RU"));
  // The snake hangs from the stone that lies on it.
  const Rules hanging({"1@", "2S", "34"});
  EXPECT_FALSE(hanging.LooksSettled(hanging.Start()));
}

}  // namespace
}  // namespace Brindlecote::Levels::Snake
