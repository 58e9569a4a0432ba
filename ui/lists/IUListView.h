// A list on a scroll view that shows a long run of rows with only as many cells as fit in view, and hands the cells on
// as the content scrolls. The screen sets a renderer, which fills a cell for a row, and then the number of rows.
// Subclasses say only where the cells go. Positions are in the canvas's units, x to the right and y up; a cell's is
// its centre, from the centre of the content, whose top left corner hangs from the view's.
#pragma once

#include <climits>

#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/widgets/ScrollView.h"
#include "ui/scrolling/ScrollRectAids.h"

namespace Tovane {

namespace ListViews {
// Where a cell stands across the list. `Top` puts a row's cells at the bottom of a horizontal list, and `Bottom` at
// its top: lists made for them rely on it.
NAMED_ENUM(Alignment, Left, Mid, Right, Top, Bottom);
}  // namespace ListViews

// On the template of a cell: the size that a row takes.
class IUListItemView : public Behaviour {
 public:
  // Its own rectangle's, for every row.
  virtual Vec2 GetItemSize(int /*index*/) const { return rectTransform().Size(); }
  Node& rectTransform() const { return GetNode(); }
};

class UListItemView : public IUListItemView {};

// One cell and the row that it shows; -1 while it is free.
class CellHandler {
 public:
  explicit CellHandler(Node& cell) : m_HandlerObject(&cell), m_Root(&cell) {}

  Node& root() const { return *m_Root; }
  Node& handlerObject() const { return *m_HandlerObject; }
  int dataIndex() const { return m_DataIndex; }
  void SetDataIndex(int index) { m_DataIndex = index; }

 private:
  Ref<Node> m_HandlerObject, m_Root;
  int m_DataIndex = -1;
};

class IUListView : public Behaviour, public PointerHandler, public DragHandler {
 public:
  using CellRenderer = Callback<void(Node& cell, int index)>;

  void Describe(Fields& fields) override;

  // Before the first SetDataCount.
  void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }

  // Shows that many rows from wherever the content stands, rendering every row in view afresh.
  void SetDataCount(int count);
  void ForceUpdateList();

  // Scrolls vertically to that share of the rows, whatever the layout. An empty list stays.
  void Jump2Index(int index);

  Node* GetCellRootByIndex(int index) const;
  int GetCurrentShowItemNum() { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }
  static bool IsIntInRange(int value, int startIndex, int endIndex) { return startIndex <= value && value < endIndex; }
  Vec2 normalizedPosition() const { return m_ScrollRect->NormalizedPosition(); }
  bool IsInitialized() const { return initialized; }
  Node* Content() const { return content.Get(); }

  // Glides to the whole cell nearest to a share of the way. A list of fewer than two rows has no cells to snap to,
  // and stays.
  void Move2Target(float precent);
  void MoveToTarget(float precent) { Move2Target(precent); }
  void MoveByIndex(int index) { Move2Target(m_CellPrecent * index); }
  void Move2Next() { Move2Target(LayoutPosition() + m_CellPrecent); }
  void Move2Pre() { Move2Target(LayoutPosition() - m_CellPrecent); }

  bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
  void SetAutoAdjustPosition(bool snaps) { m_IsAutoAdjustPosition = snaps; }
  // The share of the way that one row takes.
  float cellPrecent() const { return m_CellPrecent; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  // Tells OnClick of the row under the pointer.
  void OnPointerClick(const PointerEvent& event) override;

  virtual void Init();
  virtual int GetDataCount() const { return lstCount; }

 protected:
  virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
  virtual void OnClick(int /*index*/) {}
  // After every refresh, from 0 at the start to 1 at the end.
  virtual void OnProgress(float /*progress*/) {}

  virtual int GetMaxShowItemNum() = 0;
  virtual Vec2 GetContentSize() = 0;
  virtual Vec2 GetItemAnchorPos(int index) = 0;
  virtual int GetStartIndex() = 0;
  virtual Vec2 GetItemSize(int index) = 0;

  // A kept cell object of its own for each index, made when first asked for. The refresh does not use them.
  virtual Node& GetItemSceneObject(Node& parent, int index);
  virtual void HideNonuseableItems();

  // The cell template, and its view of its size. Throw DataError when there is none.
  const Template& Prefab() const;
  IUListItemView& TemplateItemView() const;

  // A start index beyond the rows, which a shrunk list may leave, is the first row.
  int ClampStart(int start) const { return start < 0 || start >= lstCount ? 0 : start; }

  TemplatePtr itemPrefab;
  Layout layout = Layout::Vertical;
  Vec2 padding;
  Vec2 spacing;
  bool needMask = false;
  Ref<ScrollView> m_ScrollRect;
  bool initialized = false;
  Ref<Node> content;
  Ref<Node> viewPort;
  Vec2 scrollRectSize;
  int lastStartInex = -1;
  int lstCount = 0;
  std::vector<Ref<Node>> lstItems;

 private:
  void RefreshListView();
  void ResetCellHandle();
  CellHandler& GetUnUseCell();
  void OnValueChanged(Vec2 position);
  float LayoutPosition() const;

  std::vector<CellHandler> m_CellHandlerList;
  CellRenderer m_CellRenderer;
  int m_PreDataIndexMin = INT_MAX, m_PreDataIndexMax = INT_MIN;
  Tween m_AdjustTween;
  bool m_IsAutoAdjustPosition = false;
  float m_CellPrecent = 0;
};

}  // namespace Tovane
