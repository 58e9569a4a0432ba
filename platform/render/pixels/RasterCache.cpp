#include "platform/render/pixels/RasterCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/PlatformLog.h"
#include "platform/render/Screen.h"

namespace Tovane {
namespace {

// The budget and the largest raster, in screenfuls; a small window counts as one of the design size.
constexpr float kBudget = 5, kLargest = 4, kLargestMoving = 1.1f;

// Rasters come and go in every size. The C library would serve the large ones from its heap once a few had been freed,
// and that heap then fragments and grows level after level; mapped on their own, they go back to the system when freed.
// The threads that draw them would each keep a heap of their own, which holds on to what they freed.
constexpr int kMappedFrom = 16 << 10;  // Bytes: a picture of 64×64 pixels.
constexpr int kHeaps = 1;

// How far a moving picture may be enlarged or reduced, and how much room a new raster leaves for it to grow.
constexpr float kMostEnlarged = 1.3f, kMostReduced = 2, kHeadroom = 1.25f;

// A raster of a moving picture that was last used this many frames ago or less belongs to the same motion.
constexpr int kFramesOfAMove = 3;

float Screenful() {
  const Vec2 size = Screen::Current().Size();
  return std::max(size.x * size.y, Screen::kDesignSize.x * Screen::kDesignSize.y);
}

Vec2 AtMost(Vec2 size, float screenfuls) {
  return size * std::min(1.0f, std::sqrt(screenfuls * Screenful() / (size.x * size.y)));
}

Vec2 Affordable(Vec2 size) { return AtMost(size, kLargest); }

int WholePixels(float length) { return std::max(1, static_cast<int>(length + 0.5f)); }

bool IsWhollyOpaque(const Bitmap& bitmap) {
  return std::all_of(bitmap.Row(0), bitmap.Row(bitmap.Height()), [](Pixel pixel) { return pixel >> 24 == 255; });
}

}  // namespace

RasterCache::RasterCache() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

const Bitmap& Raster::Pixels() const {
  Finish();
  return m_Pixels;
}

bool Raster::IsOpaque() const {
  Finish();
  return m_Opaque;
}

void Raster::Finish() const {
  if (!m_Drawing.valid()) return;
  m_Drawing.get();
  Settle();
}

void Raster::Settle() const {
  if (m_Failure) Guarded([&] { std::rethrow_exception(std::exchange(m_Failure, nullptr)); });
  if (m_Pixels.Width() != width || m_Pixels.Height() != height) m_Pixels = Bitmap(width, height);
  m_Opaque = IsWhollyOpaque(m_Pixels);
}

RasterCache& RasterCache::Current() { return Global<RasterCache>(); }

const Raster& RasterCache::Exactly(const Picture& picture, Vec2 size, const Rect& part) {
  size = Affordable(size);
  const int width = WholePixels(size.x), height = WholePixels(size.y);
  for (auto [at, end] = m_Rasters.equal_range(picture.Fingerprint()); at != end; ++at) {
    Raster& raster = at->second;
    if (raster.width != width || raster.height != height || raster.part != part) continue;
    raster.lastUse = m_Frame;
    return raster;
  }
  return Add(picture, part, width, height);
}

// A moving picture larger than the screen, as a backdrop that zooms while its screen opens, is enlarged from a raster
// of a screenful: rasterising it afresh at each size would take longer than a frame, and fill the cache with what is
// gone a moment later.
const Raster& RasterCache::Roughly(const Picture& picture, Vec2 size) {
  size = AtMost(size, kLargestMoving);
  const auto passes = [](float wanted, int has) {
    return wanted <= has * kMostEnlarged && has <= std::max(wanted, 2.0f) * kMostReduced;
  };
  Raster* best = nullptr;
  for (auto [at, end] = m_Rasters.equal_range(picture.Fingerprint()); at != end; ++at) {
    const Raster& raster = at->second;
    if (raster.part != kWhole || !passes(size.x, raster.width) || !passes(size.y, raster.height)) continue;
    if (!best || raster.Bytes() > best->Bytes()) best = &at->second;
  }
  if (best) {
    best->lastUse = m_Frame;
    return *best;
  }
  // The sizes that it has grown or shrunk out of would only push out what other screens will need again.
  for (auto [at, end] = m_Rasters.equal_range(picture.Fingerprint()); at != end;) {
    const Raster& raster = at->second;
    const bool outgrown =
        raster.part == kWhole && raster.lastUse != m_Frame && raster.lastUse >= m_Frame - kFramesOfAMove;
    if (!outgrown) {
      ++at;
      continue;
    }
    m_Bytes -= raster.Bytes();
    at = m_Rasters.erase(at);
  }
  return Exactly(picture, AtMost(size * kHeadroom, kLargestMoving));
}

Raster& RasterCache::Add(const Picture& picture, const Rect& part, int width, int height) {
  MakeRoom(sizeof(Pixel) * width * height);
  Raster& raster = m_Rasters
                       .emplace(std::piecewise_construct, std::forward_as_tuple(picture.Fingerprint()),
                                std::forward_as_tuple(width, height, part, m_Frame))
                       ->second;
  raster.keptAsPixels = picture.KeptAsPixels(part, width, height);
  ++m_RasterizedCount;
  m_Bytes += raster.Bytes();
  const auto draw = [&raster](const Picture::Drawing& drawing) {
    try {
      raster.m_Pixels = drawing();
    } catch (...) {
      raster.m_Failure = std::current_exception();
    }
  };
  if (Picture::Drawing aside = picture.DrawingOfPart(part, width, height)) {
    raster.m_Drawing = std::async(std::launch::async, [draw, aside = std::move(aside)] { draw(aside); });
  } else {
    draw(
        [&] { return part == kWhole ? picture.Rasterize(width, height) : picture.RasterizePart(part, width, height); });
    raster.Settle();
  }
  return raster;
}

void RasterCache::Hold(size_t bytes) {
  MakeRoom(bytes);
  m_Bytes += bytes;
}

// What a file gives back in a moment makes way first, once a whole frame went without it: the splash's backdrop is not
// held beside the screen that follows it. What the last frame used may be asked for again later in this one. The same
// picture at another size, which its file does not hold, would be drawn afresh each time, and stays.
void RasterCache::MakeRoom(size_t bytes) {
  std::erase_if(m_Rasters, [this](const auto& entry) {
    const Raster& raster = entry.second;
    const bool gone = raster.keptAsPixels && raster.lastUse < m_Frame - 1 && raster.keptAsPixels();
    if (gone) m_Bytes -= raster.Bytes();
    return gone;
  });
  while (!m_Rasters.empty() && m_Bytes + bytes > kBudget * Screenful() * sizeof(Pixel)) {
    const auto oldest = std::ranges::min_element(m_Rasters, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (oldest->second.lastUse == m_Frame) return;
    m_Bytes -= oldest->second.Bytes();
    m_Rasters.erase(oldest);
  }
}

}  // namespace Tovane
