#include "platform/render/Overlay.h"

#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace Tovane::Overlay {
namespace {

Vec2 TopDown(Vec2 screen) { return {screen.x, Screen::Current().height - screen.y}; }

// Forgets the last frame's items as the next frame begins, and where the pointer went down.
class Frame : public Object {
 public:
  Frame() { Scene::Current().frameBegins.Add({this, &Frame::Begin}); }

  std::vector<Item> items;
  Vec2 pressedAt{-1, -1};

 private:
  void Begin() {
    items.clear();
    if (Input::PointerDown()) pressedAt = TopDown(Input::PointerPosition());
  }
};

}  // namespace

void Label(const Rect& pixels, std::string text, const Style& style) {
  Global<Frame>().items.push_back({pixels, std::move(text), style});
}

bool Button(const Rect& pixels, std::string text, const Style& style) {
  Frame& frame = Global<Frame>();
  frame.items.push_back({pixels, std::move(text), style, true});
  return Input::PointerUp() && pixels.Contains(frame.pressedAt) && pixels.Contains(TopDown(Input::PointerPosition()));
}

const std::vector<Item>& Items() { return Global<Frame>().items; }

}  // namespace Tovane::Overlay
