/*
 * Works out where cells stand for a grid, a single line of equal cells and a single line of cells
 * of differing sizes. Each list lets the base set up the scroll view and measure it, then takes
 * what it needs from the cell template. On a refresh the base asks for the content's size and
 * applies it, then asks for the first row, the number of cells and each new cell's place. The
 * first row comes from the content's anchored position, and places are measured from the content's
 * centre. Equal cells allow plain division, while differing ones are summed row by row.
 */
#include "ui/lists/ListViews.h"

namespace Tovane {
namespace {

// How many whole `step`s fit in `length`; none where a step is not a length.
int WholeSteps(float length, float step) { return step > 0 ? static_cast<int>(length / step) : 0; }

// Across a line of cells: the centre of one of `cell` in a line of `line`, by the alignment.
float AcrossVertical(ListViews::Alignment alignment, float line, float cell) {
  // A cell of 100 in a line of 300 goes to -100 on the left and 100 on the right; other alignments
  // centre it.
  if (alignment == ListViews::Alignment::Left) return -(line - cell) / 2;
  if (alignment == ListViews::Alignment::Right) return (line - cell) / 2;
  return 0;
}

float AcrossHorizontal(ListViews::Alignment alignment, float line, float cell) {
  if (alignment == ListViews::Alignment::Top) return -(line - cell) / 2;
  if (alignment == ListViews::Alignment::Bottom) return (line - cell) / 2;
  return 0;
}

}  // namespace

// --- UGridListView ---

void UGridListView::Describe(Fields& fields) {
  IUListView::Describe(fields);
  FIELDS(m_MaxRow, m_MaxCol);
}

// A view too small for one cell still gets one a row and one a column.
void UGridListView::Init() {
  // Comes first, because it measures the scrollRectSize that is divided below.
  IUListView::Init();
  itemSize = TemplateItemView().GetItemSize(-1);
  // Each cell counts with a spacing: cells of 100 with a spacing of 10 go three to a width of 330,
  // but two to 320. A positive m_MaxRow overrides this.
  numPerRow = m_MaxRow > 0 ? m_MaxRow : WholeSteps(scrollRectSize.x, itemSize.x + spacing.x);
  numPerColumn = m_MaxCol > 0 ? m_MaxCol : WholeSteps(scrollRectSize.y, itemSize.y + spacing.y);
  if (numPerRow < 1 || numPerColumn < 1) {
    PlatformLog::Error("ScrollRect size is too small to contain even one item");
    // Both counts are divisors in the methods below, so neither may stay 0.
    numPerRow = std::max(numPerRow, 1);
    numPerColumn = std::max(numPerColumn, 1);
  }
  lstItems.clear();
}

int UGridListView::GetMaxShowItemNum() {
  // The two extra lines cover those cut off at either end of the view: 500 high with cells of 100
  // gives 7 lines, or 21 cells at three a line.
  if (layout == Layout::Vertical) return numPerRow * (WholeSteps(scrollRectSize.y, itemSize.y) + 2);
  return numPerColumn * (WholeSteps(scrollRectSize.x, itemSize.x) + 2);
}

int UGridListView::GetStartIndex() {
  const Vec2 at = content->AnchoredPosition();
  // Whole lines times cells per line, so the start is the first cell of its line: scrolled by 250
  // with steps of 110 and three a line, it is 6. Pulling past the top counts as 0.
  if (layout == Layout::Vertical)
    return ClampStart(numPerRow * WholeSteps(std::max(at.y, 0.0f), itemSize.y + spacing.y));
  return ClampStart(numPerColumn * WholeSteps(std::max(-at.x, 0.0f), itemSize.x + spacing.x));
}

Vec2 UGridListView::GetItemAnchorPos(int index) {
  const Vec2 whole = content->Size();
  const auto [width, height] = itemSize;
  if (layout == Layout::Vertical) {
    return padding + Vec2((width + spacing.x) * (index % numPerRow) - (whole.x - width) / 2,
                          whole.y / 2 - height / 2 - (height + spacing.y) * (index / numPerRow));
  }
  return padding + Vec2((width + spacing.x) * (index / numPerColumn) + width / 2 - whole.x / 2,
                        whole.y / 2 - height / 2 - (height + spacing.y) * (index % numPerColumn));
}

Vec2 UGridListView::GetContentSize() {
  if (layout == Layout::Vertical) {
    // Rounds up: 7 cells at three a line make (7 + 2) / 3 = 3 rows, with two gaps between them.
    const int rows = (lstCount + numPerRow - 1) / numPerRow;
    return {scrollRectSize.x, itemSize.y * rows + spacing.y * std::max(rows - 1, 0)};
  }
  const int columns = (lstCount + numPerColumn - 1) / numPerColumn;
  return {itemSize.x * columns + spacing.x * std::max(columns - 1, 0), scrollRectSize.y};
}

// --- USimpleListView ---

void USimpleListView::Describe(Fields& fields) {
  IUListView::Describe(fields);
  FIELDS(alignment);
}

void USimpleListView::Init() {
  IUListView::Init();
  itemSize = TemplateItemView().GetItemSize(-1);
  lstItems.clear();
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize) {
  if (alignment != ListViews::Alignment::Mid || !viewPort) return;
  // Only the scrolling axis can fall short, since GetContentSize gives the view's own size across
  // it.
  if (contentSize.x < scrollRectSize.x || contentSize.y < scrollRectSize.y) {
    viewPort->SetSizeDelta(contentSize);
    viewPort->SetAnchoredPosition({-contentSize.x / 2, contentSize.y / 2});
  }
}

int USimpleListView::GetMaxShowItemNum() {
  // Rounds up and adds one for the row cut off at the start: a view of 500 with steps of 110 gives
  // 5 + 1.
  const auto fits = [](float view, float step) { return step > 0 ? static_cast<int>(std::ceil(view / step)) + 1 : 1; };
  if (layout == Layout::Vertical) return fits(scrollRectSize.y, itemSize.y + spacing.y);
  return fits(scrollRectSize.x, itemSize.x + spacing.x);
}

int USimpleListView::GetStartIndex() {
  const Vec2 at = content->AnchoredPosition();
  if (layout == Layout::Vertical) return ClampStart(WholeSteps(std::max(at.y, 0.0f), itemSize.y + spacing.y));
  return ClampStart(WholeSteps(std::max(-at.x, 0.0f), itemSize.x + spacing.x));
}

Vec2 USimpleListView::GetItemAnchorPos(int index) {
  const Vec2 whole = content->Size();
  const auto [width, height] = itemSize;
  if (layout == Layout::Vertical) {
    return padding +
           Vec2(AcrossVertical(alignment, whole.x, width), whole.y / 2 - height / 2 - (height + spacing.y) * index);
  }
  return padding +
         Vec2(width / 2 - whole.x / 2 + (width + spacing.x) * index, AcrossHorizontal(alignment, whole.y, height));
}

Vec2 USimpleListView::GetContentSize() {
  const float gaps = std::max(lstCount - 1, 0);
  if (layout == Layout::Vertical) {
    // Five rows of 100 with a spacing of 10 and a padding of 20 make 500 + 40 + 40 = 580.
    return {scrollRectSize.x, itemSize.y * lstCount + spacing.y * gaps + 2 * padding.y};
  }
  return {itemSize.x * lstCount + spacing.x * gaps + 2 * padding.x, scrollRectSize.y};
}

// --- USimpleDiffSizeListView ---

void USimpleDiffSizeListView::Describe(Fields& fields) {
  IUListView::Describe(fields);
  FIELDS(alignment);
}

void USimpleDiffSizeListView::Init() {
  IUListView::Init();
  lstItems.clear();
  itemView = &TemplateItemView();
}

float USimpleDiffSizeListView::StepsUpTo(int index) {
  // Includes the row itself, and gives 0 for index -1, which is how an empty list gets no length.
  // Every call walks from row 0, so its cost grows with the index.
  float sum = 0;
  for (int row = 0; row <= index; ++row) sum += Step(row);
  return sum;
}

Vec2 USimpleDiffSizeListView::GetContentSize() {
  const float length = StepsUpTo(lstCount - 1);
  return IsVertical() ? Vec2(scrollRectSize.x, length) : Vec2(length, scrollRectSize.y);
}

// The vertical sum starts a spacing higher, the horizontal one a spacing lower.
int USimpleDiffSizeListView::GetStartIndex() {
  const Vec2 at = content->AnchoredPosition();
  const float scrolled = IsVertical() ? at.y : -at.x;
  float sum = IsVertical() ? spacing.y : -spacing.x;
  for (int row = 0; row < lstCount; ++row) {
    sum += Step(row);
    // The first row to reach past the scrolled distance: without spacing, steps of 100, 50 and 80
    // scrolled by 120 give row 1, as 150 is the first sum above it. Scrolled beyond all rows, the
    // answer is row 0.
    if (sum > scrolled) return row;
  }
  return 0;
}

// Counted along the list's own axis.
int USimpleDiffSizeListView::GetMaxShowItemNum() {
  const float view = IsVertical() ? scrollRectSize.y : scrollRectSize.x;
  int rows = 0;
  float sum = 0;
  // Counts from the current start row, so the result changes with scrolling. Steps of 100, 50 and
  // 80 fill a view of 200 with three rows, and one is added for what the first has already
  // scrolled out.
  for (int row = GetStartIndex(); row < lstCount && sum < view; ++row, ++rows) sum += Step(row);
  return rows + 1;
}

Vec2 USimpleDiffSizeListView::GetItemAnchorPos(int index) {
  const Vec2 whole = content->Size(), size = GetItemSize(index);
  // The sum reaches the row's far end, so half its size is taken back to find the centre. In a
  // content 300 high, with steps and sizes of 100 and 50, row 1 stands at 150 + 25 - 150 = 25.
  const float upTo = StepsUpTo(index);
  if (IsVertical()) return {AcrossVertical(alignment, whole.x, size.x), whole.y / 2 + size.y / 2 - upTo};
  return {-whole.x / 2 - size.x / 2 + upTo, AcrossHorizontal(alignment, whole.y, size.y)};
}

}  // namespace Tovane
