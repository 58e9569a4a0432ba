// Arithmetic on runs of pixels, four at a time.
#pragma once

#include <span>

#include "platform/render/Bitmap.h"

namespace Tovane {

// A weight of this much is the whole.
inline constexpr int kFullWeight = 256;

inline Pixel Mix(Pixel from, Pixel to, int weight) {
  constexpr Pixel kEven = 0x00ff00ff;
  const Pixel rest = kFullWeight - weight;
  const Pixel even = (from & kEven) * rest + (to & kEven) * weight;
  const Pixel odd = (from >> 8 & kEven) * rest + (to >> 8 & kEven) * weight;
  return (even >> 8 & kEven) | (odd & ~kEven);
}

// `share` runs from 0 to 1.
inline Pixel Fade(Pixel pixel, float share) { return Mix(0, pixel, static_cast<int>(share * kFullWeight + 0.5f)); }

// In each of these, `into` may be one of the sources, which are at least as long as it is.
void MixRun(std::span<Pixel> into, const Pixel* from, const Pixel* to, int weight);
void TintRun(std::span<Pixel> into, const Pixel* source, Pixel tint);
void BlendRun(std::span<Pixel> into, const Pixel* over);
void AddRun(std::span<Pixel> into, const Pixel* light);

}  // namespace Tovane
