#include "tools/synth/Room.h"

#include <array>

namespace Brindlecote::Synth {
namespace {

constexpr double kRingSeconds = 1.4;  // Until it has fallen by 60 dB.
constexpr float kDullness = 0.4f;     // Each echo loses some treble.
constexpr float kDiffusion = 0.6f;

// In samples. They are primes, so that their echoes seldom coincide.
constexpr std::array<size_t, 6> kEchoDelays = {887, 1013, 1151, 1283, 1429, 1583};
constexpr std::array<size_t, 3> kDiffuserDelays = {127, 211, 353};

// A comb filter: adds ever fainter repeats of `dry` to `wet`.
void AddEchoes(const Samples& dry, size_t delay, Samples& wet) {
  const auto feedback = static_cast<float>(std::pow(1e-3, static_cast<double>(delay) / SampleCount(kRingSeconds)));
  Samples line(delay);
  float dulled = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    dulled = std::lerp(slot, dulled, kDullness);
    wet[i] += dulled / kEchoDelays.size();
    slot = dry[i] + feedback * dulled;
  }
}

// An all-pass filter: smears separate echoes into a wash.
void Diffuse(Samples& samples, size_t delay) {
  Samples line(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    float& slot = line[i % delay];
    const float delayed = slot;
    slot = samples[i] + kDiffusion * delayed;
    samples[i] = delayed - kDiffusion * slot;
  }
}

}  // namespace

void AddRoom(Samples& samples, double amount) {
  samples.resize(samples.size() + SampleCount(kRingSeconds));
  Samples wet(samples.size());
  for (const size_t delay : kEchoDelays) AddEchoes(samples, delay, wet);
  for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(amount) * wet[i];
}

}  // namespace Brindlecote::Synth
