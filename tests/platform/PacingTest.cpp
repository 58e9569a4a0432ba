// What the frames to come are wanted for, which is how long a window may sleep.
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

constexpr double kFrame = Clock::kFrameSeconds;

// The hook runs whether or not `moving` is set, so the pair of cases shows that frames are asked
// for by what a hook changes, not by its presence.
class Mover : public Behaviour {
 public:
  void OnFrame() override {
    if (moving) GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(1, 0, 0));
  }
  bool moving = false;
};

// Changes the colour and never the position, so that a fade counts as visible work too.
class Fader : public Behaviour {
 public:
  void OnFrame() override {
    auto& renderer = GetNode().Require<SpriteRenderer>();
    renderer.SetAlpha(renderer.GetColor().a * 0.9f);
  }
};

// The wait sits one routine deeper than the one that was started, so it has to be found through
// the outer co_await.
class Waiter : public Behaviour {
 public:
  Routine Nap(float seconds) { co_await Inner(seconds); }

 private:
  Routine Inner(float seconds) { co_await WaitGameSeconds(seconds); }
};

class PacingTest : public EngineTest {
 protected:
  // No value means that nothing at hand needs another frame.
  std::optional<double> Next() const { return Scene::Current().NextFrameIn(kFrame); }
};

TEST_F(PacingTest, EachKindOfWorkAsksForTheFramesItNeeds) {
  struct Case {
    const char* what;
    std::function<void(Node&)> start;
    std::optional<double> next;
  };
  // Two frames run after each start, so waits are shorter by 2 * kFrame. At half speed, 2 game
  // seconds take 4 real ones. An endless tween settles for every second frame, and with game time
  // stopped it needs none.
  const std::vector<Case> cases{
      {"nothing", [](Node&) {}, std::nullopt},
      {"a tween", [](Node& node) { Tweens::MoveLocalX(node, 5, 1); }, kFrame},
      {"a tween for ever", [](Node& node) { Tweens::MoveLocalX(node, 5, 1).Forever(); }, 2 * kFrame},
      {"a delayed tween", [](Node& node) { Tweens::MoveLocalX(node, 5, 1).SetDelay(0.5f); }, 0.5 - 2 * kFrame},
      {"a frame hook at work", [](Node& node) { node.Add<Mover>().moving = true; }, kFrame},
      {"a frame hook at rest", [](Node& node) { node.Add<Mover>(); }, std::nullopt},
      {"a frame hook that fades a sprite",
       [](Node& node) {
         node.Add<SpriteRenderer>();
         node.Add<Fader>();
       },
       kFrame},
      {"a routine's wait, at half speed",
       [](Node& node) {
         Clock::SetTimeScale(0.5f);
         Waiter& waiter = node.Add<Waiter>();
         waiter.StartRoutine(waiter.Nap(2));
       },
       4 - 2 * kFrame},
      {"a tween with game time stopped",
       [](Node& node) {
         Clock::SetTimeScale(0);
         Tweens::MoveLocalX(node, 5, 1).Forever();
       },
       std::nullopt},
  };
  for (const Case& each : cases) {
    // Some cases change the time scale, which would otherwise carry over into the next.
    Clock::SetTimeScale(1);
    Node& node = Node::Create(each.what);
    Step(2);
    each.start(node);
    Step(2);
    const std::optional<double> next = Next();
    ASSERT_EQ(next.has_value(), each.next.has_value()) << each.what;
    if (next) {
      EXPECT_NEAR(*next, *each.next, 1e-3) << each.what;
    }
    node.Destroy();
    Step();
  }
}

TEST_F(PacingTest, TimeSleptThroughIsNoStall) {
  const double before = Clock::GameTime();
  // Of the 5 seconds 4.9 were slept, so all of them count as game time. Without that second
  // argument the same gap is a stall and adds just a third of a second.
  Clock::Advance(5, 4.9);
  EXPECT_NEAR(Clock::GameTime() - before, 5, 1e-9);
  Clock::Advance(5);
  EXPECT_NEAR(Clock::GameTime() - before, 5 + 1.0 / 3, 1e-9);
}

}  // namespace
}  // namespace Tovane
