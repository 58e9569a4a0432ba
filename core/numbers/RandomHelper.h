// The one seeded generator that the framework and the game share: a 32-bit linear congruential sequence. Main thread
// only.
#pragma once

#include <cstdint>

namespace Tovane::RandomHelper {

inline constexpr float precisionFactor = 1.0f / 65535;

int seed();
void SetSeed(int seed);
int CalSeed(int seed);

// Each advances the sequence, and gives min for an empty range. Whole numbers stay below max; a float may reach it.
int Range(int min, int max);
int64_t Range(int64_t min, int64_t max);
float Range(float min, float max);

// The draw that follows `newSeed`. The shared sequence does not move.
int Range(int min, int max, int newSeed);
float Range(float min, float max, int newSeed);

}  // namespace Tovane::RandomHelper
