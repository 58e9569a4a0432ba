/*
 * Shows a long run of rows with a pool of cells that are reused as the content scrolls.
 * SetDataCount sets up the scroll view on first use, frees the cells and refreshes; after that,
 * scrolling refreshes when the first row in view changes. A refresh sizes the content, takes cells
 * from rows that went out of view and has the renderer fill them for rows that came in. The
 * subclass supplies sizes, start row and positions. The end of a drag can glide to the nearest
 * row, and a click is matched against the rows' rectangles.
 */
#include "ui/lists/IUListView.h"

#include "platform/base/Format.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "ui/scrolling/DoTweenExtend.h"

namespace Tovane {
namespace {

constexpr Vec2 kTopLeft{0, 1}, kCenter{0.5f, 0.5f};

}  // namespace

void IUListView::Describe(Fields& fields) {
  FIELDS(itemPrefab, layout, padding, spacing, needMask, m_IsAutoAdjustPosition);
  OPTIONAL_FIELDS(m_ScrollRect, content, viewPort);
}

void IUListView::Init() {
  initialized = true;
  if (!m_ScrollRect) m_ScrollRect = &GetNode().Require<ScrollView>();
  m_CellHandlerList.clear();
  m_ScrollRect->onValueChanged.Add({this, &IUListView::OnValueChanged});
  m_ScrollRect->SetVertical(layout == Layout::Vertical);
  m_ScrollRect->SetHorizontal(layout == Layout::Horizontal);

  if (!content) {
    // On the list's own layer, which is the interface's: so it is drawn wherever the list is.
    content = &Node::Create("content", &GetNode());
  }
  // Hung by its top left corner, the content's anchored position is the distance scrolled: y grows
  // down a vertical list, and x falls along a horizontal one. The subclasses' GetStartIndex relies
  // on this.
  content->SetPivot(kTopLeft);
  content->SetAnchors(kTopLeft, kTopLeft);
  content->SetAnchoredPosition({});
  const Vec3 local = content->LocalPosition();
  content->SetLocalPosition({local.x, local.y, 0});
  content->SetLocalScale(1);
  m_ScrollRect->SetContent(content.Get());

  scrollRectSize = m_ScrollRect->GetNode().Size();
  if (needMask) {
    constexpr float kAlmostClear = 5 / 255.0f;  // Seen by the pointer, not by the eye.
    GetNode().GetOrAdd<Image>().SetColor({0, 0, 0, kAlmostClear});
    GetNode().GetOrAdd<Mask>();
  }
}

void IUListView::SetDataCount(int count) {
  if (!initialized) Init();
  m_CellPrecent = 1.0f / static_cast<float>(count - 1);
  // Empties the kept range before the refresh, which would otherwise skip rows that it takes as
  // already rendered.
  ResetCellHandle();
  lastStartInex = -1;
  lstCount = count;
  RefreshListView();
}

void IUListView::ForceUpdateList() {
  if (!initialized) return;
  const int start = GetStartIndex();
  RefreshListView();
  lastStartInex = start;
}

void IUListView::Jump2Index(int index) {
  constexpr float kNearStart = 0.001f, kNearEnd = 0.999f;
  if (GetDataCount() <= 0) return;
  m_ScrollRect->SetVerticalPosition(std::clamp(static_cast<float>(index) / GetDataCount(), kNearStart, kNearEnd));
}

Node* IUListView::GetCellRootByIndex(int index) const {
  const auto cell = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
  return cell == m_CellHandlerList.end() ? nullptr : &cell->root();
}

// Rows that stay in view keep their cells and are not rendered again.
void IUListView::RefreshListView() {
  const Vec2 size = GetContentSize();
  AdjustViewportSize(size);
  // Must come before rows are placed, as the subclasses' GetItemAnchorPos measures from the
  // content's size.
  content->SetSize(size);

  const int start = std::max(GetStartIndex(), 0);
  // Of 20 rows with 7 cells at most, start 4 ends before row 11, while start 17 has 3 rows left
  // and ends before 20.
  const int shown = std::min(GetMaxShowItemNum(), lstCount - GetStartIndex());
  const int end = start + shown;
  for (CellHandler& cell : m_CellHandlerList) {
    // Freed before the next loop looks for cells, or it would make new ones. Going from rows 4 to
    // 10 to rows 6 to 12 frees two cells, which rows 11 and 12 take.
    if (!IsIntInRange(cell.dataIndex(), start, end)) cell.SetDataIndex(-1);
  }
  for (int row = start; row < end && row < lstCount; ++row) {
    if (m_PreDataIndexMin <= row && row <= m_PreDataIndexMax) continue;
    CellHandler& cell = GetUnUseCell();
    cell.SetDataIndex(row);
    Node& root = cell.root();
    root.SetAnchors(kCenter, kCenter);
    root.SetPivot(kCenter);
    root.SetAnchoredPosition(GetItemAnchorPos(row));
    root.SetLocalScale(1);
    m_CellRenderer(root, row);
  }
  m_PreDataIndexMin = start;
  // Inclusive. An empty list leaves 0 and -1, a range that holds no row.
  m_PreDataIndexMax = end - 1;

  for (CellHandler& cell : m_CellHandlerList) {
    const bool used = cell.dataIndex() >= 0;
    // Done last, so a cell freed and taken again in one refresh is not switched off and on.
    if (cell.handlerObject().ActiveSelf() != used) cell.handlerObject().SetActive(used);
  }
  const int travel = GetDataCount() + 2 - GetMaxShowItemNum();
  // With 20 rows and 7 cells at most, travel is 15 and start 4 reports 5 / 15. A list with fewer
  // rows than cells divides by 1 and reports 1.
  OnProgress(Clamp01(static_cast<float>(start + 1) / static_cast<float>(travel > 1 ? travel : 1)));
}

void IUListView::ResetCellHandle() {
  for (CellHandler& cell : m_CellHandlerList) cell.SetDataIndex(-1);
  m_PreDataIndexMin = INT_MAX;
  m_PreDataIndexMax = INT_MIN;
}

// Cells are never destroyed: there are as many as were ever shown at once.
CellHandler& IUListView::GetUnUseCell() {
  const auto free =
      std::ranges::find_if(m_CellHandlerList, [](const CellHandler& cell) { return cell.dataIndex() < 0; });
  if (free != m_CellHandlerList.end()) return *free;
  // The reference holds only until the pool next grows, since emplace_back may move the handlers.
  return m_CellHandlerList.emplace_back(Prefab().Instantiate(content.Get()));
}

void IUListView::OnValueChanged(Vec2) {
  const int start = GetStartIndex();
  if (start < 0 || start == lastStartInex) return;
  RefreshListView();
  lastStartInex = start;
}

float IUListView::LayoutPosition() const {
  return layout == Layout::Vertical ? m_ScrollRect->VerticalPosition() : m_ScrollRect->HorizontalPosition();
}

void IUListView::Move2Target(float precent) {
  constexpr float kSnapSeconds = 0.25f;
  // Also guards the arithmetic below: with one row, m_CellPrecent comes from a division by zero.
  if (lstCount < 2) return;
  // With 5 rows a step is 0.25: a share of 0.4 is 1.6 steps, rounded to 2, so the target is 0.5.
  const float target = m_CellPrecent * std::nearbyint(Clamp01(precent) * static_cast<float>(lstCount - 1));
  const auto scroll =
      layout == Layout::Vertical ? &DoTweenExtend::DoScrollVertical : &DoTweenExtend::DoScrollHorizontal;
  m_AdjustTween.Kill();
  m_AdjustTween = scroll(*m_ScrollRect, target, kSnapSeconds);
}

void IUListView::OnBeginDrag(const PointerEvent&) {
  m_AdjustTween.Kill();
  m_AdjustTween = {};
}

void IUListView::OnEndDrag(const PointerEvent&) {
  if (m_IsAutoAdjustPosition) Move2Target(LayoutPosition());
}

// The pointer is taken into the content's own units, so a row is hit the same in a window of any size.
void IUListView::OnPointerClick(const PointerEvent& event) {
  if (!initialized) return;
  const Vec2 size = content->Size();
  // Moves the origin from the content's top left pivot to its centre, where GetItemAnchorPos has
  // it: in a content of 400 by 1000 the corner becomes -200, 500.
  const Vec2 point = ScreenToLocal(*content, event.position) - Vec2(size.x / 2, -size.y / 2);
  const int start = std::max(GetStartIndex(), 0);
  const int shown = std::min(GetMaxShowItemNum(), lstCount - GetStartIndex());
  for (int row = start; row < start + shown; ++row) {
    const Vec2 center = GetItemAnchorPos(row), half = GetItemSize(row) / 2;
    if (std::abs(point.x - center.x) <= half.x && std::abs(point.y - center.y) <= half.y) {
      OnClick(row);
      return;
    }
  }
}

Node& IUListView::GetItemSceneObject(Node& parent, int index) {
  if (index < std::ssize(lstItems)) {
    Node& item = *lstItems[index];
    if (!item.ActiveSelf()) item.SetActive(true);
    return item;
  }
  Node& made = Prefab().Instantiate(&parent);
  // A new cell goes to the end whatever the index, so indices must first be asked for in order
  // from 0.
  lstItems.emplace_back(&made);
  return made;
}

void IUListView::HideNonuseableItems() {
  for (size_t index = std::max(lstCount, 0); index < lstItems.size(); ++index) {
    if (lstItems[index] && lstItems[index]->ActiveSelf()) lstItems[index]->SetActive(false);
  }
}

const Template& IUListView::Prefab() const {
  if (!itemPrefab) throw DataError(Format("{0}: the list has no itemPrefab", GetNode().Path()));
  return *itemPrefab;
}

IUListItemView& IUListView::TemplateItemView() const {
  IUListItemView* view = Prefab().Root().Get<IUListItemView>();
  if (!view) throw DataError(Format("{0}: the cell has no IUListItemView", GetNode().Path()));
  return *view;
}

}  // namespace Tovane
