#include "tools/synth/Render.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "tools/synth/Room.h"

namespace Brindlecote::Synth {
namespace {

constexpr double kLoudnessWindowSeconds = 0.1;  // About the time over which the ear sums a short sound.
constexpr double kHighestPeakDecibels = -3;     // The rest is left for sounds that play together.
constexpr float kInaudible = 0.0005f;
constexpr double kFadeSeconds = 0.005;

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

void MixTrack(const Track& track, long repeats, Samples& mix) {
  std::map<Note, Samples> played;  // A tune has many notes but few different ones.
  for (const auto& [start, note] : track.events) {
    Samples& sound = played[note];
    if (sound.empty()) sound = track.instrument.Play(note);
    for (long repeat = 0; repeat < repeats; ++repeat) {
      const size_t offset = SampleCount(start + static_cast<double>(repeat) * track.seconds);
      mix.resize(std::max(mix.size(), offset + sound.size()));
      for (size_t i = 0; i < sound.size(); ++i) mix[offset + i] += static_cast<float>(track.level) * sound[i];
    }
  }
}

// Lays whatever rings on after `length` over the beginning, where it is heard when the loop comes round.
void WrapAround(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// The root mean square of the loudest window.
double Loudness(const Samples& samples) {
  const size_t window = SampleCount(kLoudnessWindowSeconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

void SetLoudness(Samples& samples, const Score& score) {
  const double loudness = Loudness(samples);
  if (loudness == 0) throw SourceError(score.place, "the score is silent");
  const auto gain = static_cast<float>(std::pow(10, score.loudness / 20) / loudness);
  float peak = 0;
  for (float& sample : samples) {
    sample *= gain;
    peak = std::max(peak, std::abs(sample));
  }
  if (const double excess = Decibels(peak) - kHighestPeakDecibels; excess > 0) {
    throw SourceError(score.place, fmt::format("too loud by {:.1f} dB", excess));
  }
}

void TrimTail(Samples& samples) {
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  const size_t fade = std::min(samples.size(), SampleCount(kFadeSeconds));
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples Render(const Score& score) {
  Samples mix;
  for (const Track& track : score.tracks) {
    MixTrack(track, score.loops ? std::lround(score.Seconds() / track.seconds) : 1, mix);
  }
  if (score.room > 0) AddRoom(mix, score.room);
  if (score.loops) WrapAround(mix, SampleCount(score.Seconds()));
  SetLoudness(mix, score);
  if (!score.loops) TrimTail(mix);
  return mix;
}

}  // namespace Brindlecote::Synth
