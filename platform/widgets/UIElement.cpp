/*
 * Shows and hides elements by fading a canvas group while the entrances below it move and scale.
 * Show and Hide change m_IsVisible at once, then run one sequence that joins the fade with every
 * entrance's Arrive or Leave. Each entrance keeps its progress in m_Arrived, from 0 when away to 1
 * at rest, and Pose alone turns that into a place and a scale.
 */
#include "platform/widgets/UIElement.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/CanvasGroup.h"

namespace Tovane {
namespace {

// The element has faded away by then, so there is no need to go all the way back.
constexpr float kLeavingShare = 0.4f;

std::vector<UIElement*> FindElements(std::string_view name) {
  std::vector<UIElement*> elements = Scene::Current().Root().GetAllInChildren<UIElement>();
  std::erase_if(elements, [name](const UIElement* element) { return element->ElementName() != name; });
  return elements;
}

Tween FadeGroup(CanvasGroup& group, float to, float seconds) {
  // Starts from the present alpha, so a fade that replaces another one does not jump.
  return Tweens::Number(group, group.Alpha(), to, seconds, [&group](float alpha) { group.SetAlpha(alpha); });
}

}  // namespace

Tween Entrance::Arrive() {
  // Posed at once, so that the node does not wait out its delay at its resting place.
  Pose(0);
  return Travel(1, m_Seconds).SetEase(m_Ease).SetDelay(m_Delay);
}

Tween Entrance::Leave(float seconds) {
  // From rest it goes back to 0.6. An entrance that had only reached 0.3 stays there, where a
  // fixed goal would send it forwards.
  return Travel(std::min(m_Arrived, 1 - kLeavingShare), seconds).SetEase(Ease::InQuad);
}

void Entrance::Settle() { Pose(1); }

Tween Entrance::Travel(float to, float seconds) {
  return Tweens::Number(*this, m_Arrived, to, seconds, [this](float arrived) { Pose(arrived); });
}

// While the node is at rest others may move it, so its place is read whenever it sets out.
void Entrance::Pose(float arrived) {
  Node& node = GetNode();
  // Only a node that was at rest has its place read; read halfway, a passing place would become
  // the resting one.
  if (std::exchange(m_Arrived, arrived) == 1) {
    m_RestPosition = node.AnchoredPosition();
    m_RestScale = node.LocalScale();
  }
  if (m_Scale != 1) node.SetLocalScale(m_RestScale * Lerp(1.0f, m_Scale, 1 - arrived));
  // With an offset of (0, -200), 0.6 arrived is 80 below the resting place.
  if (m_Offset != Vec2()) node.SetAnchoredPosition(m_RestPosition + m_Offset * (1 - arrived));
}

void UIElement::ShowAll(std::string_view name, std::string_view category, bool instantly) {
  for (UIElement* element : FindElements(name)) {
    if (element->m_Category == category) element->Show(instantly);
  }
}

void UIElement::HideAll(std::string_view name, std::string_view category, bool instantly) {
  for (UIElement* element : FindElements(name)) {
    if (element->m_Category == category) element->Hide(instantly);
  }
}

void UIElement::Describe(Fields& fields) {
  FIELDS(m_ElementName, m_Category, m_StartHidden, m_AnimateAtStart, m_FadeInSeconds, m_HideSeconds);
}

void UIElement::OnWake() {
  // An element that animates at the start must be concealed as well, since Show does nothing while
  // m_IsVisible is set.
  if (m_StartHidden || m_AnimateAtStart) Conceal();
}

void UIElement::OnFirstFrame() {
  if (m_AnimateAtStart) Show();
}

void UIElement::StartHidden() {
  // Cleared so that OnFirstFrame does not show the element again.
  m_StartHidden = m_AnimateAtStart = false;
  m_Animation.Kill();
  Conceal();
}

void UIElement::Conceal() {
  m_IsVisible = false;
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  group.SetBlocksRaycasts(false);
  // Unseen at alpha 0, the entrances go back to rest, so the next Arrive reads their true place.
  for (Entrance* entrance : Entrances()) entrance->Settle();
}

void UIElement::Show(bool instantly) {
  if (m_IsVisible) return;
  // Ends a hiding that is still running, so that its Conceal comes before the new state is set and
  // not after it.
  FinishAnimation();
  if (m_IsVisible || IsDestroyed()) return;  // By a listener to the end of the hiding.

  m_IsVisible = true;
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
  m_Animation = Tweens::Sequence(*this).InRealTime().Append(FadeGroup(group, 1, m_FadeInSeconds));
  for (Entrance* entrance : Entrances()) m_Animation.Join(entrance->Arrive());
  m_Animation.OnComplete({this, [this] { onInAnimationsFinish.CallGuarded(); }});
  // Comes before the instant finish, so listeners hear the start first either way.
  onInAnimationsStart.CallGuarded();
  if (instantly) FinishAnimation();
}

void UIElement::Hide(bool instantly) {
  if (!std::exchange(m_IsVisible, false)) return;
  // Cuts a showing short where Show would finish a hiding, so the element leaves from wherever it
  // has got to.
  m_Animation.Kill();

  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  // Raycasts stay blocked until Conceal, so a fading element still covers what lies behind it.
  group.SetInteractable(false);
  m_Animation = Tweens::Sequence(*this).InRealTime().Append(FadeGroup(group, 0, m_HideSeconds).SetEase(Ease::InQuad));
  for (Entrance* entrance : Entrances()) m_Animation.Join(entrance->Leave(m_HideSeconds));
  m_Animation.OnComplete({this, [this] {
                            // Comes before the signal, so a listener that calls Show at once
                            // starts from the hidden state.
                            Conceal();
                            onOutAnimationsFinish.CallGuarded();
                          }});
  onOutAnimationsStart.CallGuarded();
  if (instantly) FinishAnimation();
}

std::vector<Entrance*> UIElement::Entrances() const {
  std::vector<Entrance*> entrances = GetNode().GetAllInChildren<Entrance>(true);
  // Entrances under a nested UIElement belong to that one and are left out.
  std::erase_if(entrances, [this](const Entrance* each) { return each->GetNode().GetInParents<UIElement>() != this; });
  return entrances;
}

}  // namespace Tovane
