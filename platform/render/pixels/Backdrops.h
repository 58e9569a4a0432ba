// What lies under pictures that keep changing, as it was painted, so that their next frame paints only what lies over
// it: the map under a pulsing button, the sky behind a spinning exit.
#pragma once

#include "platform/render/pixels/Blitter.h"

namespace Tovane {

class Backdrops {
 public:
  Backdrops() = default;
  Backdrops(const Backdrops&) = delete;
  ~Backdrops() { Forget(); }

  // Before the boxes of a frame are painted: the commands that changed since the last, by their places in the list,
  // when the two lists are as long. What was kept under any of them goes.
  void Follow(const DrawList& before, const DrawList& after, const std::vector<size_t>& changed);
  void Forget();

  // As Tovane::Paint, for one of the frame's boxes.
  void Paint(const DrawList& list, const PixelRows& target, const PixelBox& box);

 private:
  struct Kept {
    PixelBox box;
    size_t below = 0;  // The commands under it.
    Bitmap pixels;
    int lastUse = 0;
  };

  // Under the first command that changed there; if none did, all are.
  size_t StillBelow(const PixelBox& box) const;
  void Keep(const PixelRows& target, const PixelBox& box, size_t below);
  std::vector<Kept>::iterator Drop(std::vector<Kept>::iterator kept);

  std::vector<Kept> m_Kept;
  std::vector<std::pair<size_t, PixelBox>> m_Changed;  // Each with where it was and is.
  std::vector<std::pair<PixelBox, int>> m_Painted;     // In the last few frames, each with its frame.
  size_t m_Bytes = 0;
  int m_Frame = 0;
  bool m_Follows = false;  // The list kept its length.
};

}  // namespace Tovane
