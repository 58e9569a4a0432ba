#include "platform/render/pixels/Blending.h"

#include <gtest/gtest.h>

#include <random>

namespace Tovane {
namespace {

// Four pixels mixed at once, down their columns and then across, come out as each one alone between its four
// neighbours.
TEST(BlendingTest, FourMixedAtOnceAreEachAsBetweenItsNeighbours) {
  std::mt19937 random(5);
  const auto pixel = [&] { return static_cast<Pixel>(random()); };
  const auto pixels = [&] { return Four{pixel(), pixel(), pixel(), pixel()}; };
  const auto weights = [&] {
    std::uniform_int_distribution<Pixel> weight(0, 255);
    return Four{weight(random), weight(random), 0, 255};
  };
  for (int round = 0; round < 1000; ++round) {
    const Four topLeft = pixels(), topRight = pixels(), bottomLeft = pixels(), bottomRight = pixels();
    const Four right = weights(), down = weights();
    const Four mixed = MixFour(MixFour(topLeft, bottomLeft, down), MixFour(topRight, bottomRight, down), right);
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(mixed[k], Between(topLeft[k], topRight[k], bottomLeft[k], bottomRight[k], right[k], down[k]))
          << round << " " << k;
    }
  }
}

}  // namespace
}  // namespace Tovane
