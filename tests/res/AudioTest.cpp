/*
 * Plays packaged sounds through AudioMgr and checks what the mixer plays, when ends are reported
 * and what stays loaded. Playing hands back an id that Stop, Pause, Resume and SetVolume take
 * later. Loading spans frames, so the tests step the engine before they ask the mixer, and then
 * wait by lengths computed from the clips. Listeners add to one counter, m_Ends.
 */
#include "core/events/EventSystem.h"
#include "platform/assets/Archive.h"
#include "res/audio/AudioMgr.h"
#include "res/audio/AudioUnit.h"
#include "res/files/FileMgr.h"
#include "res/kinds/AssetBundleRes.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioMgrTest : public PackageTest {
 protected:
  static constexpr int kFramesToLoad = 2;

  static AudioMgr& Audio() { return AudioMgr::S(); }
  static std::vector<std::string> Heard() { return Mixer::S().Playing(); }

  static double EndOf(const std::string& name) {
    // The temporary loader lives until the whole expression is done, so the length is read before
    // it goes. An end is expected 0.2 seconds after the clip's length.
    return ScopedResLoader("length")->LoadSync<AudioClip>(name)->Length() + 0.2;
  }

  AudioMgr::Listener CountEnds() {
    return {kNoOwner, [this] { ++m_Ends; }};
  }

  int m_Ends = 0;
};

TEST_F(AudioMgrTest, ASoundPlaysByBareNameReportsItsEndAndLetsGoOfItsBundle) {
  // The event adds 10 and the listener 1, so a total of 11 shows that both were told, once each.
  EventSystem::S().Register(77, {kNoOwner, [this] { m_Ends += 10; }});
  const int id = Audio().PlaySound("Coin", false, CountEnds(), 77);
  Step(kFramesToLoad);
  // The sound was asked for as "Coin": the case of the name does not matter.
  EXPECT_THAT(Heard(), ElementsAre("coin"));

  // The two waits stop 0.05 seconds before and after the expected end.
  Wait(EndOf("coin") - 0.05);
  EXPECT_EQ(m_Ends, 0);
  Wait(0.1);
  EXPECT_EQ(m_Ends, 11);
  EXPECT_FALSE(Audio().Stop(id));
  EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(AudioMgrTest, EachSwitchSilencesItsOwnKindAndIsRemembered) {
  const int music = Audio().PlayBg("BGM");
  Audio().PlaySound("win");
  Step(kFramesToLoad);
  // Asking for the music that is already on keeps it running under its old id.
  EXPECT_EQ(Audio().PlayBg("BGM"), music);
  Audio().SetIsMusicEnable(false);
  EXPECT_THAT(Heard(), ElementsAre("win"));
  Audio().SetIsMusicEnable(true);
  Audio().SetIsSoundEnable(false);
  EXPECT_THAT(Heard(), ElementsAre("BGM"));

  // At this point music is on and sound is off, and both settings must outlast the restart.
  RestartEngine();
  EXPECT_TRUE(Audio().isMusicEnable());
  Audio().PlaySound("move", false, CountEnds());
  Step(kFramesToLoad);
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(1);
  // A sound that is switched off is not heard, but its end is still reported, so callers waiting
  // for it go on.
  EXPECT_EQ(m_Ends, 1);
}

TEST_F(AudioMgrTest, ALoopReportsEachRoundAndAPauseDelaysIt) {
  const double round = EndOf("coin");
  const int id = Audio().PlaySound("coin", true, CountEnds());
  // One round ends within 1.5. The pause keeps the remaining half, so 1.8 more rounds make 3.3 in
  // total and three ends.
  Wait(round * 1.5);
  Audio().Pause(id);
  Wait(round * 3);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(m_Ends, 1);

  Audio().Resume(id);
  Wait(round * 1.8);
  EXPECT_EQ(m_Ends, 3);
  EXPECT_THAT(Heard(), ElementsAre("coin"));
  Audio().Stop(id);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioMgrTest, ASingleInstanceSoundRefusesReplacesOrOverlaps) {
  const int first = Audio().PlaySoundSingleton("win", false);
  Step(kFramesToLoad);
  // Without permission to replace, a second start is refused with -1 while the first still plays.
  EXPECT_EQ(Audio().PlaySoundSingleton("win", false), -1);
  // This one overlaps: it keeps the id of the running unit, and the mixer holds the sound twice.
  EXPECT_EQ(Audio().PlaySoundShoot("win"), first);
  EXPECT_THAT(Heard(), ElementsAre("win", "win"));

  // Replacing gives a new, higher id and leaves a single sound in the mixer.
  EXPECT_GT(Audio().PlaySoundSingleton("win", true), first);
  Step(kFramesToLoad);
  EXPECT_THAT(Heard(), ElementsAre("win"));
  Wait(5);
  EXPECT_GT(Audio().PlaySoundSingleton("win", false), 0);
}

TEST_F(AudioMgrTest, WhatIsNoSoundFreesItsUnit) {
  // A name that is not found, an asset that is not a clip, and a file that does not exist.
  for (const char* name : {"nothing", "Resources/Config/AppConfig", "LocalMusic:/no/such/file.wav"}) {
    const int id = Audio().PlaySound(name, false, CountEnds());
    Step(3);
    // False means that the id is no longer known. A sound that failed to load reports no end
    // either.
    EXPECT_FALSE(Audio().SetVolume(id, 0.5f)) << name;
  }
  EXPECT_TRUE(Logged("Asset Is Invalid AudioClip:Resources/Config/AppConfig"));
  EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);
  EXPECT_EQ(m_Ends, 0);
}

TEST_F(AudioMgrTest, ABurstLeavesOnlyThePooledSourcesBehind) {
  const auto bundle = Archive::OpenZipInMemory(FileMgr::S().ReadSync("Assets/base/sounds").value());
  const std::string local = "LocalMusic:" + WriteScratchFile("local.wav", bundle->Read("coin.wav").value());
  // One sound comes from a file on disk and eleven from the package, all turned down to 0.1.
  for (int i = 0; i < 12; ++i) Audio().SetVolume(Audio().PlaySound(i == 0 ? local : "coin"), 0.1f);
  Step(3);
  EXPECT_EQ(Heard().size(), 12u);
  Wait(2);

  const std::vector<AudioSource*> sources = Audio().GetNode().GetAll<AudioSource>();
  // Of twelve sources five stay for reuse, and their volume must be back at 1 or the next sound
  // would be too quiet.
  EXPECT_EQ(sources.size(), 5u);
  for (const AudioSource* source : sources) EXPECT_EQ(source->Volume(), 1);
}

}  // namespace
}  // namespace Tovane
