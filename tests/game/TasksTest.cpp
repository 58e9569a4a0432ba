/*
 * Runs tasks from table rows to paid rewards, with a table, a reward handler and condition
 * checkers of the tests' own. A TaskItem reads its row by id, makes checkers and handlers from the
 * class names in the cells, and listens for the row's events; an event leads to a notice, and
 * claiming pays the rewards. Because the tasks create these objects themselves, the tests steer
 * and read them through static state, which the fixture resets before each test.
 */
#include "core/game/tasks/MainTaskMgr.h"

#include <map>

#include "core/events/EventSystem.h"
#include "platform/data/Classes.h"
#include "tests/support/EngineTest.h"

namespace Brindlecote::Game {

// The task table that the manager names, which the game does not have: rows by task id, each a tuple of its five cells.
struct TaskRow {
  // Cells hold lists separated by '|', and the type and value lists run in step: "Coin|Gold" with
  // "5|7" pays 5 through the first handler.
  std::string conditionType, conditionValue, event, rewardType, rewardValue;
};

class TDMainTaskTable : public ITaskTable {
 public:
  // Static, so that the fixture can fill the rows without holding the table object, which is
  // created by name.
  static std::map<int, TaskRow>& Rows() {
    static std::map<int, TaskRow> rows;
    return rows;
  }
  // Indexing the map adds an empty row for an unknown id, so these getters answer empty texts
  // instead of failing.
  std::string GetConditionType(int id) override { return Rows()[id].conditionType; }
  std::string GetConditionValue(int id) override { return Rows()[id].conditionValue; }
  std::string GetEvent(int id) override { return Rows()[id].event; }
  std::string GetRewardType(int id) override { return Rows()[id].rewardType; }
  std::string GetRewardValue(int id) override { return Rows()[id].rewardValue; }
};

// Counts what it pays.
class CoinRewardHandler : public RewardHandlerBase<int> {
 public:
  // Sums over all handlers, because a test has no hold on the ones a task makes.
  static int& Paid() {
    static int paid = 0;
    return paid;
  }
  void OnRewardClaimed() override { Paid() += m_Value; }
};

// Holds once its target level is reached, which the test sets.
class WaitChecker : public ConditionCheckerBase<int> {
 public:
  static bool& Done() {
    static bool done = false;
    return done;
  }
  bool IsFinished() override { return Done(); }
  // Until it is done the value is "1", so with a target of 4 the progress is 1 / 4 = 0.25.
  std::string GetCurrentValue() override { return Done() ? GetTargetValue() : "1"; }
};

// Keeps the value it was given, of whatever kind.
class KindChecker : public IConditionChecker {
 public:
  bool IsFinished() override { return false; }
  float GetProgressPercent() override { return 0; }
  std::string GetTargetValue() override { return target.ToString(); }
  std::string GetCurrentValue() override { return ""; }
  void InitWith(const Value& value) override { target = value; }
  Value target;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture is itself the observer: changes lists the id of each task in the order of the
// notices that reach it through MainTaskMgr.
class TasksTest : public Tovane::EngineTest, public IMainTaskObserver {
 protected:
  TasksTest() {
    RegisterTaskClasses();
    Classes::Register<TDMainTaskTable, CoinRewardHandler, WaitChecker, KindChecker>();
    // Row 1 has a class that does not exist, row 2 a bad entry in each list, row 5 one value of
    // each kind, row 3 the steered checker, and row 4 nothing but an event.
    TDMainTaskTable::Rows() = {
        {1, {"Default|Missing", "1|2", "OnGameStart", "Coin|Gold", "5|7"}},
        {2, {"FacilityLevel|Default|FacilityUnlock", "3_12|2.5|7", "OnGameStart|NoSuchEvent", "Default", ""}},
        {5, {"Kind|Kind|Kind|Kind", "3_12|1.5E+20|2.5|7", "OnGameStart", "", ""}},
        {3, {"Wait", "4", "OnGameStart|OnSceneLoaded", "Coin", "10"}},
        {4, {"", "", "OnGameStart", "", ""}},
    };
    // These values are static and would otherwise carry over from the test before.
    CoinRewardHandler::Paid() = 0;
    WaitChecker::Done() = false;
    MainTaskMgr::S().AddMainTaskObserver(*this);
  }

  void OnTaskStateChanged(TaskItem& task) override {
    changes.push_back(task.GetId());
    // Claims while the notice is still being delivered, which takes the task out of the manager's
    // list in the middle of it.
    if (claimOnChange) MainTaskMgr::S().ClaimReward(task);
  }

