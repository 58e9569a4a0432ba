#include "platform/render/pixels/Backdrops.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/render/Screen.h"
#include "platform/render/pixels/RasterCache.h"

namespace Tovane {
namespace {

// A backdrop is kept for a box that was painted a few frames before too, as a loop paints it, and goes once it has gone
// unused for as many. Copying a smaller one would save little.
constexpr int kFramesUnused = 4;
constexpr int kLeastPixels = 1024;

// All that is kept, in screens of the design size.
constexpr float kMostScreenfuls = 0.25f;

bool Contains(const PixelBox& outer, const PixelBox& inner) { return (outer & inner) == inner; }
bool Meet(const PixelBox& a, const PixelBox& b) { return !(a & b).Empty(); }
size_t BytesOf(const PixelBox& box) { return sizeof(Pixel) * box.Width() * box.Height(); }

// That box of `from`, to `left`, `top` in `to`.
template <class From, class To>
void Copy(const From& from, To&& to, const PixelBox& box, int left, int top) {
  for (int y = 0; y < box.Height(); ++y) {
    std::memcpy(to.Row(top + y) + left, from.Row(box.top + y) + box.left, sizeof(Pixel) * box.Width());
  }
}

}  // namespace

void Backdrops::Follow(const DrawList& before, const DrawList& after, const std::vector<size_t>& changed) {
  ++m_Frame;
  std::erase_if(m_Painted, [&](const auto& painted) { return m_Frame - painted.second > kFramesUnused; });
  m_Changed.clear();
  m_Follows = before.size() == after.size();
  if (!m_Follows) return Forget();

  for (const size_t i : changed) {
    m_Changed.emplace_back(i, before[i].box);
    m_Changed.emplace_back(i, after[i].box);
  }
  for (auto kept = m_Kept.begin(); kept != m_Kept.end();) {
    const bool stale = m_Frame - kept->lastUse > kFramesUnused || StillBelow(kept->box) < kept->below;
    kept = stale ? Drop(kept) : kept + 1;
  }
}

void Backdrops::Forget() {
  while (!m_Kept.empty()) Drop(m_Kept.begin());
}

void Backdrops::Paint(const DrawList& list, const PixelRows& target, const PixelBox& box) {
  const std::span<const DrawCommand> all = list;
  const size_t below = m_Follows ? std::min(StillBelow(box), list.size()) : 0;
  const bool recurs = std::ranges::any_of(m_Painted, [&](const auto& painted) { return Meet(painted.first, box); });
  m_Painted.emplace_back(box, m_Frame);

  // Whatever is kept still holds: it went when a command under it changed.
  const auto kept = std::ranges::find_if(m_Kept, [&](const Kept& kept) { return Contains(kept.box, box); });
  if (kept != m_Kept.end()) {
    kept->lastUse = m_Frame;
    const PixelBox within{box.left - kept->box.left, box.top - kept->box.top, box.right - kept->box.left,
                          box.bottom - kept->box.top};
    Copy(kept->pixels, target, within, box.left, box.top);
    return Tovane::Paint(all.subspan(kept->below), target, box);
  }
  if (below == 0 || !recurs || box.Width() * box.Height() < kLeastPixels) return Tovane::Paint(all, target, box);
  Tovane::Paint(all.first(below), target, box);
  Keep(target, box, below);
  Tovane::Paint(all.subspan(below), target, box);
}

size_t Backdrops::StillBelow(const PixelBox& box) const {
  size_t below = SIZE_MAX;
  for (const auto& [index, changed] : m_Changed) {
    if (Meet(changed, box)) below = std::min(below, index);
  }
  return below;
}

// In place of what was kept about it.
void Backdrops::Keep(const PixelRows& target, const PixelBox& box, size_t below) {
  for (auto kept = m_Kept.begin(); kept != m_Kept.end();) kept = Meet(kept->box, box) ? Drop(kept) : kept + 1;
  const size_t bytes = BytesOf(box);
  if (m_Bytes + bytes > kMostScreenfuls * Screen::kDesignSize.x * Screen::kDesignSize.y * sizeof(Pixel)) return;

  RasterCache::Current().Hold(bytes);
  m_Bytes += bytes;
  Kept& kept = m_Kept.emplace_back(Kept{box, below, Bitmap(box.Width(), box.Height()), m_Frame});
  Copy(target, kept.pixels, box, 0, 0);
}

std::vector<Backdrops::Kept>::iterator Backdrops::Drop(std::vector<Kept>::iterator kept) {
  const size_t bytes = BytesOf(kept->box);
  RasterCache::Current().Release(bytes);
  m_Bytes -= bytes;
  return m_Kept.erase(kept);
}

}  // namespace Tovane
