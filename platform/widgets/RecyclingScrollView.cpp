/*
 * Maps the index of each item in sight to a row node and keeps hidden rows on a stack for reuse.
 * Late in each frame, once the base class has moved the content, the scroll depth gives a range of
 * indexes; rows outside it are shelved, and missing ones are taken from the stack, placed and
 * filled. Another number of columns changes every item's cell, so it refills everything.
 */
#include "platform/widgets/RecyclingScrollView.h"

#include "platform/widgets/Alignment.h"

namespace Tovane {
namespace {

constexpr Vec2 kTopCenter{0.5f, 1};

}  // namespace

void RecyclingScrollView::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  FIELDS(m_Row, m_Columns, m_Spacing, m_Padding);
  OPTIONAL_FIELDS(m_BtnToTop);
}

void RecyclingScrollView::OnWake() {
  m_Row->SetActive(false);
  if (m_BtnToTop) m_BtnToTop->onClick.Add({this, [this] { GlideTo({0, 1}); }});
  RefreshAppended();
}

void RecyclingScrollView::SetSource(Callback<int()> itemCount, Callback<void(int, Node&)> fillRow) {
  m_ItemCount = std::move(itemCount);
  m_FillRow = std::move(fillRow);
}

void RecyclingScrollView::Refresh() {
  // An empty range shelves every row, which makes ShowRowsInSight fill each one again.
  ShelveRowsOutside(0, 0);
  RefreshAppended();
}

void RecyclingScrollView::RefreshAppended() {
  m_Count = std::max(0, m_ItemCount());
  SizeContent();
  ShowRowsInSight();
}

std::vector<Node*> RecyclingScrollView::Rows() const {
  std::vector<Node*> rows;
  for (const auto& [index, row] : m_Shown) rows.push_back(&*row);
  return rows;
}

void RecyclingScrollView::OnLateFrame() {
  ScrollView::OnLateFrame();
  if (Columns() != m_ColumnsShown) Refresh();
  ShowRowsInSight();
}

int RecyclingScrollView::Columns() const {
  return m_Columns > 0 ? m_Columns : HowManyFit(m_Row->Size().x, m_Spacing.x, ViewSize().x);
}

// The content hangs from the top of the viewport, so that growing moves no row.
void RecyclingScrollView::SizeContent() {
  if (!Content()) SetContent(&Node::Create("Content", &GetNode()));
  m_ColumnsShown = Columns();
  // Rounds up: 10 items in 3 columns make (10 + 2) / 3 = 4 lines.
  const int lines = (m_Count + m_ColumnsShown - 1) / m_ColumnsShown;
  const float height = lines > 0 ? lines * Pitch().y - m_Spacing.y + 2 * m_Padding : 0;
  Node& content = *Content();
  const bool shrinks = height < content.Size().y;
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot(kTopCenter);
  content.SetSizeDelta({0, height});
  // Setting the position also stops the movement, so a list that merely grows is left scrolling.
  if (shrinks) SetVerticalPosition(Clamp01(VerticalPosition()));
}

void RecyclingScrollView::ShowRowsInSight() {
  const float viewHeight = ViewSize().y;
  const auto lineAt = [this](float depth) {
    // Floor, not a bare cast, so that a pull above the top gives a negative line. The least pitch
    // of 1 avoids a division by zero.
    return static_cast<int>(std::floor((depth - m_Padding) / std::max(Pitch().y, 1.0f)));
  };
  const int first = std::max(0, lineAt(Depth()) * m_ColumnsShown);
  const int end = std::min(m_Count, (lineAt(Depth() + viewHeight) + 1) * m_ColumnsShown);
  // Shelving comes first, so that rows going out can serve the ones coming in.
  ShelveRowsOutside(first, end);
  for (int index = first; index < end; ++index) {
    if (!m_Shown.contains(index)) ShowRow(index);
  }
  if (m_BtnToTop) m_BtnToTop->GetNode().SetActive(Depth() > viewHeight);
}

void RecyclingScrollView::ShelveRowsOutside(int first, int end) {
  std::erase_if(m_Shown, [&](const auto& shown) {
    const auto& [index, row] = shown;
    if (index >= first && index < end) return false;
    row->SetActive(false);
    m_Spare.push_back(row);
    return true;
  });
}

void RecyclingScrollView::ShowRow(int index) {
  if (m_Spare.empty()) m_Spare.push_back(&m_Row->Clone(Content()));
  Node& row = *(m_Shown[index] = m_Spare.back());
  m_Spare.pop_back();

  // Columns are centred on 0: with 3 of them, index 7 is in cell (0, -2).
  const Vec2 cell(index % m_ColumnsShown - (m_ColumnsShown - 1) / 2.0f, -(index / m_ColumnsShown));
  row.SetAnchors(kTopCenter, kTopCenter);
  row.SetSizeDelta(m_Row->Size());
  // The pivot term puts the row's top centre on the cell's point, whatever pivot the row has.
  row.SetAnchoredPosition(cell * Pitch() + (row.Pivot() - kTopCenter) * row.Size() - Vec2(0, m_Padding));
  row.SetName(m_Row->Name() + std::to_string(index + 1));
  row.SetActive(true);
  Guarded([&] { m_FillRow(index, row); });
}

}  // namespace Tovane
