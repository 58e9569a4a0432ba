/*
 * Lets a node be dragged along one or both axes and then settles it a whole number of gaps from
 * its starting position. OnDrag moves the node by the pointer's delta, more weakly the further it
 * is out of range. OnEndDrag works out the resting place and stores it in m_targetPos, and OnFrame
 * eases the node there in fixed ticks. Init comes first, since it sets the start and the range
 * that the drags rely on.
 */
#include "ui/scrolling/ScrollLimiterRect.h"

#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/widgets/LayoutRule.h"

namespace Tovane {
namespace {

constexpr float kTickSeconds = 0.02f;

// The share of the pointer's way that the node follows; within the range it is `otherwise`.
float Give(float position, float min, float max, float otherwise) {
  constexpr float kFreeOvershoot = 20, kLeastGive = 0.001f;
  if (position > min && position < max) return otherwise;
  const float overshoot = position <= min ? min - position : position - max;
  // The first 20 units past the edge still follow fully; at 40 the node follows by 20 / 40, half
  // the pointer's way.
  return std::max(kFreeOvershoot / std::max(overshoot, kFreeOvershoot), kLeastGive);
}

}  // namespace

void ScrollLimiterRect::Describe(Fields& fields) {
  FIELDS(interactable, IsLimit, IsClamp, Horizon, Vertical, HorizonGap, VerticalGap, step, StopDistance);
  OPTIONAL_FIELDS(m_viewPort);
}

void ScrollLimiterRect::Init() {
  constexpr float kStopShare = 0.001f;
  if (StopDistance <= 0 && (Horizon || Vertical)) {
    // The smaller gap of the axes in use decides: a gap of 100 gives a stop distance of 0.1.
    StopDistance = std::min(Horizon ? HorizonGap : VerticalGap, Vertical ? VerticalGap : HorizonGap) * kStopShare;
  }
  // The range is computed from node sizes, so layout has to be settled before it.
  LayoutRule::ApplyAll();
  UpdateInitPos();
}

void ScrollLimiterRect::UpdateInitPos() {
  // Must precede the clamp below, which starts the node at m_Max and which SetRange switches off
  // when there is no viewport.
  SetRange();
  m_init = GetNode().AnchoredPosition();
  if (IsClamp) m_init = {Horizon ? m_Max.x : m_init.x, Vertical ? m_Max.y : m_init.y};
  GetNode().SetAnchoredPosition(m_init);
}

void ScrollLimiterRect::SetRange() {
  if (!m_viewPort) {
    PlatformLog::Error("ViewPort is null,please set it and try again");
    // With clamping off, a release skips ClampX and ClampY; m_Min and m_Max keep the values they
    // had.
    IsClamp = false;
    return;
  }
  const Node& node = GetNode();
  const Vec2 one =
      m_viewPort->AnchoredPosition() + m_viewPort->Pivot() * m_viewPort->Size() - node.Pivot() * node.Size();
  const Vec2 other = one - m_viewPort->Size() + node.Size();
  // With centred pivots, a viewport of 100 at 0 and a node of 300, the two positions are -100 and
  // 100. A node smaller than the viewport yields them in reverse, hence the sorting.
  m_Min = {std::min(one.x, other.x), std::min(one.y, other.y)};
  m_Max = {std::max(one.x, other.x), std::max(one.y, other.y)};
}

float ScrollLimiterRect::GetLimitedPos(float originPos, float initPos, float gap) {
  // A gap of zero or less means no stepping on this axis, and leaving here also avoids dividing by
  // zero.
  if (originPos == initPos || gap <= 0) return originPos;
  const float steps = (originPos - initPos) / gap;
  const float offset = gap * (steps < 0 ? -std::ceil(-steps - 0.5f) : std::ceil(steps + 0.5f));
  PlatformLog::Info(Format("{0},{1}", originPos, initPos - offset));
  return initPos + offset;
}

void ScrollLimiterRect::OnBeginDrag(const PointerEvent&) {
  if (!interactable) return;
  // Drops any easing under way, or Tick would pull the node against the pointer.
  m_targetPos.reset();
  if (IsClamp) SetRange();
}

void ScrollLimiterRect::OnDrag(const PointerEvent& event) {
  const Vec2 position = GetNode().AnchoredPosition();
  const float giveX = Horizon ? Give(position.x, m_Min.x, m_Max.x, 1) : 1;
  // While y is within its range it takes over the horizontal give, so a node 40 units out sideways
  // moves at half speed both ways.
  const float giveY = Give(position.y, m_Min.y, m_Max.y, giveX);
  GetNode().SetAnchoredPosition(position + event.delta * Vec2(Horizon ? giveX : 0, Vertical ? giveY : 0));
}

void ScrollLimiterRect::OnEndDrag(const PointerEvent&) {
  if (!IsLimit || !interactable) return;
  Vec2 target = GetNode().AnchoredPosition();
  if (Horizon) target.x = GetLimitedPos(target.x, m_init.x, HorizonGap);
  // Clamped after the stepping, because a whole number of gaps can end outside the range.
  if (Horizon && IsClamp) target.x = ClampX(target.x);
  if (Vertical) target.y = GetLimitedPos(target.y, m_init.y, VerticalGap);
  if (Vertical && IsClamp) target.y = ClampY(target.y);
  m_targetPos = target;
}

void ScrollLimiterRect::OnFrame() {
  // Fixed ticks keep the easing independent of the frame rate: a frame of 0.05 seconds runs two
  // ticks and carries 0.01 over.
  for (m_Unticked += Clock::GameDelta(); m_Unticked >= kTickSeconds; m_Unticked -= kTickSeconds) Tick();
  if (m_targetPos) Scene::Current().WantFrame();
}

void ScrollLimiterRect::Tick() {
  if (!interactable || !m_targetPos || StopDistance <= 0) return;
  const Vec2 target = *m_targetPos;
  // Each tick covers the share `step` of the remaining way: at 0.1, a distance of 100 shrinks to
  // 90, then 81.
  const Vec2 next = Lerp(GetNode().AnchoredPosition(), target, Clamp01(step));
  // Shares alone would never quite arrive, so within StopDistance the node is put exactly on the
  // target, from the local copy because the member is now empty.
  if ((target - next).Length() <= StopDistance) m_targetPos.reset();
  GetNode().SetAnchoredPosition(m_targetPos ? next : target);
}

}  // namespace Tovane
