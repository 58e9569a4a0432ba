// Makes the horizontal scroll view on its node move page by page. Each child of the content is a page as wide as the
// view: build them, then call Init.
#pragma once

#include "platform/widgets/ScrollView.h"

namespace Tovane {

class PageView : public Behaviour, public DragHandler, public WheelHandler {
 public:
  // Whether there is a page before the new one, and one after it. Init does not send it.
  Signal<bool, bool> OnPageChanged;

  void Describe(Fields& fields) override { FIELDS(smooting, sensitivity); }
  void OnFrame() override;

  void Init();

  int GetCurPageIndex() const { return currentPageIndex; }
  int GetPageCount() const { return maxPageNum; }

  // These glide, and tell whether they go to the last page or to the first.
  bool PageNext();
  bool PageBefore();
  void NoDragNextPage(int index) { GlideTo(index); }
  void NoDragBeforePage(int index) { GlideTo(index); }

  // Jumps.
  void PageTo(int index);

  // Changes the page and reports it, without moving.
  void SetPageIndex(int index);

  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  bool HasPage(int index) const;
  void GlideTo(int index);

  float smooting = 1;     // A glide lasts 1 / this many seconds.
  float sensitivity = 0;  // How many times its own length a drag carries on.

  Ref<ScrollView> rect;
  std::vector<float> posList;
  int currentPageIndex = 0, maxPageNum = 0;
  bool isDrag = false, stopMove = true;
  float targethorizontal = 0, startTime = 0, startDragHorizontal = 0;
};

}  // namespace Tovane
