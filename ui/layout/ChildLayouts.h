// Behaviours that arrange the children of a rectangle, or size it from them, when a template's button or a screen
// asks. Each lays out only the active children.
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

// Cells of one height in rows of `m_Col`, centred, from the top down; the node hangs from its top edge.
class GrideLayout : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Pading, m_Spacing, m_RebuildSmooth, m_Row, m_Col, m_CellSize); }

  // Without rows or columns it warns, and makes one column of all the children.
  void BuildChild();

  int Rows() const { return m_Row; }
  int Columns() const { return m_Col; }

 private:
  float m_Pading = 0;
  float m_Spacing = 0;  // Between cells, along both axes.
  float m_RebuildSmooth = 0.3f;
  int m_Row = 0, m_Col = 0;
  Vec2 m_CellSize;
};

// Stacks the children downwards from its top edge, with `spacing` between them. An empty child takes no gap.
class VerticalLayout : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(pading, spacing, rebuildSmooth); }

  void BuildChild();

  float pading = 0;
  float spacing = 0;
  float rebuildSmooth = 0.3f;
};

// Makes its height that of its active children, from the highest top edge to the lowest bottom edge, plus `offset`.
class ContentSizeFitter : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(offset); }

  void BuildRect();

  float offset = 0;
};

}  // namespace Tovane
