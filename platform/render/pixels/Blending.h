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

// The compiler's portable vectors: four pixels, or half of their sixteen channels with room to multiply.
using Four = uint32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));

inline Channels Even(Four pixels) { return Channels(pixels) & 255; }
inline Channels Odd(Four pixels) { return Channels(pixels) >> 8; }
inline Four Join(Channels even, Channels odd) { return Four(even | odd << 8); }

// Four pixels at once, each mixed as Mix would with a weight of its own.
inline Four MixFour(Four from, Four to, Four weights) {
  const Channels share = Channels(weights | weights << 16), rest = kFullWeight - share;
  return Join((Even(from) * rest + Even(to) * share) >> 8, (Odd(from) * rest + Odd(to) * share) >> 8);
}

// The colour at a point among four pixels; the weights are those of the right and the lower two.
inline Pixel Between(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight, uint16_t right,
                     uint16_t down) {
  const auto spread = [](Pixel a, Pixel b) { return Channels(Four{a, a >> 8, b, b >> 8}) & 255; };
  const uint16_t left = kFullWeight - right, up = kFullWeight - down;
  const Channels sides = (spread(topLeft, topRight) * up + spread(bottomLeft, bottomRight) * down) >> 8;
  const Channels swapped = Channels(__builtin_shufflevector(Four(sides), Four(sides), 2, 3, 0, 1));
  const Four mixed = Four((sides * left + swapped * right) >> 8);
  return mixed[0] | mixed[1] << 8;
}

// `share` runs from 0 to 1.
inline Pixel Fade(Pixel pixel, float share) { return Mix(0, pixel, static_cast<int>(share * kFullWeight + 0.5f)); }

// In each of these, `into` may be one of the sources, which are at least as long as it is.
void MixRun(std::span<Pixel> into, const Pixel* from, const Pixel* to, int weight);
void TintRun(std::span<Pixel> into, const Pixel* source, Pixel tint);
void BlendRun(std::span<Pixel> into, const Pixel* over);
void AddRun(std::span<Pixel> into, const Pixel* light);

}  // namespace Tovane
