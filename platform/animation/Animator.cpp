/*
 * Drives properties of bones from timelines, with one running animation per track. Start fills a
 * track with an entry and its channels, OnFrame moves the time of the tracks through Advance, and
 * Pose then writes the values to the bones. The map keeps tracks sorted by number and Pose follows
 * that order, so the highest number writes last. Rest values live only in the channels, which is
 * why a track that is replaced or stopped must first write them back, after which the remaining
 * tracks are posed again.
 */
#include "platform/animation/Animator.h"

#include <ranges>

#include "platform/animation/Animatable.h"
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr float kSlack = 1e-4f;  // Frame lengths do not add up exactly.

// A sprite does not fit in a Vec2, so it reads as zero here and Write skips it; Apply shows it
// directly.
Vec2 Read(const Node& bone, BoneProperty property) {
  switch (property) {
    case BoneProperty::at: return bone.AnchoredPosition();
    case BoneProperty::rotation: return {bone.LocalRotation(), 0};
    case BoneProperty::scale: return bone.LocalScale().XY();
    case BoneProperty::alpha: return {AlphaOf(bone), 0};
    case BoneProperty::active: return {static_cast<float>(bone.ActiveSelf()), 0};
    case BoneProperty::sprite: break;
  }
  return {};
}

void Write(Node& bone, BoneProperty property, Vec2 value) {
  switch (property) {
    case BoneProperty::at: return bone.SetAnchoredPosition(value);
    case BoneProperty::rotation: return bone.SetLocalRotation(value.x);
    case BoneProperty::scale: return bone.SetLocalScale({value, bone.LocalScale().z});
    case BoneProperty::alpha: return SetAlphaOf(bone, value.x);
    case BoneProperty::active: return bone.SetActive(value.x != 0);
    case BoneProperty::sprite: return;
  }
}

void Apply(const Timeline& timeline, float time, Node& bone, Vec2 rest) {
  const BoneProperty property = timeline.property;
  switch (property) {
    case BoneProperty::at:
    case BoneProperty::rotation: return Write(bone, property, rest + timeline.ValueAt(time));
    case BoneProperty::scale: return Write(bone, property, rest * timeline.ValueAt(time));
    case BoneProperty::alpha: return Write(bone, property, timeline.ValueAt(time));
    case BoneProperty::active: return Write(bone, property, timeline.KeyAt(time).value);
    case BoneProperty::sprite:
      if (auto* picture = bone.Get<ShowsSprite>()) picture->ShowSprite(timeline.KeyAt(time).sprite);
  }
}

}  // namespace

void Animator::Describe(Fields& fields) { FIELDS(m_Animations, m_Play, m_Loop, m_Speed, m_Phase); }

void Animator::OnEnable() {
  if (m_IsDirected || m_Play.empty()) return;
  Stop();
  // The first name finds the track empty and plays; the others wait in its queue. Comparing
  // addresses lets only the last entry loop, even if its name also occurs earlier.
  for (const std::string& name : m_Play) Queue(name, {.loop = m_Loop && &name == &m_Play.back()});
  // Queue went through Play, which sets this flag. Left set, it would keep the list from starting
  // at the next enabling.
  m_IsDirected = false;
  for (auto& [number, track] : m_Tracks) track.time = m_Phase * track.entry.animation->length;
  Pose();
}

void Animator::OnFrame() {
  const auto isStill = [](const Track& track) { return track.ended && track.queue.empty(); };
  // Once all tracks are still, nothing is written any more, so other code can move the bones.
  if (std::ranges::all_of(m_Tracks, [&](const auto& entry) { return isStill(entry.second); })) return;

  std::vector<Entry> finished;
  {
    const Changes::Paced paced;
    for (auto& [number, track] : m_Tracks) Advance(track, Clock::GameDelta() * m_Speed, finished);
    Pose();
  }
  AskForFrames();

  // Told last, because a listener may play something else, or swap the animations.
  const AssetPtr<AnimationSet> keptAlive = m_Animations;
  // The copied entries point into the animation set, so it must outlive this loop even if a
  // listener calls SetAnimations.
  for (const Entry& entry : finished) {
    entry.playback.onComplete();
    completed(entry.animation->name);
  }
}

// A track that loops is a decoration; one that plays to its end, or waits to start the next, is not.
void Animator::AskForFrames() const {
  if (m_Speed == 0 || Clock::TimeScale() == 0) return;
  bool plays = false, loops = false;
  for (const auto& [number, track] : m_Tracks) {
    if (track.ended && track.queue.empty()) continue;
    (track.entry.playback.loop && track.queue.empty() && !track.ended ? loops : plays) = true;
  }
  if (plays || loops) Scene::Current().WantFrame(plays ? Scene::Pace::Full : Scene::Pace::Decoration);
}

