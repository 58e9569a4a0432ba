/*
 * Slides sub-buttons or items between an expanded and a collapsed place, timing each slide by its
 * distance, and turns an arrow alongside. In PopupMenu, NextSubButton claims children from the
 * last one backwards and counts them in m_ButtonCount; Pop and Pull walk the children in that same
 * order and hide those past the count. A sub-button claimed while the menu is expanded is
 * therefore not placed until the next Pop. PopupAction keeps a state of its own and moves its
 * whole array at once.
 */
#include "ui/menus/PopupMenus.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"
#include "ui/panels/UITools.h"

namespace Tovane {
namespace {

constexpr char kLabel[] = "Text";

// A click pulls in what has popped out, and pops out anything else.
template <class Menu>
void Toggle(Menu& menu) {
  // kNone counts as not popped, so a click in that state asks for an expand.
  if (menu.currentState() == PopState::kPop) {
    menu.Pull(true);
  } else {
    menu.Pop(true);
  }
}

// Stops whatever slides the node, and turns its arrow. The same for menus and for their items.
void TurnArrow(Image* arrow, Vec3 angle, float duration) {
  if (!arrow) return;
  Node& node = arrow->GetNode();
  // Ends a turn still under way, so that two tweens do not pull the arrow to different angles.
  Tweens::Kill(node);
  Tweens::Rotate(node, angle.z, duration);
}

// A distance of 100 at a speed of 200 takes 0.5 s. The speed is a divisor and must not be 0.
float SecondsToCover(Vec3 from, Vec3 to, float speed) { return (to - from).Length() / speed; }

}  // namespace

// --- PopupMenu ---

void PopupMenu::Describe(Fields& fields) {
  FIELDS(m_Direction, m_AnimSpeed);
  OPTIONAL_FIELDS(m_ContextRoot, m_ControllerButton, m_DirImage);
}

void PopupMenu::OnWake() {
  if (m_ControllerButton) m_ControllerButton->onClick.Add({this, &PopupMenu::OnClickSelf});
  // While m_ButtonCount is 0 this hides every child at once, without a slide.
  Pull(false);
}

void PopupMenu::OnClickSelf() { Toggle(*this); }

void PopupMenu::SetControllerButtonText(const std::string& text) {
  if (!m_ControllerButton) return;
  if (Text* label = UIFinder::Find<Text>(&m_ControllerButton->GetNode(), kLabel)) label->SetText(text);
}

Node* PopupMenu::NextSubButton(Action listener) {
  if (!m_ContextRoot || m_ButtonCount >= m_ContextRoot->ChildCount()) return nullptr;
  // With 5 children the first call takes index 4 and the next index 3, the order in which Pop
  // places them.
  Node& child = m_ContextRoot->Child(m_ContextRoot->ChildCount() - (m_ButtonCount + 1));
  ++m_ButtonCount;
  if (Button* button = child.Get<Button>()) {
    // ResetSubButtons only zeroes the count, so listeners from the child's earlier use are dropped
    // here, also when no new one is given.
    button->onClick.Clear();
    if (listener) button->onClick.Add(std::move(listener));
  }
  return &child;
}

bool PopupMenu::AddSubButton(const std::string& name, Action listener) {
  Node* child = NextSubButton(std::move(listener));
  if (!child) return false;
  if (Text* label = UIFinder::Find<Text>(child, kLabel)) label->SetText(name);
  return true;
}

Node* PopupMenu::AddCustomSubButton(Action listener) { return NextSubButton(std::move(listener)); }

// From the last child backwards, each sub-button in use goes its own size further out than the one before.
void PopupMenu::Pop(bool) {
  if (!m_ContextRoot) return;
  m_CurrentState = eState::kPop;
  // With direction (0, 1, 0), a gap of 5 and children 40 high, the targets are y = 45, 85, 125 and
  // so on.
  Vec2 reach = m_Direction.XY() * FirstGap();
  float lastDuration = 0;
  const std::vector<Node*> children = m_ContextRoot->Children();
  for (int i = 0; i < std::ssize(children); ++i) {
    Node& child = *children[children.size() - 1 - i];
    // A slide from Pull hides its child on completion, so it has to end before the child is sent
    // out again.
    Tweens::Kill(child);
    if (i >= m_ButtonCount) {
      child.SetActive(false);
      continue;
    }
    const Vec2 size = child.Size();
    reach += Vec2(size.x * m_Direction.x, size.y * m_Direction.y);
    const Vec3 target(reach, 0);
    // Measured from where the child stands now, so reversing half way takes less time. The value
    // left after the loop belongs to the furthest sub-button and times the arrow; with none in use
    // it is 0.
    lastDuration = SecondsToCover(child.LocalPosition(), target, m_AnimSpeed);
    Tweens::MoveLocal(child, target, lastDuration);
    child.SetActive(true);
  }
  if (HasArrow()) RotateDirImage({0, 0, 180}, lastDuration);
}

void PopupMenu::Pull(bool) {
  if (!m_ContextRoot) return;
  m_CurrentState = eState::kPull;
  float lastDuration = 0;
  const std::vector<Node*> children = m_ContextRoot->Children();
  for (int i = 0; i < std::ssize(children); ++i) {
    Node& child = *children[children.size() - 1 - i];
    Tweens::Kill(child);
    // Children not in use vanish at once; the others stay visible until they have slid in.
    if (i >= m_ButtonCount) {
      child.SetActive(false);
      continue;
    }
    lastDuration = SecondsToCover(child.LocalPosition(), {}, m_AnimSpeed);
    // Each child goes back to the container's origin and is hidden only on arrival; hiding it here
    // would conceal the slide.
    Tweens::MoveLocal(child, {}, lastDuration).OnComplete({&child, [&child] { child.SetActive(false); }});
  }
  if (HasArrow()) RotateDirImage({}, lastDuration);
}

void PopupMenu::RotateDirImage(Vec3 angle, float duration) { TurnArrow(m_DirImage.Get(), angle, duration); }

// --- CustomPopopMeau ---

void CustomPopopMeau::Describe(Fields& fields) {
  FIELDS(m_Direction, m_AnimSpeed);
  OPTIONAL_FIELDS(m_ContextRoot, m_ControllerButton);
}

void CustomPopopMeau::OnWake() {
  // Must come before the base OnWake, whose Pull hides at once every child past the count.
  if (m_ContextRoot) m_ButtonCount = m_ContextRoot->ChildCount();
  PopupMenu::OnWake();
}

// --- PopupAction ---

float PopupAction::PopItem::SlideTo(Vec3 place, float arrow) {
  // Without a node to move, the arrow does not turn either.
  if (!m_ContextRoot) return 0;
  Node& moving = *m_ContextRoot;
  Tweens::Kill(moving);
  const float duration = SecondsToCover(moving.LocalPosition(), place, m_AnimSpeed);
  Tweens::MoveLocal(moving, place, duration);
  RotateDirImage({0, 0, arrow}, duration);
  return duration;
}

void PopupAction::PopItem::RotateDirImage(Vec3 angle, float duration) { TurnArrow(m_DirImage.Get(), angle, duration); }

void PopupAction::Describe(Fields& fields) {
  FIELDS(m_PopItemArray);
  OPTIONAL_FIELDS(m_ControlButton);
}

void PopupAction::OnWake() {
  if (m_ControlButton) m_ControlButton->onClick.Add({this, &PopupAction::OnClickControlButton});
  // The state is still kNone here, so the guard in Pop lets this through and each item slides from
  // its present place to m_StartPos.
  Pop(false);
}

void PopupAction::OnClickControlButton() { Toggle(*this); }

void PopupAction::Pop(bool) {
  // An empty array leaves the state untouched. The state changes when the slides start, not when
  // they end, so a Pull is accepted while items are still moving out.
  if (m_PopItemArray.empty() || m_CurrentState == eState::kPop) return;
  m_CurrentState = eState::kPop;
  for (PopItem& item : m_PopItemArray) item.Pop();
}

void PopupAction::Pull(bool) {
  if (m_PopItemArray.empty() || m_CurrentState == eState::kPull) return;
  m_CurrentState = eState::kPull;
  for (PopItem& item : m_PopItemArray) item.Pull();
}

}  // namespace Tovane
