// Turns draw lists into pixels: one still at a time, or frame after frame with only what changed painted again.
#pragma once

#include "platform/render/pixels/Backdrops.h"
#include "platform/render/pixels/Blitter.h"
#include "platform/render/pixels/DrawList.h"

namespace Tovane {

Bitmap PaintStill(const DrawList& list, Vec2 size);

class Compositor {
 public:
  Compositor() = default;
  Compositor(const Compositor&) = delete;  // The copy would paint into the frame of the original.

  // Whether a record of the screen could show anything new: a change was noted since the last update, a picture is
  // still coming to rest, it is to paint anew, or the size is another. While it could not, the screen need not be
  // recorded at all.
  bool MayChange(Vec2 size) const;

  // The list must cover the whole frame opaquely. Gives the boxes that were painted: none when nothing changed.
  std::vector<PixelBox> Update(DrawList list, Vec2 size);

  // From the next update on, it paints into pixels that someone else keeps, as a window's surface, all of them at
  // first; they must be of the size that updates are given. Without pixels, it goes back to a frame of its own.
  void PaintInto(const PixelRows& target);

  // Its own frame, while it paints into one.
  const Bitmap& Frame() const { return m_Frame; }

 private:
  void MarkWhatIsResizing(DrawList& list);
  static void LayOnWholePixels(DrawList& list);
  static void DropWhatIsHidden(DrawList& list, Vec2 size);

  Bitmap m_Frame;
  PixelRows m_Target;  // The frame's pixels, or those it was given.
  bool m_Unpainted = false;
  DrawList m_Shown;
  Backdrops m_Backdrops;

  // Of the last frame, sorted: its pictures, and for each picture at each scale, the frames until it counts as at
  // rest. Those of the frame before are kept for their room.
  using FramesToRest = std::vector<std::pair<uint64_t, int>>;
  std::vector<uint64_t> m_Pictures, m_PicturesBefore;
  FramesToRest m_FramesToRest, m_FramesToRestBefore;

  DrawList m_Recorded;      // As it was given.
  uint64_t m_Revision = 0;  // Of the scene's changes, when it was given.
  bool m_AllAtRest = false;
};

}  // namespace Tovane
