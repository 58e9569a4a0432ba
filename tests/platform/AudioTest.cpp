/*
 * Checks that sources play, pause, loop and end on time and that the mixer produces the right
 * samples. Clips are built in memory, sources start playing when their node is built, and all of
 * them feed the one shared Mixer. Some tests advance the clock with Wait, while others pull
 * samples directly through Mix.
 */
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    // 16000 samples over 2 channels at 8000 a second last one second. The ramp has half the
    // mixer's rate, so each of its samples spans two output samples.
    AddResource("second.wav", Wav(8000, 2, std::vector<int16_t>(16000)));
    AddResource("ramp.wav", Wav(Mixer::kSampleRate / 2, 1, {0, 8192, 16384}));
  }

  static std::vector<float> Mix(size_t count) {
    std::vector<float> samples(count);
    Mixer::S().Mix(samples);
    return samples;
  }

  static auto Near(std::vector<float> samples) { return testing::Pointwise(testing::FloatNear(1e-4f), samples); }
};

TEST_F(AudioTest, AClipKnowsItsLengthAndGarbageIsNone) {
  EXPECT_FLOAT_EQ(Resources().Require<AudioClip>("second")->Length(), 1);
  for (const std::string& garbage : {std::string(), std::string("RIFF...."), Wav(8000, 1, {})}) {
    EXPECT_THROW(AudioClip{garbage}, DataError);
  }
}

TEST_F(AudioTest, WithoutADeviceASourceRunsByTheClock) {
  auto& source = Build("Speaker\n  +AudioSource clip=second").Require<AudioSource>();
  Wait(0.6);
  source.Pause();
  Wait(5);
  EXPECT_THAT(Mixer::S().Playing(), IsEmpty());
  source.UnPause();
  // 0.6 + 0.3 seconds have been played of 1, as the pause does not count; the next 0.2 pass the
  // end.
  Wait(0.3);
  EXPECT_THAT(Mixer::S().Playing(), ElementsAre("second"));
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  Wait(3);
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode().Destroy();
  EXPECT_THAT(Mixer::S().Playing(), IsEmpty());
}

TEST_F(AudioTest, TheMixerResamplesScalesLoopsAndAdds) {
  auto& source = Build("Speaker\n  +AudioSource clip=ramp").Require<AudioSource>();
  // 8192 / 32768 is 0.25. Values between samples are interpolated, and the last one fades towards
  // 0.
  EXPECT_THAT(Mix(8), Near({0, 0.125, 0.25, 0.375, 0.5, 0.25, 0, 0}));

  source.SetPitch(2);
  source.SetLoop(true);
  source.Play();
  source.SetVolume(0.5f);
  source.PlayOneShot(source.Clip());
  // At double pitch each output takes one clip sample. Loop and one-shot add up at half volume,
  // then the loop goes on alone.
  EXPECT_THAT(Mix(6), Near({0, 0.25, 0.5, 0, 0.125, 0.25}));

  source.SetVolume(1);
  for (int i = 0; i < 2; ++i) source.PlayOneShot(source.Clip());
  // Three voices reach 3 * 0.5 = 1.5, which is clamped to 1.
  EXPECT_THAT(Mix(3), Near({0, 0.75, 1}));
}

}  // namespace
}  // namespace Tovane
