/*
 * Checks how a skill system releases, updates, removes and finally forgets its skills. Probe
 * writes "+" on release, "*" on update, "-" on removal and "~" on destruction into the fixture's
 * log, so the order of these moments can be read from one string. Releaser and Gate count the
 * calls made to them, which shows who was told and who was asked. Removing a skill and dropping
 * its record are separate steps: the record stays listed, marked as removed, until a later Update
 * that is not paused.
 */
#include "core/kits/skills/Skill.h"

#include <string>

#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// Notes each moment of its life; told so, it stops itself in its next update.
class Probe : public AbstractSkill {
 public:
  Probe(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(log) {}
  ~Probe() override { m_Log += m_Name + "~"; }
  bool stopInUpdate = false;

 protected:
  void OnSkillRelease() override { m_Log += m_Name + "+"; }
  void OnSkillRemove() override { m_Log += m_Name + "-"; }
  void OnSkillUpdate(float) override {
    m_Log += m_Name + "*";
    if (!stopInUpdate) return;
    StopSelf();
    m_Log += m_Name + ".";  // Still here after stopping.
  }

 private:
  std::string m_Name;
  std::string& m_Log;
};

struct Releaser : ISkillReleaser {
  void OnSkillRelease(ISkill&) override { ++released; }
  void OnSkillRemove(ISkill&) override { ++removed; }
  int released = 0, removed = 0;
};

struct Gate : ISkillReleaseFilter {
  bool CheckSkillReleaseAble(ISkill&, ISkillReleaser*) override {
    ++asked;
    return open;
  }
  bool open = true;
  int asked = 0;
};

class SkillTest : public EngineTest {
 protected:
  std::shared_ptr<Probe> Make(std::string name) { return std::make_shared<Probe>(std::move(name), m_Log); }

  std::string m_Log;  // Before the system, which removes what still runs when it goes.
  AbstractSkillSystem m_System;
};

TEST_F(SkillTest, ReleasesOnceNumbersInOrderAndUpdatesTheNewestFirst) {
  // Numbering is shared beyond this one system, so it is reset for the ids 1 and 2 below to hold
  // whatever ran before.
  SkillInfo::ResetSkillID();
  Releaser releaser;
  const auto a = Make("a"), b = Make("b");
  EXPECT_FALSE(m_System.ReleaseSkill(nullptr, &releaser));
  EXPECT_TRUE(m_System.ReleaseSkill(a, &releaser));
  EXPECT_TRUE(m_System.ReleaseSkill(b, nullptr));
  EXPECT_FALSE(m_System.ReleaseSkill(a, &releaser));
  EXPECT_TRUE(Logged("Skill Already Release."));
  EXPECT_EQ(a->skillInfo()->skillID(), 1);
  EXPECT_EQ(b->skillInfo()->skillID(), 2);
  EXPECT_EQ(releaser.released, 1);

  m_System.Update(0.5f);
  m_System.Update(0.25f);
  // Two updates, each b before a. The run time below is 0.5 + 0.25, which floats hold exactly, so
  // plain equality will do.
  EXPECT_EQ(m_Log, "a+b+b*a*b*a*");
  EXPECT_EQ(a->runTime(), 0.75f);

  // This takes a alone, since b was released with no releaser.
  m_System.RemoveSkillByReleaser(&releaser);
  EXPECT_EQ(releaser.removed, 1);
  EXPECT_EQ(a->skillReleaser(), nullptr);
  EXPECT_EQ(m_System.skillInfos().size(), 2u);  // Marked, and still listed until the next update.
  m_System.Update(0.1f);
  ASSERT_EQ(m_System.skillInfos().size(), 1u);
  EXPECT_TRUE(m_System.ReleaseSkill(a, nullptr));  // Its record is gone, so it may go again.
  EXPECT_EQ(a->skillInfo()->skillID(), 3);
}

TEST_F(SkillTest, FiltersAreAskedOnceEachAndTheLastRegisteredFirst) {
  Gate first, last;
  m_System.RegisterSkillFilter(first);
  m_System.RegisterSkillFilter(first);
  m_System.RegisterSkillFilter(last);
  last.open = false;
  EXPECT_FALSE(m_System.ReleaseSkill(Make("a"), nullptr));
  EXPECT_EQ(last.asked, 1);
  // The last registered gate was closed, so the question never reached the first.
  EXPECT_EQ(first.asked, 0);
  last.open = true;
  EXPECT_TRUE(m_System.ReleaseSkill(Make("b"), nullptr));
  // One call although this gate was registered twice: the second registration added nothing.
  EXPECT_EQ(first.asked, 1);
  m_System.UnRegisterSkillFilter(last);
  first.open = false;
  EXPECT_FALSE(m_System.ReleaseSkill(Make("c"), nullptr));
  // Still 2, from the two releases before it was unregistered.
  EXPECT_EQ(last.asked, 2);
}

TEST_F(SkillTest, ASkillThatStopsItselfIsFreedAfterTheSweepAndDroppedByTheNext) {
  auto a = Make("a");
  m_System.ReleaseSkill(a, nullptr);
  m_System.ReleaseSkill(Make("b"), nullptr);  // Only the system holds it.
  a->stopInUpdate = true;
  a.reset();  // Now only the system holds a, too.
  m_System.Update(1);
  // In "a*a-a.a~" the "." is written after StopSelf has returned, so the skill must outlive its
  // own removal; freeing it there would leave OnSkillUpdate running on a destroyed object.
  EXPECT_EQ(m_Log, "a+b+b*a*a-a.a~");  // a was updated, removed, and freed only when the sweep was over.
  ASSERT_EQ(m_System.skillInfos().size(), 2u);
  // The record can still be asked for its state although its skill is already destroyed.
  EXPECT_EQ(m_System.skillInfos()[0]->skillState(), SkillState::kRemove);
  m_System.Update(1);
  EXPECT_EQ(m_System.skillInfos().size(), 1u);
  EXPECT_EQ(m_Log, "a+b+b*a*a-a.a~b*");
}

TEST_F(SkillTest, APausedSystemNeitherRunsNorDrops) {
  const auto a = Make("a"), b = Make("b");
  m_System.ReleaseSkill(a, nullptr);
  m_System.ReleaseSkill(b, nullptr);
  m_System.RemoveSkill(b.get());
  m_System.SetIsPause(true);
  m_System.Update(1);
  EXPECT_EQ(a->runTime(), 0);
  EXPECT_EQ(m_System.skillInfos().size(), 2u);
  m_System.SetIsPause(false);
  m_System.RemoveAllSkill();
  m_System.Update(1);
  EXPECT_TRUE(m_System.skillInfos().empty());
  // There is no "*": the first update was paused, and by the second both were removed.
  // RemoveAllSkill does not remove b again.
  EXPECT_EQ(m_Log, "a+b+b-a-");
}

}  // namespace
}  // namespace Tovane
