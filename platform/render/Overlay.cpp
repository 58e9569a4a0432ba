#include "platform/render/Overlay.h"

#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Changes.h"
#include "platform/scene/Scene.h"

namespace Tovane::Overlay {
namespace {

Vec2 TopDown(Vec2 screen) { return {screen.x, Screen::Current().height - screen.y}; }

// Forgets the last frame's items as the next frame begins, and where the pointer went down. An item that differs from
// the last frame's is a change of the scene; so are items that are no longer asked for, a frame later.
class Frame : public Object {
 public:
  Frame() { Scene::Current().frameBegins.Add({this, &Frame::Begin}); }

  void Add(Item item) {
    const size_t at = items.size();
    if (at >= before.size() || !(before[at] == item)) Changes::Note();
    items.push_back(std::move(item));
  }

  std::vector<Item> items, before;
  Vec2 pressedAt{-1, -1};

 private:
  void Begin() {
    if (items.size() < before.size()) Changes::Note();
    before = std::exchange(items, {});
    if (Input::PointerDown()) pressedAt = TopDown(Input::PointerPosition());
  }
};

}  // namespace

void Label(const Rect& pixels, std::string text, const Style& style) {
  Global<Frame>().Add({pixels, std::move(text), style});
}

bool Button(const Rect& pixels, std::string text, const Style& style) {
  Frame& frame = Global<Frame>();
  frame.Add({pixels, std::move(text), style, true});
  return Input::PointerUp() && pixels.Contains(frame.pressedAt) && pixels.Contains(TopDown(Input::PointerPosition()));
}

const std::vector<Item>& Items() { return Global<Frame>().items; }

}  // namespace Tovane::Overlay
