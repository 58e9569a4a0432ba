/*
 * Feeds presses and drags into InputMgr through the headless platform and looks at what its
 * observers heard. An Observer writes down one entry for each notice, so its list shows both the
 * order and the number of calls.
 */
#include "core/input/InputMgr.h"

#include "platform/headless/Headless.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

class Observer : public IInputObserver {
 public:
  void On_TouchStart(const Gesture&) override { heard.push_back("start"); }
  void On_TouchDown(const Gesture&) override { heard.push_back("down"); }
  void On_TouchUp(const Gesture&) override { heard.push_back("up"); }
  void On_Drag(const Gesture&, bool fromUI) override { heard.push_back(fromUI ? "drag from UI" : "drag"); }

  std::vector<std::string> heard;
};

using InputMgrTest = EngineTest;

TEST_F(InputMgrTest, TouchStartsAndDownsReachEachObserverOnce) {
  InputMgr& input = InputMgr::ResetInstance();
  input.Init();
  Observer first, second, gone;
  input.AddTouchObserver(&first);
  input.AddTouchObserver(&first);
  input.AddTouchObserver(&second);
  input.AddTouchObserver(&gone);
  input.RemoveTouchObserver(&gone);

  Headless::Press({10, 10});
  Headless::Step();
  Headless::Release({10, 10});
  for (const Observer* observer : {&first, &second}) {
    EXPECT_THAT(observer->heard, testing::ElementsAre("start", "down"));
  }
  EXPECT_TRUE(gone.heard.empty());
}

TEST_F(InputMgrTest, ADragReachesObserversOnlyWhileEnabled) {
  InputMgr& input = InputMgr::ResetInstance();
  // Init() is not called in this test; the drag gesture is wired to the manager by hand.
  Gestures::On(GestureKind::Drag).Add({&input, &InputMgr::On_Drag});
  Observer observer;
  {
    Observer destroyed;
    // This observer goes out of scope while still added, so the drags below would reach a dead
    // object if its end did not take it off the list.
    input.AddTouchObserver(&destroyed);
  }
  input.AddTouchObserver(&observer);

  input.SetIsDragEnabled(false);
  Headless::Drag({10, 10}, {200, 10}, 4);
  EXPECT_TRUE(observer.heard.empty());

  input.SetIsDragEnabled(true);
  Headless::Drag({10, 10}, {200, 10}, 4);
  EXPECT_THAT(observer.heard, testing::Each("drag"));
  // Each() also holds for an empty list, so the count has to be checked too.
  EXPECT_EQ(observer.heard.size(), 4u);
}

}  // namespace
}  // namespace Tovane
