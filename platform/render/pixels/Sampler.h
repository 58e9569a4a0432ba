// Works out which pixels a command covers and what its picture looks like there, a row at a time: placed, filtered and
// with soft edges, but not yet tinted.
#pragma once

#include <array>
#include <span>

#include "platform/render/pixels/DrawList.h"
#include "platform/render/pixels/RasterCache.h"

namespace Tovane {

class Sampler {
 public:
  struct Run {
    int left = 0;
    std::span<const Pixel> pixels;  // Good until the next row is asked for.
  };

  Sampler(const DrawCommand& command, const PixelBox& area);

  // Where the command's quad is painted: on whole pixels, if it is at rest and upright.
  static Affine QuadOf(const DrawCommand& command);

  // The part of the area that it covers.
  const PixelBox& Box() const { return m_Box; }
  Run Row(int y);

  // Whether every pixel of the box comes out opaque.
  bool IsOpaque() const { return m_IsUpright && m_HasHardEdges && (!m_Raster || m_Raster->IsOpaque()); }

  // Where the centre of a pixel lies in the unit square, and the lengths of that square's sides in pixels.
  Vec2 InUnitSquare(int x, int y) const;
  Vec2 Sides() const { return {m_Across.length, m_Down.length}; }

 private:
  // Two neighbouring pixels of the raster, and the weight of the second.
  struct Tap {
    int first, second, weight;
  };

  // One direction of the quad. Places along it are in pixels of the screen.
  struct Axis {
    void Fill(Fit fit, int rasterLength, float pixelsPerRasterPixel, float lowShare, float highShare);
    // The raster holds only the pixels from `from` on, one to one.
    void Crop(float from);
    Tap TapAt(float place) const;
    float Coverage(float place) const;

    float length = 0;
    float shownFrom = 0, shownTo = 0;
    int rasterLength = 1;
    float middleFrom = 0, middleTo = 0;            // Between the borders.
    float rasterMiddleFrom = 0, rasterMiddle = 0;  // The same in the raster: its start and length.
    float borderStep = 1, middleStep = 1;          // Pixels of the raster to one of the screen.
    bool repeats = false, cropped = false;
  };

  void ChooseRaster(const DrawCommand& command, const Affine& quad, bool snapped);
  void PrepareColumns();
  Vec2 PlaceOf(int x, int y) const { return m_ToPlace.Point({x + 0.5f, y + 0.5f}); }
  Run UprightRow(int y);
  Run TurnedRow(int y);
  Pixel PixelAt(Vec2 place) const;
  void StepThroughRaster(std::span<Pixel> run, Vec2 start) const;
  const Pixel* Resampled(int rasterRow, int slot);

  PixelBox m_Box;
  Affine m_ToPlace;
  Axis m_Across, m_Down;
  const Raster* m_Raster = nullptr;  // None for plain white.
  const Bitmap* m_Pixels = nullptr;  // The raster's, once the first row is asked for: it may still be being drawn.
  bool m_IsUpright = false, m_HasHardEdges = false, m_IsEvenlyStretched = false;

  std::vector<Pixel> m_Row;
  std::vector<Tap> m_Columns;  // Empty when the raster's columns are the screen's, from m_FirstColumn on.
  int m_FirstColumn = 0;
  std::array<std::vector<Pixel>, 2> m_Resampled;  // The last two rows of the raster, stretched across.
  std::array<int, 2> m_ResampledRows{-1, -1};
};

}  // namespace Tovane
