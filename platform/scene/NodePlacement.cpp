// Node's transform and rectangle.
#include "platform/scene/Node.h"

namespace Tovane {

// SetSizeDelta goes first, because it tells the parent about a new size and Place does not. Place
// then stores the rest.
void Node::SetPlacement(const Placement& placement) {
  SetSizeDelta(placement.sizeDelta);
  Place(m_Placement, placement);
}

void Node::SetSizeDelta(Vec2 size) {
  if (size != m_Placement.sizeDelta) NotifyParent();
  Place(m_Placement.sizeDelta, size);
}

Vec3 Node::LocalPosition() const { return m_Placement.position + AnchorPoint(); }
void Node::SetLocalPosition(Vec3 position) { Place(m_Placement.position, position - AnchorPoint()); }

Vec3 Node::Position() const {
  // Depth simply adds up along the ancestors, whatever their scale and rotation.
  return {LocalToWorld().origin, m_Placement.position.z + (m_Parent ? m_Parent->Position().z : 0)};
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

float Node::Rotation() const { return LocalRotation() + (m_Parent ? m_Parent->Rotation() : 0); }
Vec3 Node::WorldScale() const { return m_Parent ? LocalScale() * m_Parent->WorldScale() : LocalScale(); }

Vec3 Node::ToWorld(Vec3 localPoint) const {
  return {LocalToWorld().Point(localPoint.XY()), localPoint.z + Position().z};
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  return {LocalToWorld().Inverse().Point(worldPoint.XY()), worldPoint.z - Position().z};
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Place(m_Placement.anchorMin, min);
  Place(m_Placement.anchorMax, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The size must be set first, since the position is worked out from it. With x from 10 to 110
  // and a pivot of 0.5, the width is 100 and the position 10 + 100 * 0.5 = 60.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + SizeDelta() * Pivot());
}

const Affine& Node::LocalToWorld() const {
  Resolve();
  return m_LocalToWorld;
}

Vec2 Node::Size() const {
  Resolve();
  return m_Size;
}

Vec2 Node::AnchorSpan() const {
  return m_Parent ? m_Parent->Size() * (m_Placement.anchorMax - m_Placement.anchorMin) : Vec2();
}

// The point between the anchors that the position counts from, in the parent's coordinates.
Vec2 Node::AnchorPoint() const {
  if (!m_Parent) return {};
  // In a parent 200 wide with its pivot at 0.5, two anchors at 1 give 200 * (1 - 0.5) = 100, the
  // right edge.
  return m_Parent->Size() * (m_Placement.anchorMin - m_Parent->Pivot()) + AnchorSpan() * Pivot();
}

void Node::Invalidate() {
  // A stale node ends the walk, as its descendants are stale already. Resolve keeps this true: it
  // brings the parent up to date before it clears its own flag.
  if (std::exchange(m_Stale, true)) return;
  for (const auto& child : m_Children) child->Invalidate();
}

void Node::Resolve() const {
  if (!m_Stale) return;
  const Vec3 angles = m_Placement.angles;
  const Vec2 foreshortening(UnitVector(angles.y).x, UnitVector(angles.x).x);
  Affine local = Affine::From(LocalPosition().XY(), angles.z, m_Placement.scale.XY());
  // Scales components along the parent's axes, so it acts after the turn about z.
  local.xAxis = local.xAxis * foreshortening;
  local.yAxis = local.yAxis * foreshortening;

  m_Size = AnchorSpan() + m_Placement.sizeDelta;
  m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
  m_Stale = false;
}

}  // namespace Tovane
