/*
 * Keeps interface elements over points of the world, and nodes at an offset from a target. A
 * WorldUI hands its element, point and offsets to a WorldUIBinding whenever one of its own setters
 * changes them, and late in the frame asks the binding to project the point and move the element.
 * Dirty flags on both force a placement that would otherwise be skipped. FollowTarget works apart
 * from this and uses no camera.
 */
#include "ui/world/WorldUI.h"

#include "core/log/Log.h"
#include "ui/layout/UIHelper.h"

namespace Tovane {

void WorldMgr::OnSingletonInit() {
  if (m_WorldRoot) return;
  m_WorldRoot = Scene::Current().FindBehaviour<WorldRoot>();
  if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

void WorldUIBinding::Set(Node* targetUI, Node* targetObject, Vec3 uiOffset, Vec3 worldOffset) {
  // The mode drops to None first, so a call with a null argument also ends an earlier binding.
  m_BindMode = BindMode::None;
  if (!targetUI || !targetObject) return;
  m_TargetUI = targetUI;
  m_TargetObject = targetObject;
  m_UIOffset = uiOffset;
  m_WorldOffset = worldOffset;
  m_IsDirty = true;
  m_BindMode = BindMode::Transform;
}

void WorldUIBinding::Set(Node* targetUI, Vec3 targetPosition, Vec3 uiOffset, Vec3 worldOffset) {
  m_BindMode = BindMode::None;
  if (!targetUI) return;
  m_TargetUI = targetUI;
  m_TargetPosition = targetPosition;
  m_UIOffset = uiOffset;
  m_WorldOffset = worldOffset;
  m_IsDirty = true;
  m_BindMode = BindMode::Position;
}

void WorldUIBinding::Update() {
  if (m_BindMode == BindMode::None) return;
  try {
    const Vec3 followed = m_BindMode == BindMode::Transform ? m_TargetObject->Position() : m_TargetPosition;
    // The world offset is added before the projection and the UI offset after it, so only the
    // first changes with the camera's view.
    ScenePosition2UIPosition(*Ref(Camera::Main()), UIHelper::UICamera(), followed + m_WorldOffset, *m_TargetUI,
                             m_UIOffset);
  } catch (const std::exception& error) {
    Log::e(error);
  }
}

void WorldUIBinding::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePosition,
                                              Node& ui) {
  // Viewport coordinates run from 0 to 1 across either camera's view, so a point at (0.5, 0.5)
  // lands in the middle of the UI view whatever its size.
  const Vec3 placed = uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(scenePosition));
  // m_OldPos is empty until the first placement and so equals no position, which makes the first
  // call move the element.
  if (!m_IsDirty && m_OldPos == placed) return;
  m_IsDirty = false;
  m_OldPos = placed;
  ui.SetPosition(placed);
  const Vec3 local = ui.LocalPosition();
  // The projection also yields a depth; zeroing the local z keeps the element in its parent's
  // plane.
  ui.SetLocalPosition({local.x, local.y, 0});
}

// The offset is added only when the element is moved, so that it never adds up while the point stays still.
void WorldUIBinding::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePosition,
                                              Node& ui, Vec3 uiOffset) {
  // Both values are copied first because the call below overwrites them. With an offset of 20 in
  // y, a move to local y 100 ends at 120; adding it again for a still point would give 140.
  const std::optional<Vec3> before = m_OldPos;
  const bool dirty = m_IsDirty;
  ScenePosition2UIPosition(sceneCamera, uiCamera, scenePosition, ui);
  if (dirty || m_OldPos != before) ui.SetLocalPosition(ui.LocalPosition() + uiOffset);
}

void WorldUI::Describe(Fields& fields) {
  FIELDS(m_WorldOffset, m_UIOffset);
  OPTIONAL_FIELDS(m_TargetUI);
}

void WorldUI::SetTargetUI(Node* target) {
  m_TargetUI = target;
  UpdateBinding();
}

void WorldUI::SetWorldOffset(Vec3 offset) {
  m_WorldOffset = offset;
  UpdateBinding();
}

void WorldUI::SetUIOffset(Vec3 offset) {
  m_UIOffset = offset;
  UpdateBinding();
}

// The flag here lets OnLateFrame run for a point out of view; the binding's flag makes it place
// the element even if the point has not moved.
void WorldUI::SetDirty() {
  m_IsDirty = true;
  if (m_Binding) m_Binding->SetDirty();
}

// Also records the view position, so viewPos() is as fresh as the last call made with a main
// camera. A view x of -0.1 still counts as in view, 1.3 does not. The stored depth is the
// difference in world z from the camera.
bool WorldUI::IsWorldPositionInView(Vec3 position) {
  constexpr float kLow = -0.2f, kHigh = 1.2f;
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec2 view = camera->WorldToViewportPoint(position);
  m_ViewPos = {view, position.z - camera->GetNode().Position().z};
  return view.x >= kLow && view.x <= kHigh && view.y >= kLow && view.y <= kHigh;
}

void WorldUI::UpdateBinding() {
  if (!m_TargetUI) return;
  m_IsDirty = true;
  OnWorldUIBinding();
}

WorldUIBinding& WorldUI::Binding() {
  if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
  return *m_Binding;
}

void WorldUI::OnLateFrame() {
  // IsNeedUpdate comes first so that its view test, which refreshes m_ViewPos, runs even when the
  // flag is set.
  if (!m_Binding || !(IsNeedUpdate() || m_IsDirty)) return;
  m_IsDirty = false;
  m_Binding->Update();
}

void WorldUIBindPos::Describe(Fields& fields) {
  WorldUI::Describe(fields);
  FIELDS(m_FollowPosition);
}

void WorldUIBindPos::SetFollowPosition(Vec3 position) {
  m_FollowPosition = position;
  UpdateBinding();
}

void WorldUIBindPos::OnWorldUIBinding() {
  Binding().Set(m_TargetUI.Get(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

void WorldUIBindTransform::Describe(Fields& fields) {
  WorldUI::Describe(fields);
  OPTIONAL_FIELDS(m_FollowObject);
}

void WorldUIBindTransform::OnWorldUIBinding() {
  if (m_FollowObject) Binding().Set(m_TargetUI.Get(), m_FollowObject.Get(), m_UIOffset, m_WorldOffset);
}

bool WorldUIBindTransform::IsNeedUpdate() {
  return m_FollowObject && IsWorldPositionInView(m_FollowObject->Position());
}

void FollowTarget::Describe(Fields& fields) {
  FIELDS(m_Offset, m_Axis, m_LookAtTarget);
  OPTIONAL_FIELDS(m_Target);
}

void FollowTarget::SetTarget(Node* target) {
  m_Target = target;
  Follow();
}

// With target (4, 3, 0), axis (1, 0, 1) and offset (0, 2, 0) the node goes to (4, 2, 0). Without a
// target it stays put.
void FollowTarget::Follow() {
  if (!m_Target) return;
  const Vec3 at = m_Target->Position();
  GetNode().SetPosition({at.x * m_Axis.x + m_Offset.x, at.y * m_Axis.y + m_Offset.y, at.z * m_Axis.z + m_Offset.z});
  // The angle comes from the offset alone: (3, 3) gives -135 degrees, pointing back at the target.
  // A zero offset has no direction, so the rotation is left as it is.
  if (m_LookAtTarget && (m_Offset.x != 0 || m_Offset.y != 0)) {
    GetNode().SetRotation(std::atan2(-m_Offset.y, -m_Offset.x) / kRadiansPerDegree);
  }
}

}  // namespace Tovane
