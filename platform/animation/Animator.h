// Plays keyframe animations on the nodes below its own, which are its bones (docs/animation.md). Each track plays one
// animation at a time; where two tracks key the same thing, the higher one wins.
#pragma once

#include <deque>
#include <map>

#include "platform/animation/AnimationSet.h"
#include "platform/assets/AssetStore.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace Tovane {

struct Playback {
  bool loop = false;
  int track = 0;
  float delay = 0;    // For a queued animation: seconds after the one before has ended.
  Action onComplete;  // At the end, and at the end of every loop.
};

class Animator : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;

  void SetAnimations(AssetPtr<AnimationSet> animations);
  const AssetPtr<AnimationSet>& Animations() const { return m_Animations; }

  // Replaces all that the track holds and shows the first pose at once. An animation that has ended keeps its last
  // pose. An unknown name is logged.
  void Play(std::string_view name, Playback playback = {});
  void Loop(std::string_view name, int track = 0) { Play(name, {.loop = true, .track = track}); }

  // Plays it when the track's animation next reaches its end.
  void Queue(std::string_view name, Playback playback = {});

  // Freezes the track at that fraction of the animation.
  void Sample(std::string_view name, float fraction, int trackIndex = 0);

  // Empties the track and returns its bones to rest.
  void Stop(int track = 0);

  // Empty when the track is not playing.
  std::string_view Playing(int track = 0) const;

  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

  // With the animation's name, whenever one reaches its end.
  Signal<const std::string&> completed;

 private:
  // One property of one bone, and its value before any animation changed it.
  struct Channel {
    Ref<Node> bone;
    BoneProperty property;
    Vec2 rest;
  };
  struct Entry {
    const Animation* animation;
    Playback playback;
  };
  struct Track {
    Entry entry;
    std::deque<Entry> queue;
    std::vector<Channel> channels;  // One for each timeline.
    float time = 0;
    bool ended = false;
  };

  const Animation* Lookup(std::string_view name) const;
  void Start(Entry entry, std::deque<Entry> queue = {});
  Channel ChannelFor(const Timeline& timeline) const;
  void Advance(Track& track, float seconds, std::vector<Entry>& finished);
  void AskForFrames() const;
  void Pose();
  static void ReturnToRest(const Track& track);

  AssetPtr<AnimationSet> m_Animations;
  std::vector<std::string> m_Play;
  bool m_Loop = true;
  float m_Speed = 1, m_Phase = 0;

  std::map<int, Track> m_Tracks;
  bool m_IsDirected = false;  // Code has chosen an animation, so the template's no longer start by themselves.
};

}  // namespace Tovane
