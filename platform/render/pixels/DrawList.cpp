#include "platform/render/pixels/DrawList.h"

#include <span>

namespace Tovane {
namespace {

// Beyond this many, one box around them all is quicker to paint.
constexpr size_t kMostBoxes = 24;

int ToInt(float whole) {
  constexpr float kFarthest = 1e8f;
  return static_cast<int>(whole > -kFarthest ? std::min(whole, kFarthest) : -kFarthest);
}

void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
  const auto joins = [&](const PixelBox& other) { return boxes.size() >= kMostBoxes || !(other & box).Empty(); };
  for (auto other = std::ranges::find_if(boxes, joins); other != boxes.end();
       other = std::ranges::find_if(boxes, joins)) {
    box = box | *other;
    boxes.erase(other);
  }
  boxes.push_back(box);
}

}  // namespace

PixelBox PixelBox::Touching(const Rect& rect) {
  return {ToInt(std::floor(rect.x)), ToInt(std::floor(rect.y)), ToInt(std::ceil(rect.Max().x)),
          ToInt(std::ceil(rect.Max().y))};
}

PixelBox PixelBox::Within(const Rect& rect) {
  return {ToInt(std::round(rect.x)), ToInt(std::round(rect.y)), ToInt(std::round(rect.Max().x)),
          ToInt(std::round(rect.Max().y))};
}

// Pairs the commands off in order. Whatever finds no equal partner has come, gone or changed. Any pairing that keeps
// the order is correct; this one finds the usual case, a run of commands added or removed in one place.
std::vector<PixelBox> Difference(const DrawList& before, const DrawList& after, std::vector<size_t>* changed) {
  std::span<const DrawCommand> longer = before, shorter = after;
  if (longer.size() < shorter.size()) std::swap(longer, shorter);

  std::vector<PixelBox> boxes;
  size_t skipped = 0;
  const size_t surplus = longer.size() - shorter.size();
  const auto skip = [&](size_t index) {
    for (; skipped < surplus; ++skipped) AddBox(boxes, longer[index + skipped].box);
  };
  for (size_t i = 0; i < shorter.size(); ++i) {
    if (shorter[i] == longer[i + skipped]) continue;
    if (skipped < surplus && shorter[i] == longer[i + surplus]) {
      skip(i);
    } else {
      AddBox(boxes, shorter[i].box);
      AddBox(boxes, longer[i + skipped].box);
      if (changed && surplus == 0) changed->push_back(i);
    }
  }
  skip(shorter.size());
  return boxes;
}

}  // namespace Tovane
