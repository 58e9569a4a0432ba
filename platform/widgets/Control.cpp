/*
 * Decides whether a control reacts, which tint its state gives and which points hit it.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/CanvasGroup.h"

namespace Tovane {
namespace {

constexpr Color kHoveredTint{0.95f, 0.94f, 0.92f};
constexpr Color kPressedTint{0.84f, 0.82f, 0.8f};
constexpr Color kUnavailableTint{0.72f, 0.72f, 0.74f};

}  // namespace

bool Control::TakesTaps() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    // Every group up to the root counts, but a disabled one has no say.
    const CanvasGroup* group = node->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return m_Interactable && IsActiveAndEnabled();
}

void Control::Affect(WidgetScope& scope) const {
  if (!m_Feedback || !Enabled()) return;
  // The first state that applies wins, so a pressed control does not add the hover tint.
  if (!m_Interactable) {
    scope.tint = scope.tint * kUnavailableTint;
  } else if (m_Pressed) {
    scope.tint = scope.tint * kPressedTint;
  } else if (m_Hovered && TakesTaps()) {
    scope.tint = scope.tint * kHoveredTint;
  }
}

bool Control::Catches(Vec2 localPoint) const {
  const Rect rect = GetNode().LocalRect();
  // The padding goes on every side: 5 turns 100 x 40 into 110 x 50 round the same centre.
  return Rect::Around(rect.Center(), rect.Size() + Vec2(2, 2) * m_HitPadding).Contains(localPoint);
}

}  // namespace Tovane
