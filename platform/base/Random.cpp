/*
 * Adds a constant to a 64-bit state and mixes the sum into each number. The free functions share a
 * global pair of generators that SeedRun replaces: one hands out seeds and the other makes the
 * engine's draws, so taking a seed never shifts the engine's sequence.
 */
#include "platform/base/Random.h"

#include "platform/base/Global.h"

namespace Tovane {

uint64_t RandomGenerator::Next() {
  uint64_t bits = m_State += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the distance from INT_MIN to INT_MAX overflows an int.
  const uint64_t count = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
  return Lerp(min, max, static_cast<float>(Next() >> 40) * 0x1p-24f);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // Area grows with the square of the radius, so the root spreads points evenly: a quarter of them
  // fall within 0.5.
  const float radius = std::sqrt(Range(0.0f, 1.0f));
  return UnitVector(Range(0.0f, 360.0f)) * radius;
}

namespace Random {
namespace {

struct Generators {
  explicit Generators(uint64_t seed = 0) : seeds(seed), engine(seeds.Next()) {}
  // The order matters: engine is seeded by a draw from seeds.
  RandomGenerator seeds, engine;
};

}  // namespace

void SeedRun(uint64_t seed) { Global<Generators>() = Generators(seed); }
uint64_t FreshSeed() { return Global<Generators>().seeds.Next(); }
int Range(int min, int max) { return Global<Generators>().engine.Range(min, max); }
float Range(float min, float max) { return Global<Generators>().engine.Range(min, max); }
Vec2 InsideUnitCircle() { return Global<Generators>().engine.InsideUnitCircle(); }

}  // namespace Random
}  // namespace Tovane
