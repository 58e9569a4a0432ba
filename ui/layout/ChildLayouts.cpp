/*
 * Places active children below the top edge of their node, or measures them to set its height. The
 * two layouts give the node a top-centre pivot and the children matching anchors, so that
 * positions run downwards as negative y. The fitter reads positions as they stand, so it has to
 * run after whatever moves the children.
 */
#include "ui/layout/ChildLayouts.h"

#include "core/log/Log.h"

namespace Tovane {
namespace {

constexpr Vec2 kTopCenter{0.5f, 1}, kCenter{0.5f, 0.5f};

std::vector<Node*> ActiveChildren(const Node& node) {
  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) { return !child->ActiveSelf(); });
  return children;
}

// With these anchors and a centred pivot, an anchored position is the child's centre measured from
// the middle of the parent's top edge.
void HangFromTop(Node& child) {
  child.SetPivot(kCenter);
  child.SetAnchors(kTopCenter, kTopCenter);
}

}  // namespace

void GrideLayout::BuildChild() {
  GetNode().SetPivot(kTopCenter);
  // Also guards the division by m_Col below. The replacement values stay in the fields for later
  // builds.
  if (m_Col == 0 || m_Row == 0) {
    Log::w("row or col cant be 0");
    m_Col = 1;
    m_Row = GetNode().ChildCount();
  }
  const auto [width, height] = m_CellSize;
  // Three columns of width 100 with spacing 10 make a row of 320, with centres at -110, 0 and 110.
  const float rowWidth = width * m_Col + m_Spacing * (m_Col - 1);
  int cell = 0;
  for (Node* child : ActiveChildren(GetNode())) {
    HangFromTop(*child);
    // Only the height is forced to the cell's; the child keeps its width.
    child->SetSizeDelta({child->SizeDelta().x, height});
    const int column = cell % m_Col, row = cell / m_Col;
    child->SetAnchoredPosition(
        {(width + m_Spacing) * column - (rowWidth - width) / 2, -(height + m_Spacing) * row - height / 2});
    ++cell;
  }
}

void VerticalLayout::BuildChild() {
  constexpr float kEmpty = 0.002f;
  GetNode().SetPivot(kTopCenter);
  float bottom = 0;
  for (Node* child : ActiveChildren(GetNode())) {
    HangFromTop(*child);
    const float height = child->Size().y;
    const float gap = child->SiblingIndex() == 0 || height <= kEmpty ? 0 : spacing;
    // Heights of 40 and 60 with a spacing of 10 give centres at -20 and -80, and the stack ends at
    // -110.
    const float center = bottom - height / 2 - gap;
    child->SetAnchoredPosition({0, center});
    bottom = center - height / 2;
  }
}

void ContentSizeFitter::BuildRect() {
  // Empty until the first child sets them, so that 0 does not count as an edge; without active
  // children the height is the offset alone.
  std::optional<float> top, bottom;
  for (const Node* child : ActiveChildren(GetNode())) {
    const float y = child->LocalPosition().y, height = child->Size().y, pivot = child->Pivot().y;
    // The pivot splits the height: at y = -20, a height of 40 and a pivot of 0.5 give edges at 0
    // and -40.
    top = std::max(top.value_or(y + height * (1 - pivot)), y + height * (1 - pivot));
    bottom = std::min(bottom.value_or(y - height * pivot), y - height * pivot);
  }
  Node& node = GetNode();
  node.SetSize({node.Size().x, top ? *top - *bottom + offset : offset});
}

}  // namespace Tovane
