// An instrument is a sum of sine partials and bands of noise, each dying away at its own rate, under one envelope.
// docs/sound.md describes the text form.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "tools/synth/Samples.h"
#include "tools/synth/Source.h"

namespace Brindlecote::Synth {

// Pitches are in semitones, with middle C at 60.
struct Note {
  double pitch = 0;
  double endPitch = 0;  // The note slides here over its length.
  double seconds = 0;

  auto operator<=>(const Note&) const = default;
};

struct Instrument {
  struct Component {
    bool isNoise = false;
    double ratio = 1;  // Its frequency, or the centre of its band, over the note's.
    double level = 1;
    double decay = 0;  // Seconds in which it falls to 1/e; 0 holds it.
  };

  std::vector<Component> components;
  double attack = 0.003;
  double release = 0.05;
  double bendSemitones = 0;  // A note starts this far off its pitch and settles on it.
  double bendSeconds = 1;
  double vibratoHertz = 0;
  double vibratoSemitones = 0;

  // The note and its release. It begins and ends in silence, so it cannot click.
  Samples Play(const Note& note) const;
};

using Instruments = std::map<std::string, Instrument>;

Instruments ParseInstruments(const std::vector<Line>& lines);

}  // namespace Brindlecote::Synth
