/*
 * Sets curve points, direction sectors, whole-number vectors and a position trigger against fixed
 * expected values. The trigger tests use a Runner, which gives the trigger its position and
 * answers each passing with the distance to the next threshold, so its step field decides how the
 * trigger goes on.
 */
#include "core/helpers/geometry/BezierUtils.h"
#include "core/helpers/geometry/IntVectors.h"
#include "core/helpers/geometry/MathHelper.h"
#include "core/helpers/geometry/PositionTrigger.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using GeometryTest = EngineTest;

TEST_F(GeometryTest, CurvePointsLeaveOutTheStartAndEndOnTheLastControlPoint) {
  const Vec2 p0{0, 0}, p1{2, 4}, p2{4, 0};
  // The points lie at t = 1/4, 2/4, 3/4 and 1. At 1/4, x = 2×0.75×0.25×2 + 0.0625×4 = 1 and y =
  // 2×0.75×0.25×4 = 1.5.
  EXPECT_THAT(BezierUtils::Get2OrderPoints(p0, p1, p2, 4),
              ElementsAre(Vec2{1, 1.5f}, Vec2{2, 2}, Vec2{3, 1.5f}, Vec2{4, 0}));

  std::vector<Vec3> cubic(2);
  BezierUtils::Get3OrderPoints(Vec3{0, 0}, Vec3{0, 3}, Vec3{3, 3}, Vec3{3, 0}, std::span<Vec3>(cubic));
  EXPECT_EQ(cubic[0], (Vec3{1.5f, 2.25f, 0}));
  EXPECT_EQ(cubic[1], (Vec3{3, 0, 0}));
  EXPECT_TRUE(BezierUtils::Get2OrderPoints(p0, p1, p2, 0).empty());
}

TEST_F(GeometryTest, AnglesFallIntoTheUnevenSectorsOfTheAnimations) {
  using enum eMovingDir;
  // At the borders, 30 is still kRight and -135 still kDown_Left, while half a degree further
  // falls into the next sector.
  for (auto [angle, direction] : {std::pair{-45.0f, kRight},
                                  {30.0f, kRight},
                                  {30.5f, kUp_Right},
                                  {90.0f, kUp_Right},
                                  {120.0f, kUp_Left},
                                  {150.5f, kLeft},
                                  {180.0f, kLeft},
                                  {-60.0f, kDown_Right},
                                  {-90.0f, kDown_Right},
                                  {-135.0f, kDown_Left},
                                  {-135.5f, kLeft}}) {
    EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
  }
  EXPECT_FLOAT_EQ(MathHelper::AngleFrom2Position({1, 1}, {1, 3}), 90);
  EXPECT_FLOAT_EQ(MathHelper::AngleOfVector({-1, -1}), -135);
}

TEST_F(GeometryTest, IntVectorsReadZeroOutsideAndDivideTowardZero) {
  Vector2Int flat{3, -7};
  EXPECT_EQ(flat[2], 0);
  // Writing outside the two parts is dropped, as reading there gives 0.
  flat.SetAt(2, 9);
  EXPECT_EQ(flat, (Vector2Int{3, -7}));
  EXPECT_EQ(flat / 2, (Vector2Int{1, -3}));
  EXPECT_EQ(flat / 0, Vector2Int::zero);
  EXPECT_EQ(2 * flat - flat, flat);
  EXPECT_EQ(-(Vector3Int{1, 2, 3}) * 2, (Vector3Int{-2, -4, -6}));
  EXPECT_EQ((Vector3Int{1, 2, 3})[2], 3);
  EXPECT_EQ((Vector3Int{1, 2, 3})[-1], 0);
}

class Runner : public Object {
 public:
  Vec3 Position() const { return position; }
  float OnPassed() {
    // Noted before the step is returned, so this is the threshold just passed, not the next one.
    passedAt.push_back(trigger.TriggerPosition().y);
    return step;
  }

  Vec3 position;
  float step = 1;
  std::vector<float> passedAt;
  PositionTrigger trigger;
};

TEST_F(GeometryTest, ATargetThatJumpsOverThresholdsFiresOnceForEach) {
  Runner runner;
  runner.trigger.Init({0, 1, 0}, {&runner, &Runner::Position}, {&runner, &Runner::OnPassed},
                      PositionTrigger::DirMode::Y);
  runner.trigger.Update();
  EXPECT_TRUE(runner.passedAt.empty());

  // Reaching 3 exactly counts as passing it: thresholds 1, 2 and 3 fire within one Update(), which
  // leaves 4.
  runner.position = {0, 3, 0};
  runner.trigger.Update();
  EXPECT_THAT(runner.passedAt, ElementsAre(1, 2, 3));
  EXPECT_EQ(runner.trigger.TriggerPosition().y, 4);
}

TEST_F(GeometryTest, ADistanceThatDoesNotMoveTheThresholdOnEndsTheFrameWithAnError) {
  // 1e-30 is above zero, but 50 + 1e-30 is 50 again as a float. The target at 100 would stay past
  // such a threshold for good, so the trigger has to give up after one call.
  for (float step : {0.0f, -2.0f, std::nanf(""), 1e-30f}) {
    Runner runner;
    runner.step = step;
    runner.position = {100, 0, 0};
    runner.trigger.Init({50, 0, 0}, {&runner, &Runner::Position}, {&runner, &Runner::OnPassed},
                        PositionTrigger::DirMode::X);
    runner.trigger.Update();
    EXPECT_EQ(runner.passedAt.size(), 1u) << step;
    EXPECT_EQ(runner.trigger.TriggerPosition().x, 50) << step;
    EXPECT_TRUE(Logged("does not move the threshold on")) << step;
    ClearLog();
  }
}

}  // namespace
}  // namespace Tovane
