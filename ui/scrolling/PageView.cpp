/*
 * Moves a horizontal scroll view between page positions that run from 0 to 1. Init works these
 * out; page steps, wheel turns and released drags then choose an index and pass it to GlideTo.
 * That sets the target and restarts the clock by which OnFrame moves the view, while PageTo sets
 * the position directly. Both end in SetPageIndex, which reports the change.
 */
#include "ui/scrolling/PageView.h"

#include "platform/time/Clock.h"
#include "platform/widgets/LayoutRule.h"

namespace Tovane {

void PageView::Init() {
  LayoutRule::ApplyAll();  // The content has only just been given its pages.
  rect = &GetNode().Require<ScrollView>();
  const Node& content = *Ref(rect->Content());
  const float view = GetNode().Size().x, travel = content.Size().x - view;

  maxPageNum = content.ChildCount();
  currentPageIndex = 0;
  posList.assign(1, 0);
  // A scroll position is a share of the travel, not of the content. With a view of 100 and four
  // pages, the travel is 300 and the pages sit at 0, 1/3, 2/3 and 1.
  for (int page = 1; page < maxPageNum - 1; ++page) posList.push_back(travel > 0 ? view * page / travel : 0);
  posList.push_back(1);
}

// Each frame starts from where the last one ended, so the glide eases out.
void PageView::OnFrame() {
  if (isDrag || stopMove) return;
  startTime += Clock::GameDelta();
  const float progress = Clamp01(startTime * smooting);
  // With smooting 2, a frame at 0.25 seconds covers half of the way still left. At progress 1 the
  // view lands exactly on the target, so the glide can stop.
  rect->SetHorizontalPosition(Lerp(rect->HorizontalPosition(), targethorizontal, progress));
  stopMove = progress >= 1;
}

bool PageView::PageNext() {
  if (currentPageIndex >= maxPageNum - 1) return false;
  GlideTo(currentPageIndex + 1);
  // GlideTo has already updated the index, so this tells where the glide is heading, not where the
  // view is.
  return currentPageIndex == maxPageNum - 1;
}

bool PageView::PageBefore() {
  if (currentPageIndex <= 0) return false;
  GlideTo(currentPageIndex - 1);
  return currentPageIndex == 0;
}

void PageView::PageTo(int index) {
  if (!HasPage(index)) return;
  targethorizontal = posList[index];  // Or a glide under way would carry the view off again.
  rect->SetHorizontalPosition(targethorizontal);
  SetPageIndex(index);
}

void PageView::GlideTo(int index) {
  if (!HasPage(index)) return;
  targethorizontal = posList[index];
  isDrag = stopMove = false;
  startTime = 0;
  SetPageIndex(index);
}

bool PageView::HasPage(int index) const {
  const bool exists = index >= 0 && index < std::ssize(posList);
  if (!exists) PlatformLog::Error("页码不存在");
  return exists;
}

void PageView::SetPageIndex(int index) {
  // A drag that falls back to its own page therefore sends no signal.
  if (index == currentPageIndex) return;
  currentPageIndex = std::clamp(index, 0, std::max(maxPageNum - 1, 0));
  OnPageChanged(currentPageIndex > 0, currentPageIndex < maxPageNum - 1);
}

void PageView::OnBeginDrag(const PointerEvent&) {
  if (maxPageNum == 0) return;
  isDrag = true;
  startDragHorizontal = rect->HorizontalPosition();
}

void PageView::OnEndDrag(const PointerEvent&) {
  if (maxPageNum == 0) return;
  const float released = rect->HorizontalPosition();
  // Started at 0 and released at 0.1 with sensitivity 2, a drag carries to 0.3, and of four pages
  // the one at 1/3 is nearest. On a tie the lower page wins.
  const float carried = Clamp01(released + (released - startDragHorizontal) * sensitivity);
  const auto nearest =
      std::ranges::min_element(posList, {}, [carried](float page) { return std::abs(page - carried); });
  GlideTo(static_cast<int>(nearest - posList.begin()));
}

// A touchpad sends a stream of small turns, which must not race through the pages.
void PageView::OnWheel(const PointerEvent& event) {
  constexpr float kSecondsPerPage = 0.25f;
  const float forwards = event.wheel.x - event.wheel.y;
  // GlideTo resets startTime, so a turn is ignored until the glide has run a quarter of a second
  // or has ended.
  if (isDrag || forwards == 0 || (!stopMove && startTime < kSecondsPerPage)) return;
  forwards > 0 ? PageNext() : PageBefore();
}

}  // namespace Tovane
