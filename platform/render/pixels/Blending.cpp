/*
 * Mixes, tints, blends and adds runs of pixels. CombineRuns feeds each operation four pixels at a
 * time and then the remainder singly, while Even and Odd widen the channels to 16 bits so that
 * products fit.
 */
#include "platform/render/pixels/Blending.h"

#include <cstring>

namespace Tovane {
namespace {

using Halves = uint64_t __attribute__((vector_size(16)));

constexpr Pixel kAlpha = 0xff000000;

// Exactly a * b / 255, rounded.
Channels Times(Channels a, Channels b) {
  // The largest case still fits 16 bits: 255 * 255 + 128 = 65153, then (65153 + 254) >> 8 = 255.
  const Channels product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

bool IsZero(Four pixels) { return (Halves(pixels)[0] | Halves(pixels)[1]) == 0; }

Four Load(const Pixel* pixels, size_t count) {
  Four four{};
  std::memcpy(&four, pixels, count * sizeof(Pixel));
  return four;
}

template <class Combine>
void CombineRuns(std::span<Pixel> into, const Pixel* a, const Pixel* b, Combine combine) {
  const auto step = [&](size_t at, size_t count) {
    // Both sources are loaded before the result is stored, so into may be one of them.
    const Four result = combine(Load(a + at, count), Load(b + at, count));
    std::memcpy(into.data() + at, &result, count * sizeof(Pixel));
  };
  size_t at = 0;
  for (; at + 4 <= into.size(); at += 4) step(at, 4);
  for (; at < into.size(); ++at) step(at, 1);
}

}  // namespace

void MixRun(std::span<Pixel> into, const Pixel* from, const Pixel* to, int weight) {
  // The two weights add up to 256, so a channel's sum is at most 255 * 256 = 65280.
  const uint16_t share = weight, rest = kFullWeight - weight;
  CombineRuns(into, from, to, [=](Four a, Four b) {
    return Join((Even(a) * rest + Even(b) * share) >> 8, (Odd(a) * rest + Odd(b) * share) >> 8);
  });
}

void TintRun(std::span<Pixel> into, const Pixel* source, Pixel tint) {
  const Four tints = Four{} + tint;
  CombineRuns(into, source, source, [=](Four pixels, Four) {
    return Join(Times(Even(pixels), Even(tints)), Times(Odd(pixels), Odd(tints)));
  });
}

void BlendRun(std::span<Pixel> into, const Pixel* over) {
  CombineRuns(into, into.data(), over, [](Four below, Four above) {
    if (IsZero(above)) return below;
    if (IsZero(~above & kAlpha)) return above;
    // This is 255 less the alpha, copied to both halves. Under an alpha of 128, a channel of 200
    // keeps 200 * 127 / 255, about 100.
    const Four clear = ~above >> 24;
    const Channels showing = Channels(clear | clear << 16);
    return above + Join(Times(Even(below), showing), Times(Odd(below), showing));
  });
}

void AddRun(std::span<Pixel> into, const Pixel* light) {
  const auto sum = [](Channels a, Channels b) { return a + b > 255 ? Channels{} + 255 : a + b; };
  CombineRuns(into, into.data(), light,
              [=](Four a, Four b) { return Join(sum(Even(a), Even(b)), sum(Odd(a), Odd(b))); });
}

}  // namespace Tovane
