/*
 * Drives the timers, the heap and the thread handlers on a test clock and compares the order of
 * their callbacks. Callbacks append to one string, which CallsAfter hands over and empties after
 * each wait, so an expectation sees just the calls made since the last one. Most callbacks belong
 * to the fixture's owner object and die with its current life. The thread tests use the same log
 * and rely on frames being stepped by hand.
 */
#include "core/time/Timer.h"

#include <future>

#include "core/events/EventSystem.h"
#include "core/threads/AbstractTask.h"
#include "core/threads/ThreadMgr.h"
#include "core/time/CallWithDelay.h"
#include "core/time/TimerHelper.h"
#include "core/time/TweenTimer.h"
#include "platform/base/Random.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class TimerTest : public EngineTest {
 protected:
  // Appends the name and the number of the call, so "game2" is the second call of "game". The
  // callback is tied to m_Owner and stops counting once the owner is renewed.
  Tovane::Run<int> Ticks(std::string name) {
    return {&m_Owner, [this, name](int call) { m_Calls += name + std::to_string(call); }};
  }
  Action Says(std::string name) {
    return {&m_Owner, [this, name] { m_Calls += name; }};
  }
  std::string CallsAfter(double seconds) {
    Wait(seconds);
    return std::exchange(m_Calls, "");
  }

  Object m_Owner;
  std::string m_Calls;
};

TEST_F(TimerTest, FiresByDueTimeWithRealTimeFirstAndCountsItsCalls) {
  Timer& timer = Timer::S();
  const int thrice = timer.Post2Scale(Ticks("game"), 1, 3);
  timer.Post2Really(Ticks("real"), 1);
  // A repeat count of 0 still means one call.
  timer.Post2Really(Ticks("soon"), 0.2f, 0);
  EXPECT_EQ(CallsAfter(0.9), "soon1");
  // Both are due at 1 s. The real-time one comes first although it was posted second.
  EXPECT_EQ(CallsAfter(0.2), "real1game1");
  EXPECT_EQ(CallsAfter(5), "game2game3");
  EXPECT_FALSE(timer.Cancel(thrice));
}

TEST_F(TimerTest, OnlyRealTimePassesWhileTheGameIsStopped) {
  Clock::SetTimeScale(0);
  Timer::S().Post2Scale(Ticks("game"), 0.1f);
  Timer::S().Post2Really(Ticks("real"), 0.1f);
  const RoutineId replaced = CustomExtensions::CallWithDelay(Timer::S(), Says("replaced"), 0.2f);
  // Passing the earlier id cancels that call, so "replaced" is never heard even though it was due
  // first.
  CustomExtensions::CallWithDelay(Timer::S(), replaced, Says("delay"), 0.5f);
  EXPECT_EQ(CallsAfter(1), "real1delay");
}

TEST_F(TimerTest, AnEndlessTimerFiresOnceAFrameUntilItIsCancelledOrOrphaned) {
  Timer& timer = Timer::S();
  const int orphan = timer.Post2Really(Ticks("a"), -1, Timer::kForever);
  // The callback reads quitter through a reference, which works only because Post2Really returns
  // before the callback first runs. Having cancelled itself, it must not fire again.
  const int quitter = timer.Post2Really({kNoOwner, [&] { EXPECT_TRUE(timer.Cancel(quitter)); }}, 0, Timer::kForever);
  TimerHelper helper;
  helper.Add(timer.Post2Scale(Ticks("cleared"), 0));
  helper.Clear();
  EXPECT_EQ(CallsAfter(3 * Clock::kFrameSeconds), "a1a2a3");

  // Renewing the owner ends its life for the callbacks bound to it. The timer is then removed as
  // well, so cancelling it finds nothing.
  m_Owner.Renew();
  EXPECT_EQ(CallsAfter(1), "");
  EXPECT_FALSE(timer.Cancel(orphan) || timer.Cancel(quitter));
}

