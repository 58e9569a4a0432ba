// How commands name nodes, and where they are. "Panel/Node" is an active Node anywhere below an active Panel, with as
// many names between as it takes to tell it from others; where that is not enough, "#2" picks the second in the tree.
#pragma once

#include "platform/scene/Node.h"
#include "tools/drive/Driver.h"

namespace Brindlecote::Drive {

// Of several, the first that a tap can reach, or else the first. Throws Refusal when there is none.
Node& FindNamed(std::string_view name);

std::string NameOf(const Node& node);

// The screen point at the centre of that node. Throws Refusal when it is hidden or covered.
Vec2 ReachableCenter(std::string_view name);

// Between the screen's points and the commands' pixels, which count from the top. It is its own inverse.
Vec2 FlipVertically(Vec2 point);

}  // namespace Brindlecote::Drive
