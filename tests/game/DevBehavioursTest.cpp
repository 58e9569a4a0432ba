/*
 * Checks two development behaviours by what they leave behind: the lines that VectorEngineTester
 * logs when validated, and the counts that ObjectPoolObserver takes from the pools it watches.
 * Each test adds the behaviour to a new node, sets its public state and calls its methods
 * directly, without running frames.
 */
#include "core/log/Log.h"
#include "screens/dev/DevBehaviours.h"
#include "tests/support/EngineTest.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;

std::vector<std::string> Results(const std::vector<std::string>& lines) {
  std::vector<std::string> results;
  for (const std::string& line : lines) {
    if (line.starts_with("Result:")) results.push_back(line);
  }
  return results;
}

class DevBehavioursTest : public EngineTest {
 protected:
  VectorEngineTester& Tester() { return Node::Create("Tester").Add<VectorEngineTester>(); }
};

TEST_F(DevBehavioursTest, TheVectorTesterLogsTheThreeNearestOnlyWhenAsked) {
  VectorEngineTester& tester = Tester();
  tester.m_TargetValue = {2, 2, 0};
  tester.OnValidate();
  EXPECT_TRUE(Results(LogLines()).empty());

  // The flag is a request for one answer: OnValidate logs and then clears it, so it has to be set
  // again for the second target.
  tester.m_Debug = true;
  tester.OnValidate();
  const std::vector<std::string> results = Results(LogLines());
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0], "Result:X2Y2");
  EXPECT_FALSE(tester.m_Debug);

  // From y = 4.2, Y4 is 0.2 away, Y5 0.8 and Y3 1.2, so the lines come nearest first.
  tester.m_TargetValue = {0, 4.2f, 0};
  tester.m_Debug = true;
  ClearLog();
  tester.OnValidate();
  EXPECT_THAT(Results(LogLines()), ElementsAre("Result:Y4", "Result:Y5", "Result:Y3"));
}

struct Pool : CountObserverAble {
  int count = 0;
  int currentCount() const override { return count; }
};

TEST_F(DevBehavioursTest, ThePoolObserverRefreshesItsCountsInOrder) {
  ObjectPoolObserver& observer = Node::Create("Pools").Add<ObjectPoolObserver>();
  Pool coins, stars;
  coins.count = 3;
  observer.AddObserverObject("coins", coins);
  observer.AddObserverObject("stars", stars);
  coins.count = 1;
  stars.count = 7;
  // The counts are those read when each pool was added, 3 and 0; the later 1 and 7 show only after
  // UpdateState.
  EXPECT_THAT(observer.m_PoolCount, ElementsAre(3, 0));
  observer.UpdateState();
  EXPECT_THAT(observer.m_PoolTypeArray, ElementsAre("coins", "stars"));
  EXPECT_THAT(observer.m_PoolCount, ElementsAre(1, 7));
}

}  // namespace
}  // namespace Brindlecote::Game
