// Arithmetic on runs of pixels, four at a time.
#pragma once

#include <span>

#include "platform/render/Bitmap.h"

namespace Tovane {

// A weight of this much is the whole.
inline constexpr int kFullWeight = 256;

inline Pixel Mix(Pixel from, Pixel to, int weight) {
  // With a free byte beside each channel, one multiplication serves all four.
  constexpr uint64_t kChannels = 0x00ff00ff00ff00ff;
  const auto spread = [](uint64_t pixel) { return (pixel | pixel << 24) & kChannels; };
  const uint64_t mixed = (spread(from) * (kFullWeight - weight) + spread(to) * weight) >> 8 & kChannels;
  return static_cast<Pixel>(mixed | mixed >> 24);
}

// `share` runs from 0 to 1.
inline Pixel Fade(Pixel pixel, float share) { return Mix(0, pixel, static_cast<int>(share * kFullWeight + 0.5f)); }

// In each of these, `into` may be one of the sources, which are at least as long as it is.
void MixRun(std::span<Pixel> into, const Pixel* from, const Pixel* to, int weight);
void TintRun(std::span<Pixel> into, const Pixel* source, Pixel tint);
void BlendRun(std::span<Pixel> into, const Pixel* over);
void AddRun(std::span<Pixel> into, const Pixel* light);

}  // namespace Tovane
