/*
 * Plays synthetic touches through Headless and checks which gestures Gestures reports. The fixture
 * subscribes one handler to each kind up to LongTap, and that handler appends what it hears to the
 * shared m_Heard. The tests then count kinds, look at the two ends of the list, or take the latest
 * gesture of a kind.
 */
#include "platform/input/Gestures.h"

#include "platform/headless/Headless.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

class GesturesTest : public EngineTest {
 protected:
  GesturesTest() {
    for (int kind = 0; kind <= static_cast<int>(GestureKind::LongTap); ++kind) {
      Gestures::On(GestureKind{kind}).Add({kNoOwner, [this](const Gesture& gesture) { m_Heard.push_back(gesture); }});
    }
  }

  int Count(GestureKind kind) const { return static_cast<int>(std::ranges::count(m_Heard, kind, &Gesture::kind)); }

  // Searches from the back, so the latest gesture of the kind is found. One must have been heard,
  // and the reference lasts until m_Heard next changes.
  const Gesture& Last(GestureKind kind) const {
    return *std::ranges::find(m_Heard.rbegin(), m_Heard.rend(), kind, &Gesture::kind);
  }

  std::vector<Gesture> m_Heard;
};

TEST_F(GesturesTest, AQuickDragIsASwipeTheWayItMostlyWent) {
  Headless::Drag({100, 100}, {300, 160}, 10);
  EXPECT_EQ(m_Heard.front().kind, GestureKind::TouchStart);
  EXPECT_EQ(Count(GestureKind::TouchStart), 1);
  EXPECT_EQ(Count(GestureKind::TouchDown), 10);
  EXPECT_EQ(Count(GestureKind::Drag), 10);
  EXPECT_EQ(Count(GestureKind::TouchUp), 1);
  EXPECT_EQ(Count(GestureKind::LongTap), 0);
  ASSERT_EQ(Count(GestureKind::Swipe), 1);
  EXPECT_EQ(m_Heard.back().kind, GestureKind::Swipe);

  const Gesture& swipe = Last(GestureKind::Swipe);
  EXPECT_EQ(swipe.swipe, SwipeDirection::Right);
  EXPECT_EQ(swipe.startPosition, (Vec2{100, 100}));
  EXPECT_EQ(swipe.swipeVector, (Vec2{200, 60}));
  // 200 by 60 spread over 10 moves is 20 by 6 for each.
  EXPECT_EQ(Last(GestureKind::Drag).deltaPosition, (Vec2{20, 6}));
}

TEST_F(GesturesTest, AStillTouchEndsAsALongTapOnlyWhenHeldLongEnough) {
  for (auto [seconds, longTaps] : {std::pair{0.5, 0}, {1.1, 1}}) {
    m_Heard.clear();
    Headless::Press({50, 50});
    Headless::Wait(seconds);
    Headless::Release({52, 50});
    EXPECT_EQ(Count(GestureKind::LongTap), longTaps) << seconds;
    EXPECT_EQ(Count(GestureKind::Drag) + Count(GestureKind::Swipe), 0) << seconds;
    EXPECT_EQ(Count(GestureKind::TouchUp), 1) << seconds;
  }
}

TEST_F(GesturesTest, ASlowDragIsNoSwipe) {
  Headless::Drag({100, 100}, {100, 40}, 60);
  EXPECT_EQ(Count(GestureKind::Swipe), 0);
  // The y coordinate grows upwards, so going from 100 to 40 is Down. TouchUp carries the direction
  // even where no Swipe follows.
  EXPECT_EQ(Last(GestureKind::TouchUp).swipe, SwipeDirection::Down);
}

}  // namespace
}  // namespace Tovane
