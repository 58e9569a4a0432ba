/*
 * Checks the nearest-match search, its weighted squared distance and the separate scoring by
 * ratio. Points go in through AddSourceData; Query then scores them against a target, returns the
 * nearest and leaves the engine sorted, so GetData afterwards reads the ranking by index. A
 * smaller score is nearer, and a score that is not a number ranks last. The expected values are
 * small enough to work out by hand.
 */
#include "core/kits/vectors/VectorEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Tovane {
namespace {

// A fixed three-dimensional point with a name, as a caller of the engine would make one.
class NamedPoint : public VectorData {
 public:
  NamedPoint(std::string name, float x, float y, float z) : name(std::move(name)) {
    (*this)[0] = x, (*this)[1] = y, (*this)[2] = z;
  }
  int vectorDimension() const override { return 3; }
  std::string name;
};

std::shared_ptr<VectorData> Point(std::string name, float x, float y, float z) {
  return std::make_shared<NamedPoint>(std::move(name), x, y, z);
}

std::string Order(const VectorEngine& engine) {
  std::string names;
  // The cast is unchecked, so this may be used only on engines filled with NamedPoint.
  for (int i = 0; i < engine.Count(); ++i) names += static_cast<NamedPoint&>(*engine.GetData(i)).name + " ";
  return names;
}

TEST(VectorEngineTest, SortsTheCandidatesNearestFirstAndKeepsThatOrder) {
  VectorEngine engine(3, {1, 1, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Added first, so that its last place must come from the sorting and not from the order of
  // adding.
  engine.AddSourceData(Point("nan", nan, 0, 0));
  engine.AddSourceData(Point("x", 1, 0, 0));
  engine.AddSourceData(Point("y", 0, 1, 0));
  engine.AddSourceData(Point("xy", 1, 1, 0));
  NamedPoint target("target", 1, 0.2f, 0);

  EXPECT_EQ(static_cast<NamedPoint&>(*engine.Query(target)).name, "x");
  // Against (1, 0.2, 0) the scores are 0.04 for x, 0.8² = 0.64 for xy and 1 + 0.64 = 1.64 for y.
  EXPECT_EQ(Order(engine), "x xy y nan ");
  EXPECT_FLOAT_EQ(engine.GetData(1)->vectorScore(), 0.64f);
  EXPECT_TRUE(std::isnan(engine.GetData(3)->vectorScore()));
  EXPECT_EQ(engine.GetData(-1), nullptr);
  EXPECT_EQ(engine.GetData(4), nullptr);
}

TEST(VectorEngineTest, AnAxisOfWeightZeroDecidesNothing) {
  VectorEngine engine(3, {1, 0, 1});
  NamedPoint a("a", 0, 5, 0), b("b", 0, -7, 0), target("t", 0, 0, 0);
  EXPECT_EQ(engine.SqrMagnitude(target, a), engine.SqrMagnitude(target, b));
  // Both points were only measured, not added, so there is nothing to find and the answer is null.
  EXPECT_EQ(engine.Query(target), nullptr);
}

TEST(VectorEngineTest, MissingCoordinatesAndWeightsCountZero) {
  VectorEngine engine(3, {2});  // Only the first axis has a weight.
  VectorData flat;              // Two coordinates where the target has three.
  flat[0] = 1, flat[1] = 4;
  NamedPoint target("t", 3, 0, 9);
  // 2 · (3 - 1)² = 8. The second and third axes differ by 4 and 9 but have no weight.
  EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, flat), 8);
  EXPECT_EQ(VectorEngine(2).SqrMagnitude(target, flat), 4 + 16 + 0);  // Unit weights; the third axis has none.
}

TEST(VectorEngineTest, SubclassesChooseTheDimensionAndAdjustTheScore) {
  struct Halved : VectorData {
    int vectorDimension() const override { return 4; }
    float AdjustValue(float value) override { return value / 2; }
  } halved;
  // Four can only come from asking the override after construction: a base constructor would still
  // see the base's own dimension.
  EXPECT_EQ(halved.vectorRawData().size(), 4u);
  halved.vectorScore(9);
  // The setter passes the score through AdjustValue: 9 / 2 = 4.5.
  EXPECT_EQ(halved.vectorScore(), 4.5f);
}

TEST(VectorEngineTest, RatioScoresFollowTheirBands) {
  for (auto [target, source, single] : {std::tuple{0.5f, 1.0f, 0.0f},
                                        {0.9f, 1.0f, 90.0f},
                                        {1.1f, 1.0f, 200.0f},
                                        {1.5f, 1.0f, 0.0f},
                                        {4.0f, 1.0f, 100.0f}}) {
    EXPECT_NEAR(VectorEngine::CalculateSingleAxis(target, source), single, 1e-3) << target;
  }
  VectorEngine engine(2);
  VectorData target, source;
  target[0] = 0.5f, target[1] = 3;  // The first axis is skipped; the second is at ratio 3.
  source[0] = 1, source[1] = 1;
  // The skipped axis, at ratio 0.5, adds nothing. The other gives 125 + 4, so 129 in all.
  EXPECT_NEAR(engine.SqrMagnitude2(target, source), (-50 * 1.5f + 200) + 4, 1e-4);
}

}  // namespace
}  // namespace Tovane
