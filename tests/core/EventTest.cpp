/*
 * Tries the log, the guarded call, the stopwatches and the event bus. The log tests read back the
 * lines written; the bus tests register a Listener, which keeps what it heard as "key:argument",
 * and look at its list after sending. A listener is known by its object and method together, so
 * the same pair is refused a second time under one key.
 */
#include "core/events/EventRegisterHelper.h"
#include "core/log/ERunner.h"
#include "core/log/TimeDebugger.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LogTest = EngineTest;

TEST_F(LogTest, EachLevelLetsOneMoreKindThrough) {
  // Pairs a level with how many of the five calls below get through; Error lets in 3, the
  // exception and both errors.
  for (const auto& [level, lines] : {std::pair{LogLevel::None, 0u},
                                     {LogLevel::Exception, 1},
                                     {LogLevel::Error, 3},
                                     {LogLevel::Warning, 4},
                                     {LogLevel::Normal, 5}}) {
    ClearLog();
    Log::SetLevel(level);
    Log::e(std::runtime_error("exception"));
    Log::e("error {0}", 1);
    Log::e(2);
    Log::w("warning");
    Log::i("information");
    EXPECT_EQ(LogLines().size(), lines) << EnumName(level);
  }
  TakeExceptions();
}

TEST_F(LogTest, StrayBracesAreWrittenAsTheyStand) {
  Log::i(R"({"a":{"b":1}})");
  Log::w("level{7.json");
  // What is put in is not searched for braces again: the second argument stays "{0}".
  Log::e("{0} said {1}", "{server}", "{0}");
  EXPECT_THAT(LogLines(), ElementsAre(R"({"a":{"b":1}})", "level{7.json", "{server} said {0}"));
}

TEST_F(LogTest, AGuardedCallLogsItsFailureOrHandsItBack) {
  const auto check = [](int number) {
    if (number < 0) throw std::runtime_error("negative");
  };
  EXPECT_TRUE(ERunner::Run(check, 1));
  EXPECT_FALSE(ERunner::Run(Action()));
  EXPECT_FALSE(ERunner::Run(check, -1));
  EXPECT_EQ(TakeExceptions().size(), 1u);

  std::exception_ptr failure;
  EXPECT_FALSE(ERunner::Run(failure, check, -1));
  EXPECT_TRUE(failure);
  EXPECT_TRUE(ERunner::Run(failure, check, 1));
  EXPECT_FALSE(failure);
}

TEST_F(LogTest, StopwatchesNestAndShortOnesAreLeftOut) {
  TimeDebugger watches("Load");
  for (const char* name : {"A", "B"}) {
    watches.Begin(name);
    Clock::Advance(0.25);
  }
  watches.Begin("Instant");
  // Three were begun, and the fourth End() changes nothing. A ran through both quarter seconds,
  // 500 ms, and B inside it only through the second, 250 ms or 2,500,000 ticks; Instant took no
  // time and is left out.
  for (int i = 0; i < 4; ++i) watches.End();
  watches.Dump(0);
  EXPECT_THAT(LogLines(), ElementsAre("Begin Dump Time Debugger :Load\n\n#      B: [PassTime:250, PassTicks:2500000]\n"
                                      "#      A: [PassTime:500, PassTicks:5000000]\n\nEnd Dump Time Debugger :Load"));
}

struct Listener : Object {
  void Hear(int key, const Args& args) { heard.push_back(Format("{0}:{1}", key, ArgAt(args, 0))); }
  OnEvent Ear() { return {this, &Listener::Hear}; }
  std::vector<std::string> heard;
};

using EventTest = EngineTest;

TEST_F(EventTest, AListenerIsRegisteredOnceAndHearsTheArguments) {
  EventSystem& bus = EventSystem::S();
  Listener listener;
  EXPECT_FALSE(bus.Send(EngineEventID::OnRewardAdsSuccess));
  EXPECT_TRUE(bus.Register(1000028, listener.Ear()));
  EXPECT_FALSE(bus.Register(EngineEventID::OnRewardAdsSuccess, listener.Ear()));
  EXPECT_THAT(LogLines(), ElementsAre("Already Register Same Event:OnRewardAdsSuccess"));

  bus.Send(EngineEventID::OnRewardAdsSuccess, {true});
  bus.UnRegister(EngineEventID::OnRewardAdsSuccess, listener.Ear());
  // True although the last listener has gone, whereas the key gave false before its first
  // registration: the answer does not tell whether anyone heard.
  EXPECT_TRUE(bus.Send(EngineEventID::OnRewardAdsSuccess));
  EXPECT_THAT(listener.heard, ElementsAre("1000028:True"));
}

TEST_F(EventTest, ABusThatIsRecycledInsideASendCallsNobodyElse) {
  const auto bus = ObjectPool<EventSystem>::S().Allocate();
  Listener later;
  bus->Register(1, {kNoOwner, [&] { ObjectPool<EventSystem>::S().Recycle(bus); }});
  bus->Register(1, later.Ear());
  bus->Send(1);
  EXPECT_THAT(later.heard, IsEmpty());
  EXPECT_FALSE(bus->Send(1));
}

TEST_F(EventTest, AHelperRemovesOnlyWhatItRegistered) {
  EventSystem bus;
  Listener listener;
  bus.Register(1, listener.Ear());
  EventRegisterHelper helper(&bus);
  // Key 1 is refused, as the listener is on it already, so Reset() takes away only key 2. A send
  // without arguments is heard as "1:".
  for (const int key : {1, 2}) helper.Register(key, listener.Ear());
  helper.Reset();
  for (const int key : {1, 2}) bus.Send(key);
  EXPECT_THAT(listener.heard, ElementsAre("1:"));
}

}  // namespace
}  // namespace Tovane
