// Rows, columns and grids, which place a node's active children, and the fitter, which sizes a node to its content.
#pragma once

#include "platform/widgets/Alignment.h"
#include "platform/widgets/LayoutRule.h"

namespace Tovane {

// Sets the children's anchors and positions. It works only when they or the node's own rectangle have changed.
class LayoutGroup : public LayoutRule, public HasPreferredSize {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Padding, m_Align); }
  bool Apply() override;

  // The children and the padding, as last arranged.
  Vec2 PreferredSize() const override { return m_Extent; }

 protected:
  // The children's rectangles, from any origin. `room` is the node's size within the padding.
  virtual std::vector<Rect> Arrange(const std::vector<Node*>& children, Vec2 room) const = 0;

  Alignment m_Align = Alignment::Center;

 private:
  RectOffset m_Padding;
  Vec2 m_Extent;
  std::optional<std::pair<unsigned, Vec2>> m_ArrangedFor;  // The children's revision and the node's size.
};

// Children keep their sizes and follow each other along one axis.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(Vec2 direction) : m_Direction(direction) {}
  std::vector<Rect> Arrange(const std::vector<Node*>& children, Vec2 room) const override;

 private:
  const Vec2 m_Direction;
  float m_Spacing = 0;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout({1, 0}) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout({0, -1}) {}
};

// Cells of one size, in reading order. The grid is always `columns` wide, and at least `rows` high, so that the cells
// of a page that is not full stand where those of a full one do.
class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::vector<Rect> Arrange(const std::vector<Node*>& children, Vec2 room) const override;

 private:
  Vec2 m_CellSize{100, 100};
  Vec2 m_Spacing;
  int m_Columns = 0;  // As many as fit.
  int m_Rows = 0;
};

// Gives its node the preferred size of the layout group, text or image on it, or on `source`.
class ContentFitter : public LayoutRule {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override;
  bool Apply() override;

 private:
  bool m_Horizontal = true, m_Vertical = true;
  Vec2 m_Extra, m_MinSize, m_MaxSize{INFINITY, INFINITY};
  Ref<Node> m_Source;
  Ref<Behaviour> m_Content;
  const HasPreferredSize* m_ContentSize = nullptr;  // The same object as m_Content.
};

}  // namespace Tovane
