// Free helpers for interface nodes: re-parenting, tinting, the UI camera and whether the finger is on the interface.
#pragma once

#include "platform/render/Camera.h"

namespace Tovane {
namespace UIHelper {

// The camera of the UI root, which the panel manager makes on first use.
Camera& UICamera();

// Moves `child` below `parent` with the anchored position, size and scale that it had in its old parent.
void AttachUI(Node& child, Node& parent);

// Tints every image and text of the node and all its descendants: grey for what is unavailable, white to restore.
void SetColor(Node& node, Color color);
inline void SetGray(Node& node) { SetColor(node, {0.5f, 0.5f, 0.5f}); }
inline void SetWhite(Node& node) { SetColor(node, {}); }

// Whether the pointer is down on something of the interface that a tap reaches; false while it is up.
bool IsPointerOverUI();

}  // namespace UIHelper
}  // namespace Tovane
