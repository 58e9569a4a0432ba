/*
 * Keeps clips in a list, for order and index, beside a map from name to clip. Adding a clip fills
 * both, and a lookup builds the map from the list if there is none yet. Sorting reorders the list
 * and leaves the map as it is.
 */
#include "res/audio/AudioClipData.h"

#include <algorithm>
#include <charconv>

#include "core/numbers/RandomHelper.h"

namespace Tovane {
namespace {

// "pop_10" gives 10; "pop", "pop_" and "pop_2a" give nothing, as does a number too large for an
// int.
std::optional<int> NameNumber(const AudioClipPtr& clip) {
  if (!clip) return std::nullopt;
  const std::string name = clip->Name();
  const size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::string_view digits = std::string_view(name).substr(underscore + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

}  // namespace

void AudioClipData::AddAudioClip(const AudioClipPtr& clip) {
  if (!clip) return;
  if (!m_AudioClips) m_AudioClips.emplace();
  if (!m_AudioMap) m_AudioMap.emplace();
  // Only a name new to the map reaches the list, so the two stay in step.
  if (m_AudioMap->try_emplace(clip->Name(), clip).second) m_AudioClips->push_back(clip);
}

void AudioClipData::ClearAllData() {
  if (m_AudioClips) m_AudioClips->clear();
  if (m_AudioMap) m_AudioMap->clear();
}

void AudioClipData::BuildMap() {
  m_AudioMap.emplace();
  if (!m_AudioClips) return;
  // Backwards, so that the first of two clips with one name is written last and wins.
  for (auto clip = m_AudioClips->rbegin(); clip != m_AudioClips->rend(); ++clip) {
    if (*clip) (*m_AudioMap)[(*clip)->Name()] = *clip;
  }
}

AudioClipPtr AudioClipData::Find(const std::string& clipName) {
  if (clipName.empty() || !m_AudioClips) return nullptr;
  if (!m_AudioMap) BuildMap();
  const auto found = m_AudioMap->find(clipName);
  return found == m_AudioMap->end() ? nullptr : found->second;
}

AudioClipPtr AudioClipData::GetAudioClip(int index) const {
  if (!m_AudioClips || index < 0 || index >= static_cast<int>(m_AudioClips->size())) return nullptr;
  return (*m_AudioClips)[index];
}

AudioClipPtr AudioClipData::GetRandomClip() const {
  if (isEmpty()) return nullptr;
  return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClips->size())));
}

void AudioClipData::SortAsFileName() {
  if (!m_AudioClips) return;
  // "pop_10", "intro", "pop_2" become "pop_10", "pop_2", "intro" here and "pop_2", "pop_10",
  // "intro" after the sort, which may read each number unchecked because only numbered clips lie
  // before the boundary.
  const auto numbered = std::stable_partition(m_AudioClips->begin(), m_AudioClips->end(),
                                              [](const AudioClipPtr& clip) { return NameNumber(clip).has_value(); });
  std::stable_sort(m_AudioClips->begin(), numbered,
                   [](const AudioClipPtr& a, const AudioClipPtr& b) { return *NameNumber(a) < *NameNumber(b); });
}

}  // namespace Tovane
