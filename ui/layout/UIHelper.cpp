/*
 * Reaches the UI camera through the panel manager's root and applies layout and colour changes to
 * nodes.
 */
#include "ui/layout/UIHelper.h"

#include "platform/input/Input.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/panels/UIMgr.h"

namespace Tovane::UIHelper {

Camera& UICamera() { return Ref(UIMgr::S().uiRoot())->uiCamera(); }

void AttachUI(Node& child, Node& parent) {
  // Read before SetParent and written back after it, so whatever the move does to them is undone.
  const Vec2 position = child.AnchoredPosition(), size = child.SizeDelta();
  const Vec3 scale = child.LocalScale();
  child.SetParent(&parent);
  child.SetAnchoredPosition(position);
  child.SetSizeDelta(size);
  child.SetLocalScale(scale);
}

void SetColor(Node& node, Color color) {
  for (Image* image : node.GetAllInChildren<Image>(true)) image->SetColor(color);
  for (Text* text : node.GetAllInChildren<Text>(true)) text->SetColor(color);
}

// The hit test runs only while the pointer is held.
bool IsPointerOverUI() { return Input::PointerHeld() && HitTest::NodeAt(Input::PointerPosition()) != nullptr; }

}  // namespace Tovane::UIHelper
