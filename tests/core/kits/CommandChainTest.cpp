/*
 * Runs command sequences and groups with steps that write "<" when they start and ">" when they
 * end into one shared log, so a single string comparison checks both what ran and in which order.
 * A step either finishes inside its own Start or waits until the test calls Finish, so a chain is
 * driven on from within a call as well as from outside. Watch adds "done" to the same log when the
 * watched node completes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/kits/commands/CommandNode.h"

namespace Tovane {
namespace {

// A step that notes when it starts, and finishes at once or when the test says so.
class Step : public CommandNode {
 public:
  Step(std::string name, std::string& log, bool finishAtOnce) : m_Name(std::move(name)), m_Log(log) {
    m_FinishAtOnce = finishAtOnce;
  }
  void Start() override {
    m_Log += m_Name + "<";
    if (m_FinishAtOnce) Finish();
  }
  void Finish() {
    m_Log += m_Name + ">";
    FinishCommand();
  }

 private:
  std::string m_Name;
  // Refers to the fixture's log, so a step must not write after the fixture has gone.
  std::string& m_Log;
  bool m_FinishAtOnce;
};

class CommandChainTest : public testing::Test {
 protected:
  std::shared_ptr<Step> Later(std::string name) { return std::make_shared<Step>(std::move(name), m_Log, false); }
  std::shared_ptr<Step> AtOnce(std::string name) { return std::make_shared<Step>(std::move(name), m_Log, true); }
  void Watch(CommandNode& node) {
    node.SetCommandNodeEventListener({&m_Owner, [this](CommandNode&) { m_Log += "done"; }});
  }

  Object m_Owner;
  std::string m_Log;
};

TEST_F(CommandChainTest, AJoinedStepRunsBesideTheOneBeforeAndTheNextWaitsForBoth) {
  const auto p = Later("P"), q = Later("Q"), r = Later("R");
  CommandSequence sequence;
  sequence.Append(p).Join(q).Append(r);
  Watch(sequence);
  sequence.Start();
  EXPECT_EQ(m_Log, "P<Q<");
  q->Finish();
  // Q is finished and P is not: R must stay out of the log until P ends too, whichever of the two
  // ends first.
  EXPECT_EQ(m_Log, "P<Q<Q>");
  p->Finish();
  EXPECT_EQ(m_Log, "P<Q<Q>P>R<");
  r->Finish();
  EXPECT_EQ(m_Log, "P<Q<Q>P>R<R>done");

  m_Log.clear();  // It runs again, the same way.
  sequence.Start();
  EXPECT_EQ(m_Log, "P<Q<");
}

TEST_F(CommandChainTest, JoiningOnAnEmptySequenceMakesOneGroup) {
  CommandSequence sequence;
  sequence.Join(AtOnce("P")).Join(AtOnce("Q"));
  const auto group = std::dynamic_pointer_cast<CommandGroup>(sequence.firstCommand());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->commands().size(), 2u);
  // No next command means that the second Join went into the group made by the first and did not
  // add another link.
  EXPECT_EQ(group->nextCommand(), nullptr);
  Watch(sequence);
  sequence.Start();  // Both finish inside their own Start: the group ends within its Start, after the last.
  EXPECT_EQ(m_Log, "P<P>Q<Q>done");
}

TEST_F(CommandChainTest, EmptyGroupsAndSequencesCompleteAtOnce) {
  CommandSequence sequence;
  Watch(sequence);
  sequence.Start();
  CommandGroup group;
  Watch(group);
  group.Start();
  EXPECT_EQ(m_Log, "donedone");
}

TEST_F(CommandChainTest, AGroupOfAnotherKindIsWrappedRatherThanJoined) {
  struct TimedGroup : CommandGroup {};
  const auto timed = std::make_shared<TimedGroup>();
  timed->Add(AtOnce("T"));
  CommandSequence sequence;
  sequence.Append(AtOnce("A")).Append(timed).Join(AtOnce("B"));
  const auto& wrapper = sequence.firstCommand()->nextCommand();
  // The exact type is compared because a cast to CommandGroup would also succeed on the TimedGroup
  // itself, and so could not tell the wrapper from what it wraps.
  ASSERT_EQ(typeid(*wrapper), typeid(CommandGroup));
  EXPECT_EQ(static_cast<CommandGroup&>(*wrapper).commands().front(), timed);
  Watch(sequence);
  sequence.Start();
  EXPECT_EQ(m_Log, "A<A>T<T>B<B>done");
}

}  // namespace
}  // namespace Tovane
