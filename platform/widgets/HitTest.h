// What the interface shows and what the pointer can reach, in the order it is drawn: by camera, then by sorting order,
// then by place in the tree. Points are screen pixels from the lower left corner.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace Tovane {

class Text;

namespace HitTest {

// The topmost node in the pointer's way; null where the pointer goes through to the board.
Node* NodeAt(Vec2 screenPoint);

// The node whose handlers a tap there reaches, if any.
Node* TapTargetAt(Vec2 screenPoint);

Vec2 CenterOnScreen(const Node& node);

// Whether a tap at the node's centre lands on the node or on something in it: it is neither hidden nor covered.
bool IsExposed(const Node& node);

// Whether the node is shown on a canvas that takes the pointer, whatever may lie over it.
bool IsWithinReach(const Node& node);

// In drawing order: the nodes that would react to a tap at their centre, and the texts that can be seen, covered or
// not.
std::vector<Node*> TappableNodes();
std::vector<Text*> ShownTexts();

}  // namespace HitTest
}  // namespace Tovane
