/*
 * Reads instruments from lines of text and synthesises notes on them. Play works out the pitch
 * curve once, lets each component add its partial or noise band along that curve, and shapes the
 * sum with the attack and release. The ranges enforced while parsing keep zero out of the
 * divisors, so an Instrument filled in by hand has to respect them.
 */
#include "tools/synth/Instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Brindlecote::Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
constexpr double kHighestHertz = 0.45 * kSampleRate;  // Anything above would fold back as a wrong note.
constexpr double kShortestRamp = 0.001;
constexpr double kLongestTime = 10;
constexpr double kWidestBend = 48;

// White noise through a state-variable band-pass filter, whose centre may move from sample to sample.
class NoiseBand {
 public:
  // Takes one step of the filter, with m_Band and m_Low as its memory. `hertz` has to lie above 0
  // and below half the sample rate, where the tangent shoots up; AddComponent skips what is over
  // kHighestHertz.
  double Next(double hertz) {
    const double white = 2.0 * m_Random() / std::minstd_rand::max() - 1;
    const double tuning = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double band = (m_Band + tuning * (white - m_Low)) / (1 + tuning * (tuning + kDamping));
    m_Low += 2 * tuning * band;
    m_Band = 2 * band - m_Band;
    return band * std::sqrt(kDamping / tuning);  // A low band is narrow, and would be faint without this.
  }

 private:
  static constexpr double kDamping = 0.5;

  // Seeded alike in each NoiseBand, so a note sounds the same whenever it is rendered.
  std::minstd_rand m_Random;
  double m_Band = 0;
  double m_Low = 0;
};

// Rises smoothly from 0 to 1 as `progress` does.
double Ramp(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double HertzAt(const Instrument& instrument, const Note& note, double time) {
  // Past the note's length the slide holds at endPitch, so the release stays there. A bend of 12
  // semitones has shrunk to 12/e, about 4.4, after bendSeconds. Pitch 69 gives 440 Hz and 81, an
  // octave up, 880.
  const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.seconds, 1.0)) +
                       instrument.bendSemitones * std::exp(-time / instrument.bendSeconds) +
                       instrument.vibratoSemitones * std::sin(kTurn * instrument.vibratoHertz * time);
  return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12);
}

void AddComponent(const Instrument::Component& component, const std::vector<double>& noteHertz, Samples& samples) {
  // Applied decay * kSampleRate times, this factor comes to 1/e.
  const double fade = component.decay > 0 ? std::exp(-1 / (component.decay * kSampleRate)) : 1;
  double level = component.level;
  double phase = 0;
  NoiseBand noise;
  for (size_t i = 0; i < samples.size(); ++i, level *= fade) {
    const double hertz = noteHertz[i] * component.ratio;
    // The level goes on falling through skipped samples, so a slide that comes back under the
    // limit does not return too loud.
    if (hertz > kHighestHertz) continue;
    // Summed step by step because the frequency changes; multiplying it by the time instead would
    // put a sliding note off pitch.
    phase += kTurn * hertz / kSampleRate;
    samples[i] += static_cast<float>(level * (component.isNoise ? noise.Next(hertz) : std::sin(phase)));
  }
}

void ParseProperty(const Line& line, Instrument& instrument) {
  const std::string& keyword = line.Keyword();
  const auto argument = [&](size_t index, double least, double most) {
    return line.Number(line.words[index], least, most);
  };
  if (keyword == "partial" || keyword == "noise") {
    line.ExpectArguments(3);
    // `partial 2 0.5 0.3` sounds an octave up at half level. These lines add up, while a repeated
    // envelope, bend or vibrato replaces the earlier one.
    instrument.components.push_back({.isNoise = keyword == "noise",
                                     .ratio = argument(1, 0.1, 100),
                                     .level = argument(2, 0, 1),
                                     .decay = argument(3, 0, kLongestTime)});
  } else if (keyword == "envelope") {
    line.ExpectArguments(2);
    instrument.attack = argument(1, kShortestRamp, kLongestTime);
    instrument.release = argument(2, kShortestRamp, kLongestTime);
  } else if (keyword == "bend") {
    line.ExpectArguments(2);
    instrument.bendSemitones = argument(1, -kWidestBend, kWidestBend);
    instrument.bendSeconds = argument(2, kShortestRamp, kLongestTime);
  } else if (keyword == "vibrato") {
    line.ExpectArguments(2);
    instrument.vibratoHertz = argument(1, 0, 100);
    instrument.vibratoSemitones = argument(2, 0, kWidestBend);
  } else {
    line.Fail("unknown property '" + keyword + "'");
  }
}

}  // namespace

Samples Instrument::Play(const Note& note) const {
  const double seconds = note.seconds + release;
  Samples samples(SampleCount(seconds));
  const auto timeOf = [](size_t index) { return static_cast<double>(index) / kSampleRate; };

  std::vector<double> hertz(samples.size());
  for (size_t i = 0; i < hertz.size(); ++i) hertz[i] = HertzAt(*this, note, timeOf(i));
  for (const Component& component : components) AddComponent(component, hertz, samples);
  for (size_t i = 0; i < samples.size(); ++i) {
    // For a note of 1 second with a release of 0.05, the second ramp stays at 1 up to 1 second and
    // reaches 0 at 1.05. Multiplying lets the two overlap when the note is shorter than the
    // attack.
    samples[i] *= static_cast<float>(Ramp(timeOf(i) / attack) * Ramp((seconds - timeOf(i)) / release));
  }
  return samples;
}

Instruments ParseInstruments(const std::vector<Line>& lines) {
  Instruments instruments;
  // Points into the map, whose entries stay put as others are added.
  Instrument* current = nullptr;
  for (const Line& line : lines) {
    if (line.Keyword() == "instrument") {
      line.ExpectArguments(1);
      const auto [entry, isNew] = instruments.try_emplace(line.words[1]);
      if (!isNew) line.Fail("a second instrument named '" + line.words[1] + "'");
      current = &entry->second;
    } else if (current) {
      ParseProperty(line, *current);
    } else {
      line.Fail("expected 'instrument'");
    }
  }
  return instruments;
}

}  // namespace Brindlecote::Synth
