// Chance. Every generator's seed comes from Random::FreshSeed(), so one number repeats a whole run.
#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace Tovane {

// SplitMix64: the same numbers from the same seed with every compiler.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : m_State(seed) {}

  uint64_t Next();

  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  Vec2 InsideUnitCircle();

 private:
  uint64_t m_State;
};

// The engine's own generator.
namespace Random {

// Starts every generator of the run afresh. The seed is 0 until a backend or a test says otherwise.
void SeedRun(uint64_t seed);

// A seed for a generator of one's own.
uint64_t FreshSeed();

int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace Tovane
