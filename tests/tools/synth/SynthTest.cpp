/*
 * Renders short scores with a plain sine instrument and measures the samples for pitch, loudness
 * and silence. Play parses the instruments first, then the score, then renders; Between cuts out a
 * stretch by seconds, and Hertz and Peak reduce it to a number. The later tests cover the text of
 * faults, the bytes of a WAV file and the sounds rendered from data/sounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/synth/Export.h"
#include "tools/synth/Render.h"

namespace Brindlecote::Synth {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

const std::string kSine = "instrument sine\n partial 1 1 0\n envelope 0.01 0.2\n";

Samples Play(const std::string& score, const std::string& instruments = kSine) {
  return Render(ParseScore("a.score", score, ParseInstruments(SplitLines("instruments.txt", instruments))));
}

std::span<const float> Between(const Samples& samples, double from, double to) {
  return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

double Hertz(std::span<const float> samples) {
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<double>(rises) * kSampleRate / static_cast<double>(samples.size());
}

float Peak(std::span<const float> samples) {
  return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
}

TEST(SynthTest, NotesSoundAtTheirPitchTimeAndLoudness) {
  // At tempo 120 a beat lasts half a second, and a length holds until another is given: the notes
  // start at 0, 2, 4 and 6 seconds.
  const Samples samples = Play("tempo 120\nloudness -20\ntrack sine 0.3\n A4:2 r | F#5 r | Bb3 r | A4>A5:4 # octave");

  EXPECT_NEAR(Hertz(Between(samples, 0, 1)), 440, 2);
  EXPECT_EQ(Peak(Between(samples, 1.21, 2)), 0);
  EXPECT_NEAR(Hertz(Between(samples, 2, 3)), 740, 2);
  EXPECT_NEAR(Hertz(Between(samples, 4, 5)), 233, 2);
  // The middle of the two second glide from 440 to 880 Hz: 440 * sqrt(2) is about 622.
  EXPECT_NEAR(Hertz(Between(samples, 6.9, 7.1)), 622, 6);
  // -20 dB is a root mean square of 0.1, and a sine peaks at sqrt(2) times that.
  EXPECT_NEAR(Peak(samples), 0.1 * std::sqrt(2), 0.002);
}

TEST(SynthTest, ALoopSoundsLikeTheMiddleOfALongPerformance) {
  const Samples loop = Play("room 0.5\nloop\ntrack sine 1\n C4 E4+G4\ntrack sine 0.5\n C3");
  const Samples performance = Play("room 0.5\ntrack sine 1\n C4 E4+G4 C4 E4+G4\ntrack sine 0.5\n C3 C3 C3 C3");

  ASSERT_EQ(loop.size(), SampleCount(2));
  const std::span<const float> secondTime = Between(performance, 2, 4);
  // The two renders may differ in level, so the performance is scaled to the loop's peak before
  // comparing.
  const float gain = Peak(loop) / Peak(secondTime);
  for (size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], gain * secondTime[i], 0.0005) << i;
}

TEST(SynthTest, AFaultIsReportedWithItsPlace) {
  const struct {
    std::string score;
    std::string message;
    std::string instruments = kSine;
  } cases[] = {
      {"# nothing", "a.score:1: no track"},
      {"\nspeed 3", "a.score:2: unknown setting 'speed'"},
      {"tempo", "a.score:1: 'tempo' takes 1 value(s)"},
      {"tempo 0", "a.score:1: '0' is not a number from 20 to 6000"},
      {"track tuba 1", "a.score:1: unknown instrument 'tuba'"},
      {"track sine 1\n r", "a.score:1: the track has no notes"},
      {"track sine 1\n C4 H4", "a.score:2: 'H4' is not a note"},
      {"track sine 1\n C4+", "a.score:2: '' is not a note"},
      {"track sine 1\n C4:1x", "a.score:2: '1x' is not a number from 0.01 to 256"},
      {"track sine 1\n C4:4 |\n C4:3 D4:0.5 |", "a.score:3: a bar of 3.5 beats"},
      {"loop\ntrack sine 1\n C4:3\ntrack sine 1\n C4:2",
       "a.score:4: the track does not repeat a whole number of times in the loop"},
      {"\nloudness -2\ntrack sine 1\n A4", "a.score:2: too loud by 4.0 dB"},
      {"track mute 1\n A4", "a.score:1: the score is silent", "instrument mute"},
      {"", "instruments.txt:1: expected 'instrument'", "partial 1 1 0"},
      {"", "instruments.txt:4: unknown property 'echo'", kSine + "echo 1"},
      {"", "instruments.txt:4: a second instrument named 'sine'", kSine + kSine},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Play(fault.score, fault.instruments); }, ThrowsMessage<SourceError>(StrEq(fault.message)));
  }
}

TEST(SynthTest, AWavFileIsSixteenBitMono) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes. The last four bytes are the samples, low byte first: 1
  // becomes 0x7fff and -0.5 becomes 0xc000.
  EXPECT_EQ(EncodeWav({1, -0.5}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x7d\0\0\0\xfa\0\0\2\0\x10\0data\4\0\0\0\xff\x7f\0\xc0"s);
}

TEST(SynthTest, TheGameHasEverySoundItPlaysAndNoneClicks) {
  auto sounds = RenderFolder("data/sounds");

  const Samples music = sounds["bundles/music/BGM.wav"];
  ASSERT_GE(music.size(), SampleCount(45));
  EXPECT_LT(EncodeWav(music).size(), 4'000'000u);
  // When the music is played round, a jump from its last sample to its first would click.
  EXPECT_NEAR(music.back(), music.front(), 0.01);

  for (const std::string name : {"btn_sound_normal", "coin", "drop", "eat", "fail", "fall", "finish", "move",
                                 "newlevel", "stone", "stonemove", "trap", "wall", "win"}) {
    const Samples& effect = sounds["bundles/sounds/" + name + ".wav"];
    ASSERT_FALSE(effect.empty()) << name;
    EXPECT_EQ(effect.front(), 0) << name;
    EXPECT_EQ(effect.back(), 0) << name;
  }
}

}  // namespace
}  // namespace Brindlecote::Synth
