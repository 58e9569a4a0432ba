/*
 * Turns one draw command into rows of untinted pixels. The constructor settles the quad, the box
 * and the mapping from screen pixels to places along the quad's sides, and only then chooses a
 * raster and fills the axes that read it. Row fetches the raster's pixels on its first call and
 * goes one of two ways: an upright quad shares one vertical tap per row and one set of column
 * taps, while a turned one works out both for its pixels. Rows are built in buffers that the next
 * call overwrites.
 */
#include "platform/render/pixels/Sampler.h"

#include <cstring>

#include "platform/render/pixels/Blending.h"

namespace Tovane {
namespace {

constexpr Pixel kWhite = 0xffffffff;
constexpr Rect kUnitSquare{0, 0, 1, 1};

// Lengths that differ by less are the same, in pixels.
constexpr float kNegligible = 0.02f;

// Strokes keep one thickness when an SVG is drawn out of proportion, so beyond this ratio its pixels are stretched.
constexpr float kMostDistorted = 1.05f;

// Rounding up leaves no gap between neighbours.
float RoundUp(float length) { return std::max(1.0f, std::ceil(length - kNegligible)); }

// A picture on a grid is sized so that its cell covers whole pixels; a soft edge there would show as a seam.
float WholeLength(float length, float cell) {
  // Without a grid cell the length is just rounded up. With one, the cell is rounded up and the
  // overhang is made whole on either side, so that a centred picture still has its cell edges on
  // whole pixels: a length of 60 with a cell of 49.5 gives 50 + 2 * 5 = 60.
  if (cell < 1) return RoundUp(length);
  const float wholeCell = RoundUp(cell);
  return std::max(1.0f, wholeCell + 2 * std::round((length / cell - 1) * wholeCell / 2));
}

// A picture of at least this many pixels that reaches beyond its box at both ends of an axis, as a backdrop made for
// every shape of window does, is rasterised only where it can be seen.
constexpr float kCroppedFrom = 500'000;

// Quarter turns pass as well as upright sides, since either component may be the one near zero.
bool IsAlongAnAxis(Vec2 side) { return std::min(std::abs(side.x), std::abs(side.y)) < kNegligible; }

Affine OnWholePixels(const Affine& quad, Vec2 cell) {
  const auto whole = [](Vec2 side, float cellLength) {
    const float length = WholeLength(side.Length(), cellLength);
    return std::abs(side.x) > std::abs(side.y) ? Vec2(std::copysign(length, side.x), 0)
                                               : Vec2(0, std::copysign(length, side.y));
  };
  const Vec2 across = whole(quad.xAxis, cell.x), down = whole(quad.yAxis, cell.y);
  // The centre stays where it was and the rounded lengths spread from it; only then is the corner
  // moved to a whole pixel.
  const Vec2 corner = quad.Point(kUnitSquare.Center()) - (across + down) / 2;
  // Halves go up, and so do places a hair below them, so that a small error does not make a
  // resting picture jump: 10.49 gives 11, 10.47 gives 10.
  const auto nearest = [](float place) { return std::floor(place + 0.5f + kNegligible); };
  return {across, down, {nearest(corner.x), nearest(corner.y)}};
}

// Narrows the pixels from..to of a row to those for which start + step * x lies between low and high.
void Narrow(float& from, float& to, float start, float step, float low, float high) {
  // The place is the same along the whole row, so either all its pixels stay or none do. This also
  // keeps the zero out of the divisions below.
  if (step == 0) {
    if (start < low || start > high) to = from;
    return;
  }
  const float a = (low - start) / step, b = (high - start) / step;
  // With a negative step the two ends swap, hence the min and max. The range may come out slightly
  // wide but not narrow: start 0, step 0.5, low 2 and high 5 give the pixels 4 to 10.
  from = std::max(from, std::floor(std::min(a, b)));
  to = std::min(to, std::ceil(std::max(a, b)) + 1);
}

}  // namespace

// The axis's length must be set before, as borders and middle are fitted into it. With 100 raster
// pixels, borders of 0.2 each, 2 screen pixels to a raster pixel and a length of 200, the borders
// take 40 each and the middle's 60 raster pixels spread over 120, a step of 0.5. With a length of
// 60 the borders shrink to 30 each and leave no middle.
void Sampler::Axis::Fill(Fit fit, int pixels, float pixelsPerRasterPixel, float lowShare, float highShare) {
  rasterLength = pixels;
  const float low = fit == Fit::Stretch ? 0 : std::round(lowShare * pixels);
  const float high = fit == Fit::Stretch ? 0 : std::min(std::round(highShare * pixels), pixels - low);

  // Borders that do not fit shrink.
  const float borderScale = low + high > 0 ? std::min(pixelsPerRasterPixel, length / (low + high)) : 1;
  borderStep = 1 / borderScale;
  middleFrom = low * borderScale;
  middleTo = length - high * borderScale;
  rasterMiddleFrom = low;
  rasterMiddle = pixels - low - high;
  repeats = fit == Fit::Tiled && rasterMiddle > 0;
  // Tiles keep the scale of the picture, while any other middle stretches to fill the gap. The
  // lower limit avoids dividing by zero when the borders leave none.
  middleStep = repeats ? 1 / pixelsPerRasterPixel : rasterMiddle / std::max(middleTo - middleFrom, kNegligible);
}

// Call it after Fill, which sets rasterLength and would undo the rest. A border step of 0 makes
// places outside the crop read its first or last pixel.
void Sampler::Axis::Crop(float from) {
  cropped = true;
  middleFrom = from;
  middleTo = from + rasterLength;
  rasterMiddleFrom = 0;
  rasterMiddle = rasterLength;
  middleStep = 1;
  borderStep = 0;
}

inline Sampler::Tap Sampler::Axis::TapAt(float place) const {
  float inRaster;
  if (place < middleFrom) {
    inRaster = place * borderStep;
  } else if (place > middleTo) {
    inRaster = rasterLength - (length - place) * borderStep;
  } else {
    const float along = (place - middleFrom) * middleStep;
    inRaster = rasterMiddleFrom + (repeats ? std::fmod(along, rasterMiddle) : along);
  }
  // Raster pixels have their centres at halves, hence the 0.5 taken off. The low eight bits are
  // the weight: 10.75 lies a quarter of the way from pixel 10 to pixel 11, so the weight is 64. At
  // the last pixel the clamp leaves a weight of 0, and so second stays within the raster.
  const int fixed = static_cast<int>(std::clamp(inRaster - 0.5f, 0.0f, rasterLength - 1.0f) * kFullWeight + 0.5f);
  const int first = fixed >> 8, weight = fixed & 255;
  return {first, first + (weight > 0), weight};
}

inline float Sampler::Axis::Coverage(float place) const {
  // The overlap of a pixel one unit long, centred on the place, with the shown stretch. If that
  // runs from 0 to 10, a centre at 0.25 is covered by 0.75.
  return Clamp01(std::min(place + 0.5f, shownTo) - std::max(place - 0.5f, shownFrom));
}

Affine Sampler::QuadOf(const DrawCommand& command) {
  const Affine& quad = command.toPixels;
  const bool snapped = command.atRest && IsAlongAnAxis(quad.xAxis) && IsAlongAnAxis(quad.yAxis);
  return snapped ? OnWholePixels(quad, command.cell) : quad;
}

Sampler::Sampler(const DrawCommand& command, const PixelBox& area) {
  const Affine quad = QuadOf(command);
  // This has to remain the same test as in QuadOf, or edges would be taken for hard on a quad that
  // was not laid on whole pixels.
  const bool snapped = command.atRest && IsAlongAnAxis(command.toPixels.xAxis) && IsAlongAnAxis(command.toPixels.yAxis);

  m_Box = area & command.box & PixelBox::Touching(quad.BoundsOf(command.part));
  if (m_Box.Empty()) return;

  const Vec2 sides(quad.xAxis.Length(), quad.yAxis.Length());
  const Vec2 from = command.part.Min() * sides, to = command.part.Max() * sides;
  m_Across = {sides.x, from.x, to.x};
  m_Down = {sides.y, from.y, to.y};
  // Dividing the sides by their lengths makes places come out in screen pixels rather than from 0
  // to 1, which Coverage and the axes rely on.
  m_ToPlace = Affine{quad.xAxis / sides.x, quad.yAxis / sides.y, quad.origin}.Inverse();
  m_IsUpright = quad.xAxis.y == 0 && quad.yAxis.x == 0;
  m_HasHardEdges = snapped && command.part == kUnitSquare;
  // A plain command with hard edges hands out this white row as it is, so nothing may write to it
  // in that case.
  m_Row.resize(m_Box.Width(), kWhite);

  if (!command.picture) return;
  ChooseRaster(command, quad, snapped);
  m_IsEvenlyStretched = command.fit == Fit::Stretch && command.part == kUnitSquare;
  if (m_IsUpright) PrepareColumns();
}

void Sampler::ChooseRaster(const DrawCommand& command, const Affine& quad, bool snapped) {
  const Picture& picture = *command.picture;
  const Vec2 size = picture.Size(), shown = size * command.scale;
  const auto [least, most] = std::minmax(command.scale.x, command.scale.y);

  Vec2 wanted = snapped && command.fit == Fit::Stretch ? Sides() : Vec2(RoundUp(shown.x), RoundUp(shown.y));
  const bool distorted = most > least * kMostDistorted;
  // Both axes get one scale, the larger, but at most twice the smaller, which bounds the raster of
  // a very thin or flat shape: scales of 3 and 1 give 2.
  if (distorted) wanted = size * std::min(most, 2 * least);
  RasterCache& cache = RasterCache::Current();

  // The crop follows the command's box, not the area painted now, so that it stays one raster from frame to frame.
  const bool croppable = command.atRest && snapped && m_IsUpright && quad.xAxis.x > 0 && quad.yAxis.y > 0 &&
                         command.fit == Fit::Stretch && command.part == kUnitSquare && !distorted &&
                         wanted.x * wanted.y >= kCroppedFrom;
  if (croppable) {
    // An axis is cropped only if the picture passes the box at both ends. From an origin of -200
    // and a length of 1400, a box from 0 to 1000 keeps 200 to 1200.
    const auto visible = [](float origin, float length, int boxFrom, int boxTo) {
      const float from = boxFrom - origin, to = boxTo - origin;
      return from > 0 && to < length ? std::pair(from, to) : std::pair(0.0f, length);
    };
    const auto [left, right] = visible(quad.origin.x, wanted.x, command.box.left, command.box.right);
    const auto [top, bottom] = visible(quad.origin.y, wanted.y, command.box.top, command.box.bottom);
    if (right - left < wanted.x || bottom - top < wanted.y) {
      const Rect part{left / wanted.x, top / wanted.y, (right - left) / wanted.x, (bottom - top) / wanted.y};
      m_Raster = &cache.Exactly(picture, {right - left, bottom - top}, part);
      m_Across.Fill(command.fit, m_Raster->width, 1, 0, 0);
      m_Down.Fill(command.fit, m_Raster->height, 1, 0, 0);
      if (right - left < wanted.x) m_Across.Crop(left);
      if (bottom - top < wanted.y) m_Down.Crop(top);
      return;
    }
  }
  m_Raster = command.atRest ? &cache.Exactly(picture, wanted) : &cache.Roughly(picture, wanted);

  const auto fill = [&](Axis& axis, int pixels, float shownLength, float lowShare, float highShare) {
    // A raster rounded up from the shown length counts as one to one, so that borders and tiles
    // are not resampled: 41 pixels for 40.3 give 1, not 0.98.
    const bool matches = command.atRest && pixels == RoundUp(shownLength);
    axis.Fill(command.fit, pixels, matches ? 1 : shownLength / pixels, lowShare, highShare);
  };
  const Border& border = picture.GetBorder();
  fill(m_Across, m_Raster->width, shown.x, border.left / size.x, border.right / size.x);
  fill(m_Down, m_Raster->height, shown.y, border.top / size.y, border.bottom / size.y);
}

void Sampler::PrepareColumns() {
  m_FirstColumn = m_Across.TapAt(PlaceOf(m_Box.left, 0).x).first;
  // Raster rows can then be read in place, without a copy. A mirrored quad needs its columns in
  // reverse and so does not qualify.
  const bool oneToOne = m_HasHardEdges && m_ToPlace.xAxis.x > 0 && m_Across.middleStep == 1 &&
                        (m_Across.length == m_Across.rasterLength || m_Across.cropped);
  if (oneToOne) return;
  m_Columns.reserve(m_Box.Width());
  for (int x = m_Box.left; x < m_Box.right; ++x) m_Columns.push_back(m_Across.TapAt(PlaceOf(x, 0).x));
}

Vec2 Sampler::InUnitSquare(int x, int y) const {
  const Vec2 place = PlaceOf(x, y);
  return {place.x / m_Across.length, place.y / m_Down.length};
}

Sampler::Run Sampler::Row(int y) {
  if (m_Box.Empty() || y < m_Box.top || y >= m_Box.bottom) return {};
  // This may wait for the drawing, which is why it is left until a row is wanted and not done in
  // the constructor.
  if (m_Raster && !m_Pixels) m_Pixels = &m_Raster->Pixels();
  return m_IsUpright ? UprightRow(y) : TurnedRow(y);
}

const Pixel* Sampler::Resampled(int rasterRow, int slot) {
  const Pixel* source = m_Pixels->Row(rasterRow);
  if (m_Columns.empty()) return source + m_FirstColumn;

  std::vector<Pixel>& row = m_Resampled[slot];
  // The slot is marked with the new row while its old one is compared, so a row already stretched
  // is used again.
  if (std::exchange(m_ResampledRows[slot], rasterRow) != rasterRow) {
    row.resize(m_Columns.size());
    std::ranges::transform(m_Columns, row.begin(), [source](const Tap& tap) {
      const Pixel first = source[tap.first], second = source[tap.second];
      return first == second ? first : Mix(first, second, tap.weight);
    });
  }
  return row.data();
}

Sampler::Run Sampler::UprightRow(int y) {
  const float place = PlaceOf(0, y).y;
  const Pixel* pixels = m_Row.data();
  if (m_Raster) {
    const Tap tap = m_Down.TapAt(place);
    // Slots go by odd and even, so two neighbouring rows never share one. Going from rows 6 and 7
    // to 7 and 8, row 7 is kept and 8 replaces 6.
    const Pixel* first = Resampled(tap.first, tap.first % 2);
    if (tap.weight == 0) {
      pixels = first;
    } else {
      MixRun(m_Row, first, Resampled(tap.second, tap.second % 2), tap.weight);
    }
  }
  if (m_HasHardEdges) return {m_Box.left, {pixels, m_Row.size()}};

  if (!m_Raster) std::ranges::fill(m_Row, kWhite);
  const float coverage = m_Down.Coverage(place);
  // Pixels that still lie in the raster or in a kept row are copied to m_Row here, since fading
  // the ends in place would spoil them for later rows.
  if (coverage < 1 || pixels != m_Row.data()) TintRun(m_Row, pixels, Fade(kWhite, coverage));
  m_Row.front() = Fade(m_Row.front(), m_Across.Coverage(PlaceOf(m_Box.left, y).x));
  // In a row of one pixel, the front's coverage already counts both ends; fading it again would
  // make it too faint.
  if (m_Row.size() > 1) m_Row.back() = Fade(m_Row.back(), m_Across.Coverage(PlaceOf(m_Box.right - 1, y).x));
  return {m_Box.left, m_Row};
}

Sampler::Run Sampler::TurnedRow(int y) {
  const Vec2 start = PlaceOf(0, y), step = m_ToPlace.xAxis;
  float from = m_Box.left, to = m_Box.right;
  // Coverage falls to nothing half a pixel beyond the shown part, hence the margins.
  Narrow(from, to, start.x, step.x, m_Across.shownFrom - 0.5f, m_Across.shownTo + 0.5f);
  Narrow(from, to, start.y, step.y, m_Down.shownFrom - 0.5f, m_Down.shownTo + 0.5f);
  if (!(from < to)) return {};

  const int left = static_cast<int>(from);
  const std::span<Pixel> run(m_Row.data(), static_cast<int>(to) - left);
  if (m_IsEvenlyStretched) {
    StepThroughRaster(run, start + step * left);
  } else {
    for (int x = left; Pixel & pixel : run) pixel = PixelAt(start + step * x++);
  }
  return {left, run};
}

Pixel Sampler::PixelAt(Vec2 place) const {
  const float coverage = m_Across.Coverage(place.x) * m_Down.Coverage(place.y);
  if (!m_Raster || coverage == 0) return Fade(kWhite, coverage);
  const Tap column = m_Across.TapAt(place.x), row = m_Down.TapAt(place.y);
  const Pixel *upper = m_Pixels->Row(row.first), *lower = m_Pixels->Row(row.second);
  return Fade(Between(upper[column.first], upper[column.second], lower[column.first], lower[column.second],
                      column.weight, row.weight),
              coverage);
}

// What PixelAt gives, but away from the edges each pixel is only a fixed-point step from the last, and four are mixed
// at once: first down each of their columns, then across, as Between does.
void Sampler::StepThroughRaster(std::span<Pixel> run, Vec2 start) const {
  constexpr int kFractionBits = 24, kWeightShift = kFractionBits - 8;
  const auto fixed = [](float value) { return std::llround(value * (1 << kFractionBits)); };
  const Vec2 step = m_ToPlace.xAxis, scale(m_Across.middleStep, m_Down.middleStep);
  const int64_t stepX = fixed(step.x * scale.x), stepY = fixed(step.y * scale.y);
  const int64_t startX = fixed(start.x * scale.x - 0.5f), startY = fixed(start.y * scale.y - 0.5f);

  // Rows are reached by multiplying with the width, which requires that they follow one another in
  // the bitmap without padding.
  const Pixel* raster = m_Pixels->Row(0);
  const size_t width = m_Across.rasterLength, height = m_Down.rasterLength;
  const auto placeOf = [&](size_t i) {
    return std::pair(startX + stepX * static_cast<int64_t>(i), startY + stepY * static_cast<int64_t>(i));
  };
  const auto inside = [&](size_t i) {
    const auto [x, y] = placeOf(i);
    // A negative place turns into a huge unsigned number, so one comparison checks both ends. The
    // last column and row are left out because the right and lower neighbours are read too.
    return static_cast<size_t>(x >> kFractionBits) < width - 1 && static_cast<size_t>(y >> kFractionBits) < height - 1;
  };
  for (size_t i = 0; i < run.size();) {
    // The places lie on a straight line, so when the first and the fourth are inside, the two
    // between are as well.
    if (i + 4 <= run.size() && inside(i) && inside(i + 3)) {
      std::array<const Pixel*, 4> at;
      std::array<Pixel, 4> right, down;
      for (size_t k = 0; k < 4; ++k) {
        const auto [x, y] = placeOf(i + k);
        at[k] = raster + (y >> kFractionBits) * width + (x >> kFractionBits);
        right[k] = x >> kWeightShift & 255, down[k] = y >> kWeightShift & 255;
      }
      const auto four = [&](size_t offset) { return Four{at[0][offset], at[1][offset], at[2][offset], at[3][offset]}; };
      const Four topLeft = four(0), topRight = four(1), bottomLeft = four(width), bottomRight = four(width + 1);
      const auto weights = [](const std::array<Pixel, 4>& of) { return Four{of[0], of[1], of[2], of[3]}; };
      const Four mixed = MixFour(MixFour(topLeft, bottomLeft, weights(down)),
                                 MixFour(topRight, bottomRight, weights(down)), weights(right));
      std::memcpy(&run[i], &mixed, sizeof(mixed));
      i += 4;
    } else if (inside(i)) {
      const auto [x, y] = placeOf(i);
      const Pixel* at = raster + (y >> kFractionBits) * width + (x >> kFractionBits);
      run[i++] = Between(at[0], at[1], at[width], at[width + 1], x >> kWeightShift & 255, y >> kWeightShift & 255);
    } else {
      // Near the raster's rim PixelAt takes over, as it clamps the taps and fades by coverage.
      run[i] = PixelAt(start + step * i);
      ++i;
    }
  }
}

}  // namespace Tovane
