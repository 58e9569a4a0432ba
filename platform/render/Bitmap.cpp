/*
 * Converts encoded pictures (PNG, JPEG, SVG) to and from rows of premultiplied pixels, and crops
 * and resizes them. Decoding and encoding both pass through an SDL surface of straight-alpha RGBA,
 * where ToPixel and ToColor translate row by row. A failure reported by SDL leaves as a DataError
 * with SDL's message.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include "platform/base/LateLibrary.h"
#include "platform/base/Value.h"

namespace Tovane {
namespace {

// The decoders bring a dozen libraries with them, which the start's first pictures do without: the game draws them,
// or keeps them from the start before. So they are opened with the first file decoded or encoded.
LateLibrary& Codecs() {
  static LateLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership, so the surface is freed on every way out, exceptions included.
Surface Own(SDL_Surface* surface) {
  if (!surface) throw DataError(std::string("not a picture: ") + SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

// Steps by the pitch, in bytes, because SDL may pad a row beyond its pixels.
Color32* RowOf(SDL_Surface& surface, int y) {
  return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch);
}

Bitmap Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  // Surfaces share one record of their format. Holding on to it keeps threads from freeing and remaking it in turn.
  static const SDL_PixelFormat* const format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);

  // The stream only borrows the bytes. SDL gives null for a length of zero, hence the message
  // below.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw DataError("not a picture: empty");
  SDL_Surface* loaded = load(source);
  // Closed before Own can throw, so that a failed load does not leak the stream.
  SDL_RWclose(source);

  Surface surface = Own(loaded);
  // Comparing pointers is enough because of the shared record. Other layouts are converted, since
  // RowOf reads each pixel as a Color32.
  if (surface->format != format) surface = Own(SDL_ConvertSurface(surface.get(), format, 0));
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    std::transform(RowOf(*surface, y), RowOf(*surface, y) + surface->w, bitmap.Row(y), ToPixel);
  }
  return bitmap;
}

// Calls visit(index, share) for the old pixels that a new one covers along one axis.
template <class Visit>
void ForEachCovered(int index, int oldCount, int newCount, Visit visit) {
  // Shares add up to 1. From 3 pixels to 2 the step is 1.5, so new pixel 1 covers 1.5 to 3: a
  // third from old pixel 1 and two thirds from old pixel 2. The test against oldCount guards
  // against a rounded end that passes the last pixel.
  const double step = static_cast<double>(oldCount) / newCount, from = index * step, to = from + step;
  for (int i = static_cast<int>(from); i < to && i < oldCount; ++i) {
    visit(i, static_cast<float>((std::min<double>(to, i + 1) - std::max<double>(from, i)) / step));
  }
}

}  // namespace

Pixel ToPixel(Color32 color) {
  if (color.a == 255) return 255u << 24 | color.r << 16 | color.g << 8 | color.b;
  // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  const auto scaled = [&](Pixel channel) { return (channel * color.a + 127) / 255; };
  return Pixel{color.a} << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 | scaled(color.b);
}

Color32 ToColor(Pixel pixel) {
  const uint8_t alpha = pixel >> 24;
  const auto channel = [&](int shift) -> uint8_t {
    // Undoes the scaling, with some loss: 100 at alpha 128 gives 25564 / 128 = 199, not the 200 it
    // came from. At alpha 0 the colour is gone and reads as 0; the cap holds a channel that
    // exceeds its alpha.
    return alpha ? std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) : 0;
  };
  return {channel(16), channel(8), channel(0), alpha};
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, ToPixel(fill)) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
  return Decode(bytes, Late<&IMG_LoadPNG_RW>(Codecs(), "IMG_LoadPNG_RW"));
}
Bitmap Bitmap::FromSvg(std::string_view text) {
  return Decode(text, Late<&IMG_LoadSVG_RW>(Codecs(), "IMG_LoadSVG_RW"));
}
Bitmap Bitmap::FromJpeg(std::string_view bytes) {
  return Decode(bytes, Late<&IMG_LoadJPG_RW>(Codecs(), "IMG_LoadJPG_RW"));
}

namespace {

std::string Encode(const Bitmap& bitmap, int (*save)(SDL_Surface*, SDL_RWops*, int, int), int quality) {
  const int width = bitmap.Width(), height = bitmap.Height();
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) std::transform(bitmap.Row(y), bitmap.Row(y) + width, RowOf(*surface, y), ToColor);

  std::string encoded;
  // Only `write` is set, and the sink lives on the stack, so savers are passed 0 to keep them from
  // closing it.
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &encoded;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes; fewer than asked would mean a failed write.
    return count;
  };
  if (save(surface.get(), &sink, 0, quality) != 0) throw DataError(std::string("cannot encode: ") + SDL_GetError());
  return encoded;
}

}  // namespace

std::string Bitmap::ToPng() const {
  return Encode(
      *this,
      [](SDL_Surface* surface, SDL_RWops* sink, int, int) {
        // The PNG saver takes no quality, so this adapts it to the signature that Encode calls.
        return Late<&IMG_SavePNG_RW>(Codecs(), "IMG_SavePNG_RW")(surface, sink, 0);
      },
      0);
}

std::string Bitmap::ToJpeg(int quality) const {
  return Encode(*this, Late<&IMG_SaveJPG_RW>(Codecs(), "IMG_SaveJPG_RW"), quality);
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
  // Taken before left and top are clamped, or the part would grow: left -2 with width 5 ends at
  // column 3 and keeps 3 columns, not 5. Bounds wholly outside give an empty bitmap.
  const int right = std::min(left + width, m_Width), bottom = std::min(top + height, m_Height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  Bitmap part(right - left, bottom - top);
  for (int y = 0; y < part.Height(); ++y) std::copy_n(Row(top + y) + left, part.Width(), part.Row(y));
  return part;
}

Bitmap Bitmap::Resized(int width, int height) const {
  if (width == m_Width && height == m_Height) return *this;
  Bitmap resized(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sums[4] = {};
      ForEachCovered(y, m_Height, height, [&](int row, float rowShare) {
        ForEachCovered(x, m_Width, width, [&](int column, float share) {
          for (int i = 0; i < 4; ++i) sums[i] += (Row(row)[column] >> 8 * i & 255) * share * rowShare;
        });
      });
      // The new bitmap starts as zeros, so each rounded channel can be merged in with an or.
      for (int i = 0; i < 4; ++i) resized.Row(y)[x] |= static_cast<Pixel>(sums[i] + 0.5f) << 8 * i;
    }
  }
  return resized;
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) throw std::out_of_range("no such pixel");
  return static_cast<size_t>(y) * m_Width + x;
}

}  // namespace Tovane
