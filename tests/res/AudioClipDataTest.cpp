/*
 * Tests a list of audio clips that is searched by name, read by index and sorted by the number in
 * the names. The clips are tiny generated sounds, since the tests look at names and order rather
 * than at what is heard.
 */
#include "platform/assets/AssetStore.h"
#include "res/audio/AudioClipData.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class AudioClipDataTest : public EngineTest {
 protected:
  AudioClipPtr Clip(const std::string& name) {
    AddResource("Sounds/" + name + ".wav", Wav(8000, 1, {0, 1}));
    return Resources().Require<AudioClip>("Sounds/" + name);
  }

  static std::vector<std::string> Names(const AudioClipData& data) {
    std::vector<std::string> names;
    for (const AudioClipPtr& clip : *data.audioClipList()) names.push_back(clip->Name());
    return names;
  }
};

TEST_F(AudioClipDataTest, ClipsAreFoundByNameAndANameIsTakenOnce) {
  AudioClipData data;
  EXPECT_TRUE(data.isEmpty());
  EXPECT_EQ(data.Find("pop"), nullptr);
  // A null clip has to be dropped here, because Names calls Name() on what the list holds.
  data.AddAudioClip(nullptr);
  data.AddAudioClip(Clip("pop"));
  data.AddAudioClip(Clip("pop"));
  data.AddAudioClip(Clip("tick"));
  EXPECT_THAT(Names(data), ElementsAre("pop", "tick"));
  EXPECT_EQ(data.Find("tick"), data.GetAudioClip(1));
  // The list holds two clips, so index 2 is just past its end and gives null instead of failing.
  EXPECT_EQ(data.GetAudioClip(2), nullptr);
  EXPECT_NE(data.GetRandomClip(), nullptr);
  data.ClearAllData();
  EXPECT_TRUE(data.isEmpty());
}

// A strict order even where names lack numbers: the numbered ones sort, stably, and the others follow as they came.
TEST_F(AudioClipDataTest, ClipsSortByTheNumberAfterTheLastUnderscore) {
  AudioClipData data;
  // 10 follows 2 because numbers are compared, not text. step_2 and beat_2 tie and keep their
  // order, and a_b_-1 counts as -1.
  for (const char* name : {"step_10", "drum", "step_2", "beat_2", "step_x", "a_b_-1", "step_"})
    data.AddAudioClip(Clip(name));
  data.SortAsFileName();
  EXPECT_THAT(Names(data), ElementsAre("a_b_-1", "step_2", "beat_2", "step_10", "drum", "step_x", "step_"));
}

}  // namespace
}  // namespace Tovane
