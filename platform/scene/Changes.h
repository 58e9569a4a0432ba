// The scene's count of changes. Whatever alters what the screen may show notes it here: a node's placement, activity or
// place in the tree, and the setters of drawables, texts, materials and cameras. A frame in which the count did not
// move is neither recorded nor compared again, and a change that no paced animation made asks for the next frame at
// full pace (Scene::WantFrame).
//
// A change that names its node lets the next record of the screen take over all that lies outside the node's tree from
// the last; one that names none has the whole screen recorded afresh.
#pragma once

#include <cstdint>
#include <utility>

namespace Tovane {
class Behaviour;
class Node;
}  // namespace Tovane

namespace Tovane::Changes {

void Note();
// Of the node, or of what one of its behaviours shows or lends the nodes below it.
void Note(Node& node);
void Note(const Behaviour& behaviour);

// Of all changes, and of those made outside a Paced scope.
uint64_t Revision();
uint64_t UnpacedRevision();
// The revision of the last change that named no node.
uint64_t LooseRevision();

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

// The same, of the owner: a node or a behaviour.
template <class Owner, class T, class V>
void Set(Owner& owner, T& member, V&& value) {
  if (member == value) return;
  member = std::forward<V>(value);
  Note(owner);
}

}  // namespace Tovane::Changes
