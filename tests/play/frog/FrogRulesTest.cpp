#include "frog/frog/FrogMapObject.h"
#include "platform/base/Random.h"
#include "tests/play/frog/FrogTest.h"
#include "tools/levels/frog/Export.h"
#include "tools/levels/frog/Rules.h"

namespace Brindlecote::Game {
namespace {

// What one step or one shot does on a one-row pond. The frog starts facing up, so every arrow turns it first.
TEST_F(FrogTest, AnArrowStepsJumpsOrOnlyTurns) {
  const struct {
    const char *before, *after;
    char arrow;
  } cases[] = {{"@#.", "#@.", 'R'},   {"@.#", "#.@", 'R'},   {"@S#", "#S@", 'R'}, {"@SS#", "@SS#", 'R'},
               {"@.o", "#.&", 'R'},   {"@..#", "@..#", 'R'}, {"#o@", "#&#", 'L'}, {"@F#", "#@#", 'R'},
               {"&S.#", "&S.#", 'R'}, {"@.S.", "@.S.", 'R'}};
  for (const auto& [before, after, arrow] : cases) {
    Play({before});
    Follow(std::string(1, arrow));
    EXPECT_EQ(Picture(), Drawing{after}) << before << " " << arrow;
    EXPECT_EQ(Frog().faceDir(), static_cast<CommonDirEnum>(Levels::kDirections.find(arrow))) << before;
    EXPECT_EQ(StateOf(), PlayerState::Idle) << before;
  }
}

TEST_F(FrogTest, AFlyDodgesWhenTheFrogLandsOnItAndComesBackWhenItLeaves) {
  Play({"#@F#", "####"});
  FrogMapObject& fly = *Pond().mapObjsDict().at(FrogMapObjectType::Monster).front()->contextTether;
  const Vec3 home = fly.GetNode().Position();
  Follow("R");
  Step(10);
  EXPECT_NEAR(fly.GetNode().Position().x - home.x, FrogMonster::kFlyDistance, 1e-3);
  EXPECT_EQ(fly.GetNode().GetInChildren<Animator>()->Playing(), "feiqi");
  Follow("D");  // Onto the row below.
  Step(10);
  EXPECT_NEAR(fly.GetNode().Position().x, home.x, 1e-3);
  EXPECT_EQ(fly.GetNode().GetInChildren<Animator>()->Playing(), "idle");
}

// The tongue runs along the facing up to its reach, and stops at the first fly or stone.
TEST_F(FrogTest, TheShotEatsPullsOrCatches) {
  const struct {
    const char *before, *after;
    int reach;
  } cases[] = {
      {"@.F#", "@.F#", 1},      // Out of reach.
      {"@SF#", "@SF#", 3},      // Behind a stone, which a frog on land only catches.
      {"@..s", "@s..", 3},      // A stone on its pad comes, and stops next to the frog,
      {"@.#.s", "@.#s.", 4},    // ... or in front of the first land on its way,
      {"@s", "@s", 3},          // ... or stays where it is.
      {"&...S", "...&S", 4},    // A frog on its pad goes to a stone,
      {"&.o.S", ".&o.S", 4},    // ... and stops in front of another pad,
      {"&#.S", "&#.S", 3},      // ... or does not move when land lies right in front.
      {"@.#F#F", "@.###F", 3},  // Eaten, and one fly is left.
  };
  for (const auto& [before, after, reach] : cases) {
    Play({before});
    Pond().SetCurLength(reach);
    Frog().Face(CommonDirEnum::Right);
    Follow("X");
    Hold(false);
    Settle();
    EXPECT_EQ(Picture(), Drawing{after}) << before;
    EXPECT_EQ(StateOf(), PlayerState::Idle) << before;
    EXPECT_EQ(Pond().curLength(), reach) << before;
  }
}

TEST_F(FrogTest, TheLastFlyEatenWinsTheLevel) {
  Play({"@F#"});
  Frog().Face(CommonDirEnum::Right);
  Follow("X");
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  EXPECT_EQ(Pond().frog(), nullptr);
  EXPECT_TRUE(Pond().grid().Cells().empty());
}

// Reach 3, a fly at distance 3: out in 0.25 s, the fly's flight from 0.25 s to 0.45 s, back at 0.5 s, then "eat" and
// 0.2 s later the next state.
TEST_F(FrogTest, AFlyFliesToTheFrogAsTheTongueComesBack) {
  Play({"@..F", "##.#", "#..#"});
  Pond().SetCurLength(3);
  Frog().Face(CommonDirEnum::Right);
  Hold(true);
  const auto flies = [] { return Pond().mapObjsDict().at(FrogMapObjectType::Monster).size(); };
  EXPECT_NEAR(TimeUntil([&] { return flies() == 0; }), 0.45, 2.5 / 60);
  EXPECT_NEAR(TimeUntil([] { return HasWon(); }), 0.25, 2.5 / 60);
}

TEST_F(FrogTest, SteppingBackOnTheHeldTongueStretchesItForGood) {
  Play({"S@###"});
  Follow("L");
  Hold(true);
  Settle();
  ASSERT_EQ(StateOf(), PlayerState::Stick);
  Press('R');
  Step();
  EXPECT_EQ(Pond().curLength(), 2);
  EXPECT_EQ(TextOf("FrogGameLevelPanel/TxtNum"), "+2");
  EXPECT_TRUE(Frog().animating);
  Press('R');  // Locked while the "+" pops.
  Settle();
  EXPECT_EQ(Picture(), Drawing{"S#@##"});
  Press('U');  // Across the line.
  Press('R');
  Settle();
  EXPECT_EQ(Picture(), Drawing{"S##@#"});
  EXPECT_EQ(Pond().curLength(), 3);
  Press('L');
  Settle();
  EXPECT_EQ(Pond().curLength(), 3);
  EXPECT_EQ(Pond().tempLength, 2);
  Hold(false);
  Settle();
  EXPECT_EQ(StateOf(), PlayerState::Idle);
  EXPECT_EQ(Frog().faceDir(), CommonDirEnum::Left);
}

TEST_F(FrogTest, AShotThatHitsNothingComesBackAfterItsReach) {
  Play({"@...", "####"});
  Pond().SetCurLength(2);
  Frog().Face(CommonDirEnum::Right);
  Hold(true);
  EXPECT_NEAR(TimeUntil([] { return StateOf() == PlayerState::Idle; }), 2 * FrogWeapon::Duration(2), 2.5 / 60);
}

// The levels are designed against the tool's model, so the two must agree. Random steps on every shipped pond, each
// taken as a player would take it, leave the same pond in both.
TEST_F(FrogTest, TheDesignersModelPlaysThePondsAlike) {
  namespace Model = Levels::Frog;
  RandomGenerator random(11);
  size_t taken = 0;
  for (const Levels::Entry& level : Model::ReadLevels("data/levels")) {
    const Model::Rules model(level.drawing);
    Play(level.drawing);
    Model::Rules::State state = model.Start();
    std::string steps;
    for (int tries = 0; tries < 80 && !HasWon(); ++tries) {
      const char step = Model::kSteps[random.Range(0, static_cast<int>(Model::kSteps.size()))];
      Model::Rules::State next = state;
      const Levels::Outcome outcome = model.Play(next, step);
      if (outcome == Levels::Outcome::Refused) continue;
      state = next;
      steps += step;
      SCOPED_TRACE(level.place + " " + steps);
      Follow(std::string(1, step));
      ASSERT_EQ(HasWon(), outcome == Levels::Outcome::Won);
      if (HasWon()) break;
      Drawing picture = Picture();
      for (std::string& row : picture) {
        for (char& symbol : row) {
          if (symbol == '@' || symbol == '&') symbol = "^v<>"[static_cast<int>(Frog().faceDir())];
        }
      }
      ASSERT_EQ(picture, model.Draw(state));
      ASSERT_EQ(Pond().curLength(), state.reach);
    }
    taken += steps.size();
  }
  EXPECT_GT(taken, 400u);
}

}  // namespace
}  // namespace Brindlecote::Game
