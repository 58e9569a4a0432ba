// The scene's count of changes. Whatever alters what the screen may show notes it here: a node's placement, activity or
// place in the tree, and the setters of drawables, texts, materials and cameras. A frame in which the count did not
// move is neither recorded nor compared again, and a change that no paced animation made asks for the next frame at
// full pace (Scene::WantFrame).
#pragma once

#include <cstdint>
#include <utility>

namespace Tovane::Changes {

void Note();

// Of all changes, and of those made outside a Paced scope.
uint64_t Revision();
uint64_t UnpacedRevision();

// What changes while one stands is the work of something that asks for its own frames, as a tween or an animator, or
// follows from other changes, as the layout does.
class Paced {
 public:
  Paced();
  ~Paced();
  Paced(const Paced&) = delete;
};

// Sets the member and notes a change, if there is one.
template <class T, class V>
void Set(T& member, V&& value) {
  if (member == value) return;
  member = std::forward<V>(value);
  Note();
}

}  // namespace Tovane::Changes
