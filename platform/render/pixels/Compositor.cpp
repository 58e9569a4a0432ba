#include "platform/render/pixels/Compositor.h"

#include "platform/render/pixels/RasterCache.h"
#include "platform/render/pixels/Sampler.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/scene/Changes.h"

namespace Tovane {
namespace {

// Longer than a tween lingers where it turns round.
constexpr int kFramesToRest = 3;

uint64_t KeyOfScale(const DrawCommand& command) {
  constexpr float kStepsPerPixel = 32;
  const Vec2 steps = command.picture->Size() * command.scale * kStepsPerPixel;
  return command.picture->Fingerprint() + (std::llround(steps.x) << 32) + std::llround(steps.y);
}

}  // namespace

Bitmap PaintStill(const DrawList& list, Vec2 size) {
  Bitmap still(size.x, size.y);
  RasterCache::Current().BeginFrame();
  const PixelRows rows = PixelRows::Over(still);
  Paint(list, rows, rows.Whole());
  return still;
}

void Compositor::PaintInto(const PixelRows& target) {
  m_Frame = Bitmap();
  m_Target = target.pixels ? target : PixelRows();
  m_Unpainted = true;
}

bool Compositor::MayChange(Vec2 size) const {
  return !m_AllAtRest || Changes::Revision() != m_Revision || m_Unpainted ||
         size != Vec2(m_Target.width, m_Target.height);
}

std::vector<PixelBox> Compositor::Update(DrawList list, Vec2 size) {
  const bool resized = size != Vec2(m_Target.width, m_Target.height) || std::exchange(m_Unpainted, false);
  m_Revision = Changes::Revision();
  if (!resized && m_AllAtRest && list == m_Recorded) return {};
  m_Recorded = list;
  RasterCache::Current().BeginFrame();  // Finding what hides the rest may rasterise it.
  MarkWhatIsResizing(list);
  LayOnWholePixels(list);
  DropWhatIsHidden(list, size);

  if (size != Vec2(m_Target.width, m_Target.height)) {
    m_Frame = Bitmap(size.x, size.y);
    m_Target = PixelRows::Over(m_Frame);
  }
  std::vector<size_t> changed;
  const std::vector<PixelBox> boxes = resized ? std::vector{m_Target.Whole()} : Difference(m_Shown, list, &changed);
  m_Backdrops.Follow(resized ? DrawList() : m_Shown, list, changed);
  m_Shown = std::move(list);
  for (const PixelBox& box : boxes) m_Backdrops.Paint(m_Shown, m_Target, box);
  return boxes;
}

// Where the painting will put them anyway, so that a picture that moves by less than a pixel is not painted again, and
// the box of one that moves holds only what it covers. A picture on a grid keeps its own rounding.
void Compositor::LayOnWholePixels(DrawList& list) {
  const auto lay = [](DrawCommand& command) {
    if (!command.atRest || command.mesh || command.cell != Vec2()) return;
    command.toPixels = Sampler::QuadOf(command);
    command.box = command.box & PixelBox::Touching(command.toPixels.BoundsOf({0, 0, 1, 1}));
  };
  for (DrawCommand& command : list) {
    lay(command);
    std::ranges::for_each(command.masks, lay);
  }
}

// Whatever lies under the last command that hides the whole frame cannot be seen, and its changes need no painting.
void Compositor::DropWhatIsHidden(DrawList& list, Vec2 size) {
  const PixelBox whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  std::optional<size_t> hiding;
  for (size_t i = list.size(); i-- > 0 && !hiding;) {
    if (Hides(list[i], whole)) hiding = i;
  }
  NoteWhatHides(list, hiding);
  if (hiding) list.erase(list.begin(), list.begin() + *hiding);
}

// A picture that has only just appeared is taken to be at rest, or every new background would be rasterised twice.
void Compositor::MarkWhatIsResizing(DrawList& list) {
  std::vector<uint64_t>& pictures = m_PicturesBefore;
  FramesToRest& framesToRest = m_FramesToRestBefore;
  pictures.clear();
  framesToRest.clear();
  m_AllAtRest = true;
  const auto mark = [&](DrawCommand& command) {
    if (!command.picture || !command.atRest) return;
    const uint64_t picture = command.picture->Fingerprint(), key = KeyOfScale(command);
    int frames = std::ranges::binary_search(m_Pictures, picture) ? kFramesToRest : 0;
    const auto known = std::ranges::lower_bound(m_FramesToRest, key, {}, &FramesToRest::value_type::first);
    if (known != m_FramesToRest.end() && known->first == key) frames = std::max(known->second - 1, 0);
    pictures.push_back(picture);
    framesToRest.emplace_back(key, frames);
    if (frames > 0) command.atRest = m_AllAtRest = false;
  };
  for (DrawCommand& command : list) {
    mark(command);
    std::ranges::for_each(command.masks, mark);
  }
  // A picture at one scale has the same frames to go wherever it is drawn.
  std::ranges::sort(pictures);
  std::ranges::sort(framesToRest);
  std::swap(m_Pictures, pictures);
  std::swap(m_FramesToRest, framesToRest);
}

}  // namespace Tovane
