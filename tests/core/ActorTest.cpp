/*
 * Follows singletons, actor components, a start process and a state machine through their lives by
 * what they write to the log. The helper types write a short word from their callbacks, and a test
 * compares the words, joined by spaces, with one expected line, so a wrong order fails as well as
 * a missing call. Trace() empties the log as it reads, so a comparison covers only what came after
 * the last one.
 */
#include "core/actor/AbstractModuleMgr.h"
#include "core/app/AppLoopMgr.h"
#include "core/events/EventSystem.h"
#include "core/fsm/FSMStateMachine.h"
#include "core/singleton/SceneObjectHelper.h"
#include "core/start/AbstractStartProcess.h"
#include "core/threads/MainThreadHandler.h"
#include "core/time/CallWithDelay.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// Everything here reports to the log, and the tests read what was added since they last looked.
class TraceTest : public EngineTest {
 protected:
  std::string Trace() {
    std::string trace;
    for (const std::string& line : LogLines()) trace += (trace.empty() ? "" : " ") + line;
    ClearLog();
    return trace;
  }
};

struct Plain : TSingleton<Plain> {
  void OnSingletonInit() override { Log::i(&S() == this ? "init" : "stranger"); }
};

struct Held : TTetherSingleton<Held> {
  void OnWake() override { Log::i("wake"); }
  void OnSingletonInit() override { Log::i(&S() == this ? "init" : "stranger"); }
  void OnDestroy() override { Log::i(AppLoopMgr::Existing() ? "together" : "alone"); }
};

using SingletonTest = TraceTest;

// RestartEngine() ends the run, so the second pass finds neither instance and makes both anew.
// Held ends "alone" because no AppLoopMgr exists in this test.
TEST_F(SingletonTest, EachIsMadeOnceInARun) {
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(Plain::Existing() || Held::Existing());
    EXPECT_EQ(&Plain::S(), &Plain::S());
    EXPECT_EQ(&Held::S(), &Held::S());
    EXPECT_EQ(Held::S().GetNode().Path(), "Singleton of Held");
    RestartEngine();
    EXPECT_EQ(Trace(), "init wake init alone");
  }
}

TEST_F(SingletonTest, APathIsBuiltOnlyWhereItIsMissing) {
  Node& node = AppLoopMgr::S().GetNode();
  EXPECT_EQ(node.Path(), "[App]/AppLoopMgr");
  EXPECT_EQ(&MainThreadHandler::S().GetNode(), &node);
  EXPECT_TRUE(node.Parent()->Get<DontDestroyOnLoad>());
  EXPECT_FALSE(SceneObjectHelper::FindSceneObject("[App]/Missing", false, false));
}

// Adding the component wakes it; the first S() adopts it and runs its init. The trace has no
// "alone" or "together": S() makes a new one before OnDestroy of the old one has run.
TEST_F(SingletonTest, OneInTheSceneIsAdoptedAndADestroyedOneReplaced) {
  Held& placed = Node::Create("Placed").Add<Held>();
  EXPECT_EQ(&Held::S(), &placed);
  placed.GetNode().Destroy();
  EXPECT_NE(&Held::S(), &placed);
  EXPECT_EQ(Trace(), "wake init wake init");
}

// AppLoopMgr is made first so that Held can find it: "together" shows that it still exists when
// Held is destroyed. MainThreadHandler was not made before quitting, so TryS() gives nothing and
// S() throws.
TEST_F(SingletonTest, QuittingMakesNoMoreButKeepsTheLivingToTheEnd) {
  AppLoopMgr::S();
  Held::S();
  TetherSingleton::SetIsApplicationQuit(true);
  EXPECT_FALSE(MainThreadHandler::TryS());
  EXPECT_ANY_THROW(MainThreadHandler::S());
  RestartEngine();
  EXPECT_EQ(Trace(), "wake init together");
}

template <char kName, int kOrder = ComOrderDefine::DEFAULT>
struct Part : AbstractCom {
  int comOrder() const override { return kOrder; }
  void OnComAwake() override { Say("wake"); }
  void OnComStart() override { Say("start"); }
  void OnComUpdate(float) override {
    Say("");
    onUpdate();
  }
  void OnComDestroy() override { Say("end"); }
  void Say(const char* what) const { Log::i(what + std::string(1, kName)); }
  Action onUpdate;
};

class ActorTest : public TraceTest {
 protected:
  AbstractModuleMgr& m_Actor = Node::Create("Root").Add<AbstractModuleMgr>();
};

// Parts wake as they are added, A Z B, and start on the first step newest first, B Z A, whatever
// their order value. Updates do go by it: Z with LAST runs first, then B before A.
TEST_F(ActorTest, ComponentsCatchUpWithTheActorAndRunNewestFirstWithinAnOrder) {
  m_Actor.AddCom<Part<'A'>>();
  m_Actor.AddCom<Part<'Z', ComOrderDefine::LAST>>();
  m_Actor.AddCom<Part<'B'>>();
  Step();
  EXPECT_EQ(Trace(), "wakeA wakeZ wakeB startB startZ startA Z B A");

  // The actor has started, so C wakes and starts within AddCom. The second C is refused: it has no
  // actor and does not wake.
  auto& late = m_Actor.AddCom<Part<'C'>>();
  EXPECT_FALSE(m_Actor.AddCom<Part<'C'>>().actor());
  EXPECT_EQ(m_Actor.GetCom<AbstractCom>(), &late);
  m_Actor.GetNode().Destroy();
  Step();
  EXPECT_EQ(Trace(), "wakeC startC Already Add Component:Root endC endB endZ endA");
}

