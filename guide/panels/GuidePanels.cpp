/*
 * Drives a pointing hand and two kinds of dimming layer. The hand is placed on its target frame by
 * frame, and its bob restarts when the target has moved. One mask panel passes its canvas sorting
 * order to a listener. The other mask measures its target in the viewport on each frame and hands
 * the hole's centre, size and clipping edge to the shader.
 */
#include "guide/panels/GuidePanels.h"

#include "core/events/EventSystem.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScrollView.h"
#include "ui/layout/Rects.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

// --- GuideHandPanel ---

void GuideHandPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_HandImage, m_FlySpeed, m_OffsetPos, m_MoveToPos, m_Button);
}

void GuideHandPanel::OnUIInit() { m_Button->onClick.Add({this, &GuideHandPanel::OnButtonClick}); }

void GuideHandPanel::OnPanelOpen(const Args& args) {
  if (args.empty()) {
    // Without arguments the panel is its own target and its button is switched on, which lets
    // OnButtonClick report the click.
    m_Target = &GetNode();
    m_Button->GetNode().SetActive(true);
    m_OffsetPos = kSelfOffset;
  } else {
    m_Button->GetNode().SetActive(false);
    // An argument that is not a node leaves no target: the hand then stays where it is and
    // GetHandPos gives the zero vector.
    m_Target = args[0].Or(Ref<Node>());
    if (args.size() > 1) m_OffsetPos = args[1].Or(m_OffsetPos);
  }
  PlaceHand();
}

Vec3 GuideHandPanel::GetHandPos() const { return m_Target ? m_Target->Position() : Vec3(); }

// The hand follows a moving target, and starts its bob again wherever the target stops.
void GuideHandPanel::PlaceHand() {
  if (!m_Target || !m_HandImage) return;
  const Vec3 target = m_Target->Position();
  // Just x and y are compared, so a move in depth alone does not shift the hand. Without this
  // return the bob would restart on each frame.
  if (target.x == m_OldPos.x && target.y == m_OldPos.y) return;
  Node& hand = *m_HandImage;
  hand.SetPosition(target);
  // The target's place is set in world space, but the offset is added in the units of the hand's
  // parent.
  hand.SetLocalPosition(hand.LocalPosition() + m_OffsetPos);
  // The old bob repeats forever towards its old place, so it must end before a new one starts. A
  // zero m_MoveToPos leaves the hand still.
  Tweens::Kill(hand);
  if (m_MoveToPos != Vec3()) {
    Tweens::MoveLocal(hand, hand.LocalPosition() + m_MoveToPos, kBobSeconds).SetEase(Ease::Linear).Forever();
  }
  // The target's position is kept, not the hand's, which the bob keeps changing.
  m_OldPos = target;
}

void GuideHandPanel::OnButtonClick() {
  if (!m_Target || m_Target.Get() == &GetNode()) EventSystem::S().Send(EngineEventID::OnWorldHandBeClick);
}

// --- HighlightMaskPanel ---

void HighlightMaskPanel::OnPanelOpen(const Args& args) {
  // Opened without arguments, the panel keeps the listener it had.
  if (!args.empty()) m_OnSortingLayerUpdateListener = args[0].Or(SortingListener());
  OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
  if (const Canvas* canvas = GetNode().Get<Canvas>()) m_OnSortingLayerUpdateListener(canvas->SortingOrder());
}

// --- GuideHighlightMask ---

void GuideHighlightMask::Describe(Fields& fields) { FIELDS(m_Shape, m_Target, m_RawImage, m_RadiumRadio); }

void GuideHighlightMask::OnWake() {
  const UIMgr* manager = UIMgr::Existing();
  const UIRoot* root = manager ? manager->uiRoot() : nullptr;
  // Height over width: a 16:9 camera gives 0.5625. Without a UI root the value stays 1.
  if (root) m_Radio = 1 / root->uiCamera().Aspect();
  if (!m_RawImage) m_RawImage = GetNode().Get<RawImage>();
  if (m_RawImage) {
    m_RawImage->SetMaterial(m_Material);
    // The colour turns black, but the alpha set on the image is kept as the strength of the dim.
    m_RawImage->SetColor({0, 0, 0, m_RawImage->GetColor().a});
  }
}

void GuideHighlightMask::SetTarget(Node* target) {
  m_Target = target;
  // The clipping edge belongs to the old target, so the next frame looks for the scroll view
  // again.
  m_IsDirty = true;
}

void GuideHighlightMask::CheckEdge() {
  m_IsDirty = false;
  // The search starts at the parent, so a target that is itself a scroll view is not clipped by
  // its own area. m_Target must be set, which OnFrame checks first.
  const ScrollView* scroll = m_Target->Parent() ? m_Target->Parent()->GetInParents<ScrollView>() : nullptr;
  m_NeedCheckEdge = scroll != nullptr;
  if (!scroll) return;
  const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(scroll->GetNode());
  // Measured once per SetTarget, unlike the hole: a scroll view that moves later keeps its old
  // edge.
  m_Edge = Rect::Between(min, max);
}

void GuideHighlightMask::OnFrame() {
  if (!m_Target || !m_RawImage) return;
  if (m_IsDirty) CheckEdge();
  const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(*m_Target);
  Material& material = m_RawImage->GetMaterial();
  material.SetShader(Shader::Hole);
  // A target from 0.2 to 0.6 across has its centre at 0.4 and a width of 0.4 * 0.49 = 0.196,
  // measured from the centre to one side.
  const float width = (max.x - min.x) * kHoleShare, height = (max.y - min.y) * kHoleShare;
  material.Set("_CenterX", (min.x + max.x) * 0.5f);
  material.Set("_CenterY", (min.y + max.y) * 0.5f);
  material.Set("_Width", width);
  material.Set("_Height", height);
  material.Set("_Radio", m_Radio);
  material.Set("_Shape", static_cast<int>(m_Shape));
  // The shorter side sets the corner size: 0.196 by 0.098 with a m_RadiumRadio of 0.5 gives 0.049.
  if (m_Shape == Shape::CircleSquare) material.Set("_Radium", std::min(width, height) * m_RadiumRadio);
  if (!m_NeedCheckEdge) {
    // Written out even when no clipping is needed, as the material would keep the 1 of an earlier
    // target.
    material.Set("_CheckEdge", -1);
    return;
  }
  material.Set("_CheckEdge", 1);
  const Vec2 edgeMin = m_Edge.Min(), edgeMax = m_Edge.Max();
  material.SetVector("_Edge", {edgeMin.x, edgeMin.y, edgeMax.x, edgeMax.y});
}

}  // namespace Tovane
