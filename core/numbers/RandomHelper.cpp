/*
 * Draws numbers from a seed held in one global slot. A draw without a seed steps that slot and
 * uses the new state, while a draw with a seed steps only its argument; both then share the same
 * mapping into the range.
 */
#include "core/numbers/RandomHelper.h"

#include "platform/base/Global.h"
#include "platform/base/Random.h"

namespace Tovane::RandomHelper {
namespace {

struct Sequence {
  int seed = static_cast<int>(Random::FreshSeed());
};

int Advance() {
  SetSeed(CalSeed(seed()));
  return seed();
}

// The shift copies the sign, so the mix is never negative.
int64_t WholeIn(int64_t min, int64_t max, int state) {
  if (max <= min) return min;
  // Unsigned subtraction holds even the widest 64-bit span, which would overflow as signed.
  const uint64_t count = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  return min + static_cast<int64_t>(static_cast<uint64_t>(state ^ (state >> 15)) % count);
}

float FloatIn(float min, float max, int state) {
  // The upper 16 bits run from 0 to 65535, so the fraction covers 0 to 1 with both ends included.
  const float fraction = static_cast<float>(static_cast<uint32_t>(state) >> 16) * precisionFactor;
  return max > min ? min + (max - min) * fraction : min;
}

}  // namespace

int seed() { return Global<Sequence>().seed; }
void SetSeed(int seed) { Global<Sequence>().seed = seed; }
// Unsigned arithmetic wraps where signed overflow would be undefined. Seed 0 gives 2531011, from
// which Range(0, 10, 0) mixes 2530958 and returns 8.
int CalSeed(int seed) { return static_cast<int>(static_cast<uint32_t>(seed) * 214013u + 2531011u); }

int Range(int min, int max) { return static_cast<int>(WholeIn(min, max, Advance())); }
int64_t Range(int64_t min, int64_t max) { return WholeIn(min, max, Advance()); }
float Range(float min, float max) { return FloatIn(min, max, Advance()); }
int Range(int min, int max, int newSeed) { return static_cast<int>(WholeIn(min, max, CalSeed(newSeed))); }
float Range(float min, float max, int newSeed) { return FloatIn(min, max, CalSeed(newSeed)); }

}  // namespace Tovane::RandomHelper
