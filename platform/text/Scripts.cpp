/*
 * Sorts characters into scripts by code point range and finds where lines may start.
 * FindLineStarts applies the pair rules of MayBreakBetween to the whole paragraph, then adds the
 * word starts that libthai finds if there is any Thai in it.
 */
#include "platform/text/Scripts.h"

#include <thai/thwbrk.h>

#include "platform/base/Global.h"

namespace Tovane {
namespace {

struct Block {
  char32_t first, last;
  Script script;
};

// The ranges do not overlap, so their order is free. Digits and most ASCII signs fall outside them
// and count as Other, while × and the combining accents from U+0300 lie in the third range and
// count as Alphabetic.
constexpr Block kBlocks[] = {
    {'A', 'Z', Script::Alphabetic},         {'a', 'z', Script::Alphabetic},   {0xc0, 0x52f, Script::Alphabetic},
    {0x600, 0x6ff, Script::Arabic},         {0x750, 0x77f, Script::Arabic},   {0x900, 0x97f, Script::Devanagari},
    {0xe00, 0xe7f, Script::Thai},           {0x1100, 0x11ff, Script::Hangul}, {0x1e00, 0x1fff, Script::Alphabetic},
    {0x2e80, 0x9fff, Script::Ideographic},  {0xac00, 0xd7ff, Script::Hangul}, {0xf900, 0xfaff, Script::Ideographic},
    {0xfb50, 0xfdff, Script::Arabic},       {0xfe70, 0xfefc, Script::Arabic}, {0xff00, 0xffef, Script::Ideographic},
    {0x20000, 0x3ffff, Script::Ideographic}};

constexpr char32_t kZeroWidthSpace = 0x200b;
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（";

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // The bans come first and outrank the permissions below: "字。" stays together although both are
  // Ideographic. A space stays on the line that it ends.
  if (IsSpace(after) || IsJoining(after) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
  // "well-known" may break after its hyphen, but "-5" may not, as a digit is no letter. Hangul
  // breaks at spaces, not between its syllables.
  if (IsSpace(before) || (before == '-' && ScriptOf(after) == Script::Alphabetic)) return true;
  return ScriptOf(before) == Script::Ideographic || ScriptOf(after) == Script::Ideographic;
}

// Thai has no spaces between its words; they are found with a dictionary.
struct ThaiWords {
  std::vector<int> Starts(std::u32string_view text) const {
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> starts(text.size());
    // The buffer has room for a break at every character and is then cut to the number found.
    // Without a dictionary it comes back empty, and Thai breaks by the pair rules alone.
    starts.resize(breaker ? th_brk_wc_find_breaks(breaker.get(), wide.c_str(), starts.data(), starts.size()) : 0);
    return starts;
  }

  std::unique_ptr<ThBrk, decltype(&th_brk_delete)> breaker{th_brk_new(nullptr), &th_brk_delete};
};

}  // namespace

Script ScriptOf(char32_t character) {
  for (const Block& block : kBlocks) {
    if (character >= block.first && character <= block.last) return block.script;
  }
  return Script::Other;
}

bool IsJoining(char32_t character) {
  return (character >= 0x300 && character <= 0x36f) || (character >= 0x200c && character <= 0x200f) ||
         (character >= 0xfe00 && character <= 0xfe0f);
}

bool IsSpace(char32_t character) { return character == ' ' || character == kZeroWidthSpace || character == 0x3000; }

bool IsTall(Script script) {
  return script == Script::Arabic || script == Script::Devanagari || script == Script::Thai;
}

std::vector<bool> FindLineStarts(std::u32string_view paragraph) {
  std::vector<bool> starts(paragraph.size());
  // The first character stays false, since nothing comes before it.
  for (size_t i = 1; i < paragraph.size(); ++i) starts[i] = MayBreakBetween(paragraph[i - 1], paragraph[i]);

  const auto isThai = [](char32_t character) { return ScriptOf(character) == Script::Thai; };
  if (std::ranges::none_of(paragraph, isThai)) return starts;
  for (const size_t start : Global<ThaiWords>().Starts(paragraph)) {
    // The dictionary only adds starts, and only at Thai letters, so the pair rules still decide
    // for the other scripts in a mixed text.
    if (start > 0 && start < paragraph.size() && isThai(paragraph[start])) starts[start] = true;
  }
  return starts;
}

}  // namespace Tovane
