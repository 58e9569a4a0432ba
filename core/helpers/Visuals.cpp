/*
 * Parses hex colour texts, copies rendered pixels into a square sprite, and starts or listens to
 * animations. The parser that accepts "#" strips it and leaves the digits to the other one.
 */
#include "core/helpers/Visuals.h"

#include <charconv>

#include "platform/base/Format.h"

namespace Tovane {

Color GameExtensions::HexToColor(std::string_view hex, bool withAlpha) {
  const size_t length = withAlpha ? 8 : 6;
  uint32_t bits = 0;
  // A character that is no hex digit stops the parse early, so comparing the end pointer catches
  // it.
  if (hex.size() < length || std::from_chars(hex.data(), hex.data() + length, bits, 16).ptr != hex.data() + length) {
    throw DataError(Format("\"{0}\" is not a colour", hex));
  }
  // For "ff800080" the upper 24 bits give ff8000, and the last byte, 128, gives an alpha of about
  // 0.5.
  return withAlpha ? Color::Rgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f) : Color::Rgb(bits);
}

namespace CustomExtensions {

Color HexToColor(std::string_view hex, bool withAlpha) {
  return GameExtensions::HexToColor(hex.substr(hex.starts_with('#') ? 1 : 0), withAlpha);
}

SpritePtr toTexture2D(const RenderTexture& texture, int size) {
  const Bitmap source = texture.Content()->Pixels();
  Bitmap square(size, size);
  // Rows are paired from the bottom up: with size 4 and a source 10 high, row 9 goes to row 3 and
  // row 6 to row 0.
  for (int fromBottom = 1; fromBottom <= std::min(size, source.Height()); ++fromBottom) {
    std::copy_n(source.Row(source.Height() - fromBottom), std::min(size, source.Width()),
                square.Row(size - fromBottom));
  }
  return Sprite::FromPixels(std::move(square));
}

void PlayAnim(Animator& animator, std::string_view state) {
  animator.SetSpeed(1);
  animator.Play(state);
}

void AddAnimationEventAndPlay(Animator& animator, std::string clip, Action atEnd) {
  animator.completed.Add({&animator, [clip = std::move(clip), atEnd = std::move(atEnd)](const std::string& ended) {
                            if (ended == clip) atEnd();
                          }});
}

}  // namespace CustomExtensions
}  // namespace Tovane