// Moves one track on and handles its end. An ended track with a queue keeps counting past its
// length, which is how the delay of the next entry is measured.
void Animator::Advance(Track& track, float seconds, std::vector<Entry>& finished) {
  const float length = track.entry.animation->length;
  if (track.ended && track.queue.empty()) return;
  track.time += seconds;
  if (track.time + kSlack < length) return;

  if (!track.ended) finished.push_back(track.entry);
  // A queued entry ends a loop: the current round is its last.
  track.ended = !track.entry.playback.loop || !track.queue.empty();
  if (!track.ended) {
    // Keeps the overshoot so that loops stay in step: with a length of 2, a time of 4.5 goes on at
    // 0.5. The max covers an end reached early through the slack.
    track.time = length > 0 ? std::fmod(std::max(track.time - length, 0.0f), length) : 0;
  } else if (track.queue.empty()) {
    track.time = length;
  } else if (track.time + kSlack >= length + track.queue.front().playback.delay) {
    // With a length of 1 and a delay of 0.5 the next entry starts at 1.5. Start takes its
    // arguments by value, which matters because it overwrites the track they come from.
    Start(track.queue.front(), {track.queue.begin() + 1, track.queue.end()});
  }
}

// By number, because activating a bone may call back into this animator.
void Animator::Pose() {
  for (auto next = m_Tracks.begin(); next != m_Tracks.end();) {
    const int number = next->first;
    // The track is looked up anew for each channel, since a callback may have stopped it or given
    // it fewer channels. The upper_bound below finds the next track even if this one is gone.
    for (size_t i = 0; m_Tracks.contains(number) && i < m_Tracks[number].channels.size(); ++i) {
      const Track& track = m_Tracks[number];
      Node* bone = track.channels[i].bone.Get();
      if (bone) Apply(track.entry.animation->timelines[i], track.time, *bone, track.channels[i].rest);
    }
    next = m_Tracks.upper_bound(number);
  }
}

// The entries point into the old set, so every track is emptied while that set is still held.
void Animator::SetAnimations(AssetPtr<AnimationSet> animations) {
  while (!m_Tracks.empty()) Stop(m_Tracks.begin()->first);
  m_Animations = std::move(animations);
}

void Animator::Play(std::string_view name, Playback playback) {
  const Animation* animation = Lookup(name);
  if (!animation) return;
  m_IsDirected = true;
  Start({animation, std::move(playback)});
  Pose();
}

// On an empty track the animation starts at once and its delay is not used. A track that has ended
// still counts as present, so there the delay applies.
void Animator::Queue(std::string_view name, Playback playback) {
  const auto track = m_Tracks.find(playback.track);
  if (track == m_Tracks.end()) return Play(name, std::move(playback));
  if (const Animation* animation = Lookup(name)) track->second.queue.push_back({animation, std::move(playback)});
}

void Animator::Sample(std::string_view name, float fraction, int trackIndex) {
  Play(name, {.track = trackIndex});
  // After an unknown name the track still holds what it had, which must not be frozen.
  if (Playing(trackIndex) != name) return;
  Track& track = m_Tracks[trackIndex];
  track.time = fraction * track.entry.animation->length;
  // Marked as ended, the track is left alone by Advance, and Playing returns an empty name for it.
  track.ended = true;
  Pose();
}

void Animator::Stop(int track) {
  // Taken out of the map first, so that a callback from a bone no longer finds the track.
  const auto stopped = m_Tracks.extract(track);
  if (!stopped) return;
  ReturnToRest(stopped.mapped());
  Pose();
}

std::string_view Animator::Playing(int track) const {
  const auto found = m_Tracks.find(track);
  if (found == m_Tracks.end() || found->second.ended) return {};
  return found->second.entry.animation->name;
}

const Animation* Animator::Lookup(std::string_view name) const {
  const Animation* animation = m_Animations ? m_Animations->Find(name) : nullptr;
  if (!animation) PlatformLog::Error(Format("{0} has no animation \"{1}\"", GetNode().Path(), name));
  return animation;
}

void Animator::Start(Entry entry, std::deque<Entry> queue) {
  const int number = entry.playback.track;
  std::vector<Channel> channels;
  // The channels are collected before the old track goes, because its rest values may be needed. A
  // timeline without a bone still gets an empty channel, as Pose pairs channels and timelines by
  // index.
  for (const Timeline& timeline : entry.animation->timelines) channels.push_back(ChannelFor(timeline));

  ReturnToRest(std::exchange(m_Tracks[number], {std::move(entry), std::move(queue), std::move(channels)}));
}

void Animator::ReturnToRest(const Track& track) {
  for (const auto& [bone, property, rest] : track.channels) {
    if (bone) Write(*bone, property, rest);
  }
}

// While a track holds a channel, the bone no longer shows its rest value; only that track knows it.
Animator::Channel Animator::ChannelFor(const Timeline& timeline) const {
  Node* bone = timeline.bone == "." ? &GetNode() : GetNode().Find(timeline.bone);
  if (!bone) bone = GetNode().FindBelow(timeline.bone);
  if (!bone) {
    PlatformLog::Error(Format("{0} has no bone \"{1}\"", GetNode().Path(), timeline.bone));
    return {};
  }
  for (const auto& [number, track] : m_Tracks) {
    for (const Channel& channel : track.channels) {
      // Copies the rest value along. If a bone rests at 0 and a track has moved it to 30, reading
      // the bone would make 30 its rest.
      if (channel.bone.Get() == bone && channel.property == timeline.property) return channel;
    }
  }
  return {bone, timeline.property, Read(*bone, timeline.property)};
}

}  // namespace Tovane
