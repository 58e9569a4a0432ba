// A sound, from a .wav file. It is kept in mono at its own rate.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace Tovane {

class AudioClip : public Asset {
 public:
  // Throws DataError.
  explicit AudioClip(std::string_view wavBytes);

  // In seconds.
  float Length() const { return static_cast<float>(m_Samples.size()) / static_cast<float>(m_SampleRate); }

  int SampleRate() const { return m_SampleRate; }
  const std::vector<int16_t>& Samples() const { return m_Samples; }

 private:
  int m_SampleRate;
  std::vector<int16_t> m_Samples;
};

using AudioClipPtr = AssetPtr<AudioClip>;

}  // namespace Tovane
