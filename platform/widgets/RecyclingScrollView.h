// A vertical list or grid of any length that holds only the rows in sight: a row that scrolls out is filled again for
// one that scrolls in.
#pragma once

#include <map>

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

namespace Tovane {

class RecyclingScrollView : public ScrollView {
 public:
  // How many items there are, and how a row is made to show one.
  void SetSource(Callback<int()> itemCount, Callback<void(int index, Node& row)> fillRow);

  // Asks for the count and fills every row in sight again.
  void Refresh();
  // Asks for the count after items were added at the end. The rows in sight and the content stay as they are.
  void RefreshAppended();

  void ScrollToTop() { SetVerticalPosition(1); }

  // The rows that show an item, in the items' order.
  std::vector<Node*> Rows() const;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnLateFrame() override;

 private:
  Vec2 Pitch() const { return m_Row->Size() + m_Spacing; }
  Vec2 ViewSize() const { return Content()->Parent()->Size(); }
  int Columns() const;
  float Depth() const { return Content()->AnchoredPosition().y; }
  void SizeContent();
  void ShowRowsInSight();
  void ShelveRowsOutside(int first, int end);
  void ShowRow(int index);

  Ref<Node> m_Row;         // What the rows are copies of. It stays hidden.
  Ref<Button> m_BtnToTop;  // Shown once the list has been scrolled by more than its own height.
  int m_Columns = 1;       // 0 for as many as fit.
  Vec2 m_Spacing;
  float m_Padding = 0;  // Above the first row and below the last.

  Callback<int()> m_ItemCount;
  Callback<void(int, Node&)> m_FillRow;
  int m_Count = 0;
  int m_ColumnsShown = 0;
  std::map<int, Ref<Node>> m_Shown;
  std::vector<Ref<Node>> m_Spare;
};

}  // namespace Tovane
