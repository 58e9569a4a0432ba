/*
 * Turns the text of a score into a Score, stopping with a SourceError at the first fault.
 * ParseScore feeds the lines in order to one parser, which takes them as settings until the first
 * "track" line and as steps of the latest track from then on. The step length and the beats
 * counted in the bar carry over from line to line, so a bar may span several lines. Finish makes
 * the checks that need all the tracks and then moves the score out, so a parser serves for one
 * score.
 */
#include "tools/synth/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace Brindlecote::Synth {
namespace {

constexpr double kBeatsInBar = 4;
constexpr double kTolerance = 1e-6;

// "C4" is middle C; "F#5" and "Bb3" are raised and lowered.
double ParsePitch(const Line& line, std::string_view name) {
  // A letter's index is its number of semitones above C, with dots for the black keys: C is 0, E
  // is 4, F is 5 and B is 11.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  // A name shorter than two characters becomes "?", which is no accidental, so the check below
  // fails before it looks at the front or back of an empty name.
  const std::string_view accidental = name.size() >= 2 ? name.substr(1, name.size() - 2) : "?";
  const bool valid = (accidental.empty() || accidental == "#" || accidental == "b") && name.front() >= 'A' &&
                     name.front() <= 'G' && name.back() >= '0' && name.back() <= '8';
  if (!valid) line.Fail(fmt::format("'{}' is not a note", name));
  const int step = static_cast<int>(kOctave.find(name.front())) + (accidental == "#") - (accidental == "b");
  // Twelve semitones to the octave, with C4 at 60. "F#5" has step 5 + 1 and gives 12 * 6 + 6 = 78.
  return 12 * (name.back() - '0' + 1) + step;
}

class ScoreParser {
 public:
  ScoreParser(std::string_view file, const Instruments& instruments)
      : m_Instruments(instruments), m_Score{.place = fmt::format("{}:1", file)} {}

  void Read(const Line& line) {
    if (line.Keyword() == "track") {
      BeginTrack(line);
    } else if (m_Score.tracks.empty()) {
      ReadSetting(line);
    } else {
      for (const std::string& word : line.words) word == "|" ? EndBar(line) : ReadStep(line, word);
    }
  }

  Score Finish() {
    if (m_Score.tracks.empty()) throw SourceError(m_Score.place, "no track");
    for (const Track& track : m_Score.tracks) {
      if (track.events.empty()) throw SourceError(track.place, "the track has no notes");
      // The remainder is taken to the nearest multiple, so a rounding error on either side stays
      // close to zero. In a loop of 8 seconds a track of 2 passes, while one of 3 leaves -1 and is
      // refused. A track with events is longer than zero, because every step has a length.
      if (m_Score.loops && std::abs(std::remainder(m_Score.Seconds(), track.seconds)) > kTolerance) {
        throw SourceError(track.place, "the track does not repeat a whole number of times in the loop");
      }
    }
    return std::move(m_Score);
  }

 private:
  void ReadSetting(const Line& line) {
    const std::string& keyword = line.Keyword();
    const auto value = [&](double least, double most) {
      line.ExpectArguments(1);
      return line.Number(line.words[1], least, most);
    };
    if (keyword == "tempo") {
      // Beats become seconds as the steps are read. Settings end at the first track, so one tempo
      // holds for the whole score: 120 gives 0.5 seconds a beat.
      m_SecondsInBeat = 60 / value(20, 6000);
    } else if (keyword == "loudness") {
      m_Score.loudness = value(-60, 0);
      m_Score.place = line.place;
    } else if (keyword == "room") {
      m_Score.room = value(0, 1);
    } else if (keyword == "loop") {
      line.ExpectArguments(0);
      m_Score.loops = true;
    } else {
      line.Fail("unknown setting '" + keyword + "'");
    }
  }

  void BeginTrack(const Line& line) {
    line.ExpectArguments(2);
    const auto entry = m_Instruments.find(line.words[1]);
    if (entry == m_Instruments.end()) line.Fail("unknown instrument '" + line.words[1] + "'");
    m_Score.tracks.push_back(
        {.place = line.place, .instrument = entry->second, .level = line.Number(line.words[2], 0.001, 1)});
    // A track inherits neither the step length nor the open bar of the one before it.
    m_StepBeats = 1;
    m_BarBeats = 0;
  }

  // A rest ("r"), a note, a slide ("C4>G4") or a chord ("C4+E4"), with ":beats" when its length differs from the last.
  void ReadStep(const Line& line, std::string_view word) {
    if (const size_t colon = word.find(':'); colon != word.npos) {
      // The length stays for the steps that follow. In "C4:2 E4 G4:0.5" the first two last two
      // beats each, and a rest can set it too.
      m_StepBeats = line.Number(word.substr(colon + 1), 0.01, 256);
      word = word.substr(0, colon);
    }
    Track& track = m_Score.tracks.back();
    const double seconds = m_StepBeats * m_SecondsInBeat;
    if (word.empty()) line.Fail("a length without a note");
    if (word != "r") {
      for (const auto letters : std::views::split(word, '+')) {
        // The notes of a chord share one start, since the track's time moves on only after the
        // loop.
        track.events.push_back({track.seconds, ParseNote(line, {letters.begin(), letters.end()}, seconds)});
      }
    }
    track.seconds += seconds;
    m_BarBeats += m_StepBeats;
  }

  static Note ParseNote(const Line& line, std::string_view text, double seconds) {
    // Without an arrow this is npos, so the first substr takes the whole text and the note ends on
    // the pitch it began with.
    const size_t arrow = text.find('>');
    const double pitch = ParsePitch(line, text.substr(0, arrow));
    return {pitch, arrow == text.npos ? pitch : ParsePitch(line, text.substr(arrow + 1)), seconds};
  }

  // Bar lines make no sound. They catch a miscounted length, which would put the rest of the track out of step.
  void EndBar(const Line& line) {
    // Any whole number of bars passes, even none, so a line may open with "|". A bar of 3.5 beats
    // leaves -0.5 and fails. The tolerance absorbs the rounding of lengths such as 0.1.
    if (std::abs(std::remainder(m_BarBeats, kBeatsInBar)) > kTolerance) {
      line.Fail(fmt::format("a bar of {} beats", m_BarBeats));
    }
    m_BarBeats = 0;
  }

  const Instruments& m_Instruments;
  Score m_Score;
  double m_SecondsInBeat = 1;
  double m_StepBeats = 1;
  double m_BarBeats = 0;
};

}  // namespace

// The longest track sets the length. There must be at least one track, which Finish checks before
// it calls this.
double Score::Seconds() const { return std::ranges::max(tracks | std::views::transform(&Track::seconds)); }

Score ParseScore(std::string_view file, const std::string& text, const Instruments& instruments) {
  ScoreParser parser(file, instruments);
  for (const Line& line : SplitLines(file, text)) parser.Read(line);
  return parser.Finish();
}

}  // namespace Brindlecote::Synth