  static int ErrorsWith(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  // Owner of the callbacks for tasks that tests make themselves, outside the manager.
  Object m_Owner;
  std::vector<int> changes;
  bool claimOnChange = false;
};

TEST_F(TasksTest, AMissingClassIsLoggedOnceAndTheFirstEventFinishesTheTask) {
  TaskItem& task = MainTaskMgr::S().AddTask(1);
  // Of "Default|Missing" only the first has a class; the other is logged and skipped, and the task
  // still works.
  EXPECT_EQ(task.conditions().size(), 1u);
  EXPECT_EQ(ErrorsWith(LoggedErrors(), "ParseTaskConditions but class not found: Brindlecote.Game.MissingChecker"), 1);
  EXPECT_EQ(task.rewards().size(), 2u);

  EventSystem::S().Send(EventID::OnGameStart);
  EXPECT_TRUE(task.IsFinished());
  EXPECT_TRUE(Logged("Task:1 is finished: True"));
  EXPECT_THAT(changes, ElementsAre(1));
  EventSystem::S().Send(EventID::OnGameStart);  // It no longer listens.
  EXPECT_THAT(changes, ElementsAre(1));

  MainTaskMgr::S().ClaimReward(task);
  EXPECT_EQ(CoinRewardHandler::Paid(), 5);
  EXPECT_TRUE(MainTaskMgr::S().CurTaskList().empty());
}

TEST_F(TasksTest, ValuesBecomeTextsDoublesFloatsAndInts) {
  const TaskItem task(5, "TDMainTaskTable", nullptr);
  std::vector<Value::Kind> kinds;
  for (const auto& checker : task.conditions()) kinds.push_back(dynamic_cast<KindChecker&>(*checker).target.GetKind());
  // "3_12" stays a text, "1.5E+20" becomes a double, "2.5" a float and "7" an int. The large
  // number is what sets the double apart from the float.
  EXPECT_THAT(kinds, ElementsAre(Value::Kind::Text, Value::Kind::Double, Value::Kind::Float, Value::Kind::Int));
  EXPECT_EQ(dynamic_cast<KindChecker&>(*task.conditions().at(1)).target.As<double>(), 1.5e20);
  EXPECT_EQ(dynamic_cast<KindChecker&>(*task.conditions().at(2)).target.As<float>(), 2.5f);
  // The row's reward type is empty, so the class name is built from nothing but its fixed parts.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("class not found: Brindlecote.Game.RewardHandler")));
}

TEST_F(TasksTest, ABadCellEndsOnlyItsOwnList) {
  TaskItem task(2, "TDMainTaskTable", nullptr);
  ASSERT_EQ(task.conditions().size(), 1u);  // 2.5 is a float, which the Default checker's int cannot take.
  const auto& level = dynamic_cast<FacilityLevelChecker&>(*task.conditions()[0]);
  EXPECT_EQ(level.facilityId(), 3);
  // "3_12" splits at the underscore into facility 3 and level 12, and the level is the target.
  EXPECT_EQ(level.level(), 12);
  EXPECT_EQ(task.GetTargetValue(), "12");
  EXPECT_EQ(task.GetCurValue(), "0");
  EXPECT_EQ(task.GetProgressPercent(), 0);
  EXPECT_THAT(task.events(), ElementsAre(EventID::OnGameStart));  // NoSuchEvent ended the list.
  EXPECT_EQ(task.rewards().size(), 0u);                           // Its value is missing.
  // One exception for each list, in the order conditions, events, rewards. Each ends its own list,
  // so FacilityUnlock after the bad 2.5 is never made, while the events before the bad name are
  // kept.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("expected int, found a fraction"),
                                            HasSubstr("\"NoSuchEvent\" is no member"), HasSubstr("Not a number: ")));
}

TEST_F(TasksTest, ClaimingPaysOnceAndATaskThatGoesLeavesNoListener) {
  claimOnChange = true;
  MainTaskMgr::S().AddTask(3);
  EventSystem::S().Send(EventID::OnSceneLoaded);  // Not finished: claimed from inside its own notice all the same.
  EXPECT_EQ(CoinRewardHandler::Paid(), 10);
  EXPECT_TRUE(MainTaskMgr::S().CurTaskList().empty());
  WaitChecker::Done() = true;
  EventSystem::S().Send(EventID::OnGameStart);
  // Still one notice: the claimed task has left, though its checker would now say finished.
  EXPECT_THAT(changes, ElementsAre(3));

  TaskItem open(3, "TDMainTaskTable", {&m_Owner, [this](TaskItem&) { changes.push_back(-3); }});
  open.ClaimReward();
  // The second claim pays nothing: 10 from the first task and 10 from this one make the 20 below.
  open.ClaimReward();
  EXPECT_EQ(CoinRewardHandler::Paid(), 20);
  EventSystem::S().Send(EventID::OnGameStart);  // A claimed task no longer listens.
  {
    // Negative numbers mark callbacks that must not run; a -3 or -4 in changes would tell which
    // task was still listening.
    TaskItem listening(3, "TDMainTaskTable", {&m_Owner, [this](TaskItem&) { changes.push_back(-4); }});
  }
  EventSystem::S().Send(EventID::OnGameStart);  // Nor does one that is gone.
  EXPECT_THAT(changes, ElementsAre(3));

  WaitChecker::Done() = false;
  TaskItem progress(3, "TDMainTaskTable", nullptr);
  EXPECT_FLOAT_EQ(progress.GetProgressPercent(), 0.25f);
  EXPECT_EQ(DefaultConditionChecker().GetProgressPercent(), 0);  // No current value yet: no progress.
}

TEST_F(TasksTest, WithoutATableOrConditions) {
  TaskItem nothing(1, "NoSuchTable", {&m_Owner, [this](TaskItem&) { changes.push_back(-1); }});
  EXPECT_EQ(ErrorsWith(LoggedErrors(), "TaskTableType is null"), 1);
  EventSystem::S().Send(EventID::OnGameStart);
  EXPECT_TRUE(changes.empty());
  // Without a table there are no conditions, and reading the current value needs a first one.
  EXPECT_THROW(nothing.GetCurValue(), std::out_of_range);

  TaskItem empty(4, "TDMainTaskTable", {&m_Owner, [this](TaskItem&) { changes.push_back(4); }});
  EventSystem::S().Send(EventID::OnGameStart);  // No conditions: finished at once.
  EXPECT_TRUE(empty.IsFinished());
  // Only the 4 is there: the task without a table has read no events, so it heard neither of the
  // two that were sent.
  EXPECT_THAT(changes, ElementsAre(4));
  EXPECT_EQ(ErrorsWith(LoggedErrors(), "ParseRewards but class not found: Brindlecote.Game.RewardHandler"), 1);
}

}  // namespace
}  // namespace Brindlecote::Game
