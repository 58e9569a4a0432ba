/*
 * Holds the shipped levels to the checker's rules, and tries the checker, the exporter and the
 * search on small boards. Level makes an entry from one string of rows, top row first, parted by
 * spaces. CheckLevel returns its figures and adds what it finds to a Review, where tests look for
 * part of a message.
 */
#include <gmock/gmock.h>

#include "tools/levels/Canvas.h"
#include "tools/levels/Workbench.h"
#include "tools/levels/snake/Check.h"
#include "tools/levels/snake/Export.h"
#include "tools/levels/snake/Figures.h"
#include "tools/levels/snake/Search.h"

namespace Brindlecote::Levels::Snake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

Entry Level(const std::string& rows, const std::string& solution) {
  return {"1", "test.txt:1", Words(rows), {{"solution", solution}}};
}

TEST(ShippedLevelsTest, PassTheCheck) {
  Review review;
  Check(ReadLevelSet("data/levels"), review);
  EXPECT_THAT(review.problems, IsEmpty());
}

TEST(ShippedLevelsTest, EachLanguageGetsTheFolderThatItsHintPicturesAreFor) {
  const LevelSet set = ReadLevelSet("data/levels");
  const std::vector<std::string> table = Words(ReadFile("data/tables/LevelPath.txt"));
  ASSERT_THAT(table, Contains("en"));
  // The table is one run of words: after FolderName, the last word of the header, come pairs of
  // language and folder. They must stay paired, or row would step past the end without meeting it.
  for (auto row = std::ranges::find(table, "FolderName") + 1; row != table.end(); row += 2) {
    const auto own = std::ranges::find_if(
        set.folders, [&](const Folder& folder) { return std::ranges::count(folder.languages, row[0]); });
    EXPECT_EQ(row[1], (own == set.folders.end() ? set.folders.front() : *own).source.name) << row[0];
  }
}

TEST(ShippedLevelsTest, EveryLessonHasItsHintPicture) {
  const std::string tips = ReadFile("data/art/tips.art");
  for (const Entry& level : ReadLevelSet("data/levels").numbered) {
    const std::string lesson = level.Field("lesson");
    EXPECT_TRUE(lesson.empty() || tips.find("\ntip " + lesson + "\n") != tips.npos) << level.place;
  }
}

TEST(CheckTest, FindsWhatIsWrongWithALevel) {
  // In the first board the wall stops R at once, so the way leads over it, URRD. The last board is
  // 19 cells wide, one too many.
  const struct {
    std::string rows, solution, problem;
  } cases[] = {{"o@#E ####", "R", "not a shortest way to win; one is URRD"},
               {"o@.E ####", "URRD", "not a shortest way to win; one is RR"},
               {"o@...E ##....", "RRRR", "cannot be won"},
               {"S... .... o@.E ####", "RR", "at rest"},
               {"To@E.B .#####", "R", "not on a wall"},
               {"o@E................ ###################", "R", "does not fit 18x12"}};
  for (const auto& [rows, solution, problem] : cases) {
    Review review;
    CheckLevel(Level(rows, solution), review);
    EXPECT_THAT(review.problems, Contains(HasSubstr(problem))) << rows;
  }
}

TEST(CheckTest, TellsTheKindsThatMatterFromClutter) {
  Review review;
  const LevelFigures figures = CheckLevel(Level("*o@A...E ####..##", "RRRRR"), review);
  EXPECT_THAT(review.problems, IsEmpty());
  EXPECT_EQ(figures.kinds, "A*");
  EXPECT_EQ(figures.idleKinds, "*");
}

TEST(CheckTest, SeesThroughShiftsAndMirrors) {
  const Drawing level = Words("....E o@.## ###..");
  EXPECT_EQ(Difference(level, Padded(Mirrored(level), 2, 1)), 0);
  // Mirrored, the level has a blank where A stands and a wall where S stands, and is otherwise the
  // same, hence 2.
  EXPECT_EQ(Difference(level, Words("E.... ##A@o ..S##")), 2);
}

TEST(CheckTest, NoKindMayComeBeforeItsLesson) {
  Folder folder = ReadLevelSet("data/levels").folders.front();
  std::swap(folder.levels[11], folder.levels[12]);
  std::swap(folder.levels[21], folder.levels[22]);
  Review review;
  CheckTeaching(folder, review);
  EXPECT_THAT(review.problems, Contains(HasSubstr("before the stone lesson")));
  EXPECT_THAT(review.problems, Contains(HasSubstr("the first trap is in level 22, not 23")));
}

TEST(ExportTest, AStepNamesTheCellThatTheHeadEntersBeforeItFalls) {
  // The head starts at (-1, 1) and enters (0, 1). The snake then falls one row, so the second step
  // goes from (0, 0) into (1, 0), the cell of E.
  EXPECT_EQ(ToJson(Level("o@.. #..E .#..", "RR")),
            R"({"tileMapData":{"tileMapLayerDatas":[{"tileMapObjectType":7,"x":-2,"y":0},)"
            R"({"tileMapObjectType":7,"x":-1,"y":-1}]},"mapObjectData":{"tileMapObjectDatas":[)"
            R"({"tileMapObjectType":5,"x":-1,"y":1},{"tileMapObjectType":6,"x":-2,"y":1},)"
            R"({"tileMapObjectType":4,"x":1,"y":0}]},"levelTipsData":{"tips":[)"
            R"({"dir":3,"pos":{"x":0,"y":1,"z":0}},{"dir":3,"pos":{"x":1,"y":0,"z":0}}]}})");
}

TEST(ExportTest, AMalformedSourceIsReportedWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"o@E\n", "a.txt:1: expected a [name] line"},
      {"// Two rows.\n[1]\no@E\n####\n", "a.txt:4: this row is not as long as the first"},
      {"\n[1]\no@?\n###\n", "a.txt:2: unknown symbol '?'"},
      {"[1]\no@E\n###\nsolution: RR\n", "a.txt:1: the stored solution does not win"}};
  for (const auto& sample : cases) {
    EXPECT_THAT([&] { ToJson(ParseEntries(sample.first, "a.txt").at(0)); }, ThrowsMessage<SourceError>(sample.second));
  }
}

TEST(SearchTest, GrowsASoundLevelOfAboutTheLengthWishedFor) {
  const Workbench bench{SolveLevel<Rules>, Search, DrawFrames};
  // The board given holds walls alone and no solution, so the snake and the way to win must come
  // from the search. The length may be 15 to 21 moves.
  const Entry level = bench.Grown(Level("###....### ####..####", ""), {.objects = "AS", .moves = 18, .rounds = 6000});
  Review review;
  const LevelFigures figures = CheckLevel(level, review);
  EXPECT_THAT(review.problems, IsEmpty());
  EXPECT_NEAR(figures.moves, 18, 3);
  EXPECT_EQ(figures.kinds, "AS");
  EXPECT_EQ(figures.idleKinds, "");
}

}  // namespace
}  // namespace Brindlecote::Levels::Snake
