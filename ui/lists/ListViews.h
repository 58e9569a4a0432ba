// The three recycling lists: a grid of cells of one size, a line of cells of one size, and a line of cells whose size
// each row decides.
#pragma once

#include "ui/lists/IUListView.h"

namespace Tovane {

// Rows of cells for a vertical list, columns of cells for a horizontal one, in reading order along the scroll.
class UGridListView : public IUListView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;

  int NumPerRow() const { return numPerRow; }
  int NumPerColumn() const { return numPerColumn; }

 protected:
  int GetMaxShowItemNum() override;
  Vec2 GetContentSize() override;
  Vec2 GetItemAnchorPos(int index) override;
  int GetStartIndex() override;
  Vec2 GetItemSize(int) override { return itemSize; }

 private:
  int m_MaxRow = 0, m_MaxCol = 0;  // The cells in a row, and in a column; 0 or less fits them to the view.
  int numPerRow = 1, numPerColumn = 1;
  Vec2 itemSize;
};

// One line of cells, placed across it by `alignment`.
class USimpleListView : public IUListView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;

 protected:
  // With `Mid`, a list shorter than its view shrinks the viewport to itself, which centres it.
  void AdjustViewportSize(Vec2 contentSize) override;
  int GetMaxShowItemNum() override;
  Vec2 GetContentSize() override;
  Vec2 GetItemAnchorPos(int index) override;
  int GetStartIndex() override;
  Vec2 GetItemSize(int) override { return itemSize; }

 private:
  ListViews::Alignment alignment = ListViews::Alignment::Mid;
  Vec2 itemSize;
};

// One line of cells whose sizes the cell template's view gives row by row. Every row but the first keeps a spacing
// before it, and the content one after the last.
class USimpleDiffSizeListView : public IUListView {
 public:
  void Describe(Fields& fields) override;
  void Init() override;

 protected:
  int GetMaxShowItemNum() override;
  Vec2 GetContentSize() override;
  Vec2 GetItemAnchorPos(int index) override;
  int GetStartIndex() override;
  Vec2 GetItemSize(int index) override { return itemView->GetItemSize(index); }

 private:
  bool IsVertical() const { return layout == Layout::Vertical; }
  // Along the list: a row's length and the spacing after it.
  float Step(int index) { return IsVertical() ? GetItemSize(index).y + spacing.y : GetItemSize(index).x + spacing.x; }
  float StepsUpTo(int index);

  ListViews::Alignment alignment = ListViews::Alignment::Mid;
  Ref<IUListItemView> itemView;
};

}  // namespace Tovane
