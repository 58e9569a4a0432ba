// One sound as it is written down: tracks of notes, and how loud and how roomy the whole should be.
// docs/sound.md describes the text form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/Instrument.h"

namespace Brindlecote::Synth {

struct Track {
  struct Event {
    double start = 0;  // Seconds.
    Note note;
  };

  std::string place;  // Where it begins, for errors.
  Instrument instrument;
  double level = 1;
  std::vector<Event> events;
  double seconds = 0;
};

struct Score {
  std::string place;      // Where the loudness is set, for errors.
  double loudness = -20;  // Of the loudest tenth of a second, in decibels below full scale.
  double room = 0;        // How much reverberation is mixed in.
  bool loops = false;     // Music: shorter tracks repeat, and what rings on at the end is heard over the start.
  std::vector<Track> tracks;

  double Seconds() const;
};

Score ParseScore(std::string_view file, const std::string& text, const Instruments& instruments);

}  // namespace Brindlecote::Synth
