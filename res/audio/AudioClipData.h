// A collection of sound clips, found by name or drawn at random, for sets of sounds of one kind (the footsteps, the
// pops of a combo).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Tovane {

class AudioClipData {
 public:
  // A clip whose name is taken already is left out.
  void AddAudioClip(const AudioClipPtr& clip);
  void ClearAllData();
  // Where two clips share a name, the first of them is kept.
  void BuildMap();

  AudioClipPtr Find(const std::string& clipName);
  AudioClipPtr GetAudioClip(int index) const;
  AudioClipPtr GetRandomClip() const;

  const std::optional<std::vector<AudioClipPtr>>& audioClipList() const { return m_AudioClips; }
  bool isEmpty() const { return !m_AudioClips || m_AudioClips->empty(); }

  // By the number after the last "_" of each name ("pop_2" before "pop_10"), keeping the order of equal numbers; the
  // clips without such a number follow, in their order.
  void SortAsFileName();

 private:
  std::optional<std::vector<AudioClipPtr>> m_AudioClips;
  std::optional<std::map<std::string, AudioClipPtr>> m_AudioMap;
};

}  // namespace Tovane
