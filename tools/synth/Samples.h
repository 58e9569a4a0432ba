// Sound as the synthesiser works on it: one channel, full scale at ±1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Brindlecote::Synth {

inline constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

}  // namespace Brindlecote::Synth
