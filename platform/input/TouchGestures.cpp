/*
 * Finds the shared behaviour in the current scene or adds it on a new node, and passes each new
 * pointer press to its listeners.
 */
#include "platform/input/TouchGestures.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace Tovane {

TouchGestures& TouchGestures::Shared() {
  if (TouchGestures* existing = Scene::Current().FindBehaviour<TouchGestures>()) return *existing;
  return Node::Create("TouchGestures").Add<TouchGestures>();
}

void TouchGestures::OnFrame() {
  if (Input::PointerDown()) onTouchStart(Input::PointerPosition());
}

}  // namespace Tovane
