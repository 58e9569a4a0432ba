/*
 * Places children and sizes nodes to their content. A group's Arrange lays out rectangles from any
 * origin; Apply then aligns them as one block within the padding and writes them to the children.
 * The resulting extent is the group's preferred size, which ContentFitter can read to size a node.
 * Both kinds of Apply return false when nothing needs changing, which lets the repeated rounds of
 * LayoutRule end.
 */
#include "platform/widgets/LayoutGroup.h"

namespace Tovane {
namespace {

Vec2 Least(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Greatest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect Enclosing(const std::vector<Rect>& rects) {
  // Starting from the first rectangle keeps the origin out of the block when no child touches it.
  Rect all = rects.empty() ? Rect() : rects.front();
  for (const Rect& rect : rects) all = Rect::Between(Least(all.Min(), rect.Min()), Greatest(all.Max(), rect.Max()));
  return all;
}

}  // namespace

bool LayoutGroup::Apply() {
  Node& node = GetNode();
  if (m_ArrangedFor == std::pair(node.ChildrenRevision(), node.Size())) return false;

  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) { return !child->ActiveSelf(); });
  const Rect room = Inset(Rect::Around({}, node.Size()), m_Padding);
  const std::vector<Rect> places = Arrange(children, room.Size());
  const Rect block = Enclosing(places);
  const Vec2 shift = Aligned(block.Size(), room, PivotOf(m_Align)).Min() - block.Min();
  // There may be more places than children: a grid's empty cells count in the block but have
  // nothing to move.
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    children[i]->SetSizeDelta(places[i].Size());
    // The position is that of the pivot, from the node's centre. A place at (-50, -20), 100 by 40,
    // with a central pivot gives (0, 0).
    children[i]->SetAnchoredPosition(places[i].Min() + shift + places[i].Size() * children[i]->Pivot());
  }
  m_Extent = block.Size() + Vec2(m_Padding.left + m_Padding.right, m_Padding.top + m_Padding.bottom);
  // The revision is read afresh, so changes made by the loop above do not call for another
  // arrangement.
  m_ArrangedFor = {node.ChildrenRevision(), node.Size()};
  return true;
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELDS(m_Spacing);
}

std::vector<Rect> LineLayout::Arrange(const std::vector<Node*>& children, Vec2) const {
  // The point of each child that lies on the line: its leading edge, and across the line what the alignment says.
  const Vec2 onLine = m_Direction.x != 0 ? Vec2(0, PivotOf(m_Align).y) : Vec2(PivotOf(m_Align).x, 1);
  std::vector<Rect> places;
  Vec2 pen;
  for (const Node* child : children) {
    const Vec2 size = child->Size();
    places.push_back(Aligned(size, {pen.x, pen.y, 0, 0}, onLine));
    // The direction cancels the other axis. In a row, a child 100 wide with spacing 10 puts the
    // next at 110; in a column the pen moves down.
    pen += (size + Vec2(m_Spacing, m_Spacing)) * m_Direction;
  }
  return places;
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELDS(m_CellSize, m_Spacing, m_Columns, m_Rows);
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Node*>& children, Vec2 room) const {
  const Vec2 pitch = m_CellSize + m_Spacing;
  const int columns = m_Columns > 0 ? m_Columns : HowManyFit(m_CellSize.x, m_Spacing.x, room.x);
  // Three columns and two rows reserve 6 cells for 4 children, while 7 children overflow into a
  // third row.
  const int cells = std::max(static_cast<int>(children.size()), columns * std::max(m_Rows, 1));
  std::vector<Rect> places;
  for (int i = 0; i < cells; ++i) {
    // With three columns and a pitch of 110, cell 4 is column 1 of row 1, at (110, -110); rows go
    // downwards.
    places.push_back({(i % columns) * pitch.x, -(i / columns) * pitch.y, m_CellSize.x, m_CellSize.y});
  }
  return places;
}

void ContentFitter::Describe(Fields& fields) {
  FIELDS(m_Horizontal, m_Vertical, m_Extra, m_MinSize, m_MaxSize);
  OPTIONAL_FIELDS(m_Source);
}

// A group wins over the picture behind it.
void ContentFitter::OnWake() {
  const Node& source = m_Source ? *m_Source : GetNode();
  HasPreferredSize* content = source.Get<LayoutGroup>();
  if (!content) content = source.Get<HasPreferredSize>();
  // One object under two types: Apply tests m_Content before it goes through the plain pointer.
  m_ContentSize = content;
  m_Content = dynamic_cast<Behaviour*>(content);
}

bool ContentFitter::Apply() {
  if (!m_Content) return false;
  constexpr float kCloseEnough = 0.01f;
  const Vec2 size = GetNode().Size();
  // The maximum is applied last, so it wins over a larger minimum.
  const Vec2 preferred = Least(Greatest(m_ContentSize->PreferredSize() + m_Extra, m_MinSize), m_MaxSize);
  const Vec2 fitted(m_Horizontal ? preferred.x : size.x, m_Vertical ? preferred.y : size.y);
  // Tiny rounding differences must not count as changes, or the rounds would go on.
  if ((fitted - size).Length() < kCloseEnough) return false;
  GetNode().SetSize(fitted);
  return true;
}

}  // namespace Tovane
