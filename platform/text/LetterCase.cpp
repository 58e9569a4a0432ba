/*
 * Decodes the text to code points, maps them one by one under a fixed Unicode locale and encodes
 * them again, so the number of letters never changes.
 */
#include "platform/text/LetterCase.h"

#include <locale>

#include "platform/base/Strings.h"

namespace Tovane::LetterCase {
namespace {

std::string Convert(std::string_view text, wchar_t (*convert)(wchar_t, const std::locale&), size_t count) {
  // Loaded once, at the first call; std::locale throws if the system lacks it.
  static const std::locale kUnicode("C.UTF-8");
  std::u32string letters = DecodeUtf8(text);
  for (size_t i = 0; i < std::min(count, letters.size()); ++i) letters[i] = convert(wchar_t(letters[i]), kUnicode);
  return EncodeUtf8(letters);
}

wchar_t Raise(wchar_t letter, const std::locale& locale) { return std::toupper(letter, locale); }
wchar_t Drop(wchar_t letter, const std::locale& locale) { return std::tolower(letter, locale); }

}  // namespace

// UTF-8 takes at least one byte per letter, so the byte count is enough to cover them all.
std::string Upper(std::string_view text) { return Convert(text, Raise, text.size()); }
std::string Lower(std::string_view text) { return Convert(text, Drop, text.size()); }
std::string Capitalized(std::string_view text) { return Convert(text, Raise, 1); }

}  // namespace Tovane::LetterCase