TEST_F(TimerTest, AFailingCallbackLosesNeitherItsRepeatsNorOtherTimers) {
  Timer::S().Post2Really({kNoOwner, [] { throw std::runtime_error("full disk"); }}, 0, 2);
  Timer::S().Post2Scale(Ticks("next"), 0);
  EXPECT_EQ(CallsAfter(1), "next1");
  // Two exceptions for two calls: the first throw did not cost the timer its repeat.
  EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(TimerTest, FollowsTheCalendar) {
  // The offset is 60 minutes, so it is 23:58:30 local time and midnight is 90 s away.
  Clock::SetDate(DateTime::From(2024, 12, 31, 22, 58, 30), 60);
  EventSystem::S().Register(EngineEventID::OnDateUpdate, {&m_Owner, Says("midnight")});
  Timer::S().Post2Really(Ticks("past"), Clock::LocalNow().AddSeconds(-1));
  Timer::S().Post2Really(Ticks("ahead"), Clock::LocalNow().AddSeconds(100));
  EXPECT_THAT(LogLines(), ElementsAre("Timer Set Pass Time..."));
  EXPECT_EQ(CallsAfter(99), "past1");
  // The date event is not exact to the second: it is still missing after 99 s and comes after the
  // timer due at 100 s.
  EXPECT_EQ(CallsAfter(150), "ahead1midnight");
}

TEST_F(TimerTest, ATweenTimerEndsWithItsTargetOrWhenItStopsItself) {
  auto& timer = Dovecrest::Game::Timer::S();
  Node& lamp = Node::Create("Lamp");
  auto& once = timer.DoWait(0).SetIsRepeat(true);
  // Without this the repeating timer would start over for good, as a wait of 0 completes at once.
  once.OnComplete({kNoOwner, [&] { timer.Stop(&once); }});
  timer.DoWait(0.04f).SetIsRepeat(true).BindTarget(&lamp, true).OnUpdate(Says(".")).OnComplete(Says("!"));
  EXPECT_EQ(CallsAfter(0.1), "..!..!");

  // One frame with the target inactive ends the timer, and switching the lamp on again does not
  // revive it.
  lamp.SetActive(false);
  Step();
  lamp.SetActive(true);
  EXPECT_EQ(CallsAfter(0.1), "");
  timer.StopAll();
  EXPECT_EQ(timer.DoWait(1).id, 1);
}

struct Scored : IBinaryHeapElement {
  double sortScore() const override { return score; }
  double score = Random::Range(0, 50);
};

TEST_F(TimerTest, TheHeapStaysOrderedThroughChangesAndRemovals) {
  std::vector<Scored> elements(100);
  std::vector<Scored*> pointers;
  for (Scored& element : elements) pointers.push_back(&element);
  BinaryHeap<Scored*> heap(pointers, eBinaryHeapSortMode::kMin);
  // Built as a min-heap and turned round, so Pop must give the highest score first.
  heap.Sort(eBinaryHeapSortMode::kMax);

  std::multiset<double, std::greater<>> expected;
  for (size_t i = 0; i < elements.size(); ++i) {
    elements[i].score = Random::Range(0, 50);
    // A changed score breaks the heap order until the element is moved, so this has to come before
    // the next heap operation. The move also changes heapIndex, which is why the next line reads
    // it afresh.
    elements[i].RebuildHeap(heap);
    i % 3 == 0 ? heap.RemoveAt(elements[i].heapIndex()) : void(expected.insert(elements[i].score));
  }
  for (const double score : expected) EXPECT_EQ(heap.Pop()->score, score);
  EXPECT_FALSE(heap.Pop());
}

using ThreadTest = TimerTest;

TEST_F(ThreadTest, PostedActionsRunNewestFirstAndAFailingOneIsDropped) {
  MainThreadHandler& main = MainThreadHandler::S();
  // Joining the thread before the wait puts all four actions in the queue for the same frame.
  std::thread([&] {
    main.PostAction(Says("A"));
    main.PostAction({kNoOwner, [] { throw std::runtime_error("bad"); }});
    main.PostAction({kNoOwner, [&] { main.PostAction(Says("later")); }});
    main.PostAction(Says("B"));
  }).join();
  // B runs first, being the newest. "later" was posted while the queue was being worked off, so it
  // waits for another frame.
  EXPECT_EQ(CallsAfter(Clock::kFrameSeconds), "BA");
  EXPECT_EQ(CallsAfter(1), "later");
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

struct ThreePasses : CalculateResultTask {
  using CalculateResultTask::CalculateResultTask;
  bool Execute() override {
    if (++passes < 3) return false;
    // Sent before the promise is fulfilled: once the test has the thread id, the result is already
    // on its way and a single Step is sure to find it.
    SendResult();
    worker.set_value(std::this_thread::get_id());
    return true;
  }
  void ProcessResult() override { result = passes; }

  int passes = 0, result = 0;
  std::promise<std::thread::id> worker;
};

TEST_F(ThreadTest, AWorkThreadRepeatsATaskAndHandsItsResultBack) {
  const auto task = std::make_shared<ThreePasses>(&ThreadMgr::S().mainThread());
  auto worker = task->worker.get_future();
  ThreadMgr::S().workThread().PostTask(task);
  EXPECT_NE(worker.get(), std::this_thread::get_id());
  // ProcessResult belongs to the main thread, which has not stepped yet.
  EXPECT_EQ(task->result, 0);
  Step();
  EXPECT_EQ(task->result, 3);

  ThreadHandler stopped("Stopped");
  stopped.SetIsRunning(false);
  stopped.PostAction(Says("never"));
  EXPECT_THAT(LogLines(), ElementsAre("Work Thread Not Start."));
}

}  // namespace
}  // namespace Tovane
