/*
 * Folds, trims, replaces and splits text, and converts it between UTF-8 and code points. Trim and
 * Split return views into the caller's text, which must outlive them. The decoder takes at least
 * one byte for each code point it gives, so it comes to an end on any input.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <bit>

namespace Tovane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Indexed by the length of the sequence. A code point below its entry was spelt with too many
// bytes: C0 80 decodes to 0, which is under 0x80, and is replaced.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool IsCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Takes one code point off the front of the text, which must not be empty.
char32_t TakeCodePoint(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, so E2 41 gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return c >= kSmallestOfLength[length] && IsCodePoint(c) ? c : kReplacement;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. The search goes on behind each match and never looks
  // at what was put in: "aaa" with "aa" turned into "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  // The rest is a piece even when empty, so the result has at least one: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t c : text) {
    if (!IsCodePoint(c)) c = kReplacement;
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The cast below keeps only the low byte. With two bytes following, 0xFF80 >> 2 is 0x3FE0,
    // which leaves E0, and U+20AC becomes E2 82 AC.
    const int leadMark = following == 0 ? 0 : 0xFF80 >> following;
    result += static_cast<char>(leadMark | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return result;
}

}  // namespace Tovane