TEST_F(ActorTest, ARemovedComponentFallsSilentEvenInsideAPass) {
  auto& a = m_Actor.AddCom<Part<'A'>>();
  auto& b = m_Actor.AddCom<Part<'B'>>();
  Step();
  EventSystem::S().Register(1, {&a, [&] { a.Say("event"); }});
  CustomExtensions::CallWithDelay(m_Actor, {&b, [&] { b.Say("delay"); }}, 0);
  // B is newer than A, so all this happens before A's turn in the pass. Removing B twice ends it
  // once, A is not updated any more, and neither A's event nor B's delayed call is heard.
  b.onUpdate = {&b, [&] {
                  m_Actor.RemoveCom(&b);
                  m_Actor.RemoveCom(&b);
                  m_Actor.RemoveCom<Part<'A'>>();
                  EventSystem::S().Send(1);
                }};
  ClearLog();
  Step(2);
  EXPECT_EQ(Trace(), "B endB endA");
}

struct Countdown : ExecuteNode {
  explicit Countdown(int passes) : left(passes) {}
  void OnBegin() override {
    Log::i("begin");
    SetIsFinish(left == 0);
  }
  void OnExecute() override { SetIsFinish(--left <= 0); }
  void OnEnd() override { Log::i("end"); }
  int left;
};

struct Launch : AbstractStartProcess {
  void InitExechuteContainer() override {
    for (const int passes : {0, 2}) Append(std::make_unique<Countdown>(passes));
    // The null step is not counted: with one of two steps done the progress is 0.5, not a third.
    Append(nullptr);
  }
};

TEST_F(ActorTest, AStartProcessBeginsOneStepAFrameAndRemovesItself) {
  Step();
  Launch& launch = m_Actor.AddTetherCom<Launch>();
  launch.SetFinishListener({kNoOwner, [] { Log::i("finish"); }});
  launch.executeContainer().On_ExecuteScheduleEvent.Add({kNoOwner, [](float progress) { Log::i(progress); }});
  EXPECT_EQ(m_Actor.GetModule("Launch"), &launch);
  // Compared before each step, so "begin" comes from the adding itself. Countdown(0) finishes in
  // OnBegin and ends in the next frame, where the second begins; that one needs two passes.
  for (const char* frame :
       {"begin", "0 end begin", "0.5", "0.5 end #BaseStartProcess: OnAllExecuteNodeEnd finish", ""}) {
    EXPECT_EQ(Trace(), frame);
    Step();
  }
  EXPECT_FALSE(m_Actor.GetCom<Launch>() || m_Actor.GetNode().Get<Launch>() || m_Actor.GetModule("Launch"));

  // GetModule no longer finds the first Launch, yet its name still counts as added: the message is
  // written, and the new one begins all the same.
  m_Actor.AddTetherCom<Launch>();
  EXPECT_EQ(Trace(), "ModuleMgr Already Add Module:Launch begin");
}

NAMED_ENUM(Mood, Calm, Cross, Asleep);

struct Moody : FSMState<int> {
  explicit Moody(Mood which) : mood(which) {}
  void Enter(int&) override { Log::i("+{0}", mood); }
  void Execute(int&, float) override { Log::i(mood); }
  void Exit(int&) override { Log::i("-{0}", mood); }
  Mood mood;
};

using StateMachineTest = TraceTest;

TEST_F(StateMachineTest, SwitchesRevertsAndRunsTheGlobalStateFirst) {
  int entity = 0;
  FSMStateMachine<int> machine(entity);
  machine.SetStateFactory(std::make_shared<FSMStateFactory<int>>(false));
  machine.stateFactory()->RegisterState(Mood::Calm, std::make_shared<Moody>(Mood::Calm));
  // Calm is taken already. This state would write Asleep, so "+Calm" below shows that the first
  // registration stays.
  machine.stateFactory()->RegisterState(Mood::Calm, std::make_shared<Moody>(Mood::Asleep));
  for (const Mood mood : {Mood::Calm, Mood::Calm, Mood::Asleep}) machine.SetCurrentStateByID(mood);
  EXPECT_EQ(Trace(), "+Calm Change To SameState! Not Find State By ID:Asleep");

  machine.stateFactory()->RegisterCreator(Mood::Cross, [] { return std::make_shared<Moody>(Mood::Cross); });
  machine.SetCurrentStateByID(Mood::Cross);
  machine.RevertToPreviousState();
  machine.SetGlobalStateByID(Mood::Cross);
  // Asleep is unknown and leaves Cross as the global state.
  machine.SetGlobalStateByID(Mood::Asleep);
  machine.UpdateState(0);
  EXPECT_EQ(Trace(), "-Calm +Cross -Cross +Calm +Cross Not Find State Creator For: Asleep Cross Calm");

  // Stopped, the machine updates nothing but still switches. With true, the state it is already in
  // is left and entered again instead of being refused.
  machine.SetIsRunning(false);
  machine.UpdateState(0);
  for (int i = 0; i < 2; ++i) machine.SetCurrentStateByID(Mood::Cross, true);
  EXPECT_EQ(Trace(), "-Calm +Cross -Cross +Cross");
}

}  // namespace
}  // namespace Tovane
