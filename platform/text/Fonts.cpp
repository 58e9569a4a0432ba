/*
 * Picks a font for each character of a text and opens it on first use. Choose settles on one
 * lettering font for the whole text, then sends other scripts and whatever that font lacks to
 * Fallback. Both ask Match for the nearest installed font, and Match has Open load its file. The
 * two maps never drop an entry, so the pointers handed out last as long as the Fonts object.
 */
#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/base/Global.h"
#include "platform/base/Strings.h"
#include "platform/text/Scripts.h"
#include "platform/text/TextLayout.h"

namespace Tovane {
namespace {

// The rounded face has all the Latin languages' letters, but no Cyrillic or Greek.
constexpr char kRoundedFamily[] = "Quicksand", kPlainFamily[] = "Noto Sans";
constexpr float kRoundedThickening = 0.022f;

// Chinese, Japanese and Korean share code points that each draws differently, so the text's
// language decides. Hangul takes the Korean face in any language; "zh-TW" and "zh-Hant" give TC,
// while "zh-CN" and "en" give SC.
std::string CjkFamily(char32_t character) {
  const std::string language = ToLower(TextLanguage());
  const auto mentions = [&](const char* part) { return language.find(part) != language.npos; };
  if (language.starts_with("ko") || ScriptOf(character) == Script::Hangul) return "Noto Sans CJK KR";
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  return mentions("tw") || mentions("hant") ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

std::string FamilyFor(char32_t character) {
  switch (ScriptOf(character)) {
    case Script::Arabic: return "Noto Sans Arabic";
    case Script::Devanagari: return "Noto Sans Devanagari";
    case Script::Thai: return "Noto Sans Thai";
    case Script::Ideographic:
    case Script::Hangul: return CjkFamily(character);
    default: return kPlainFamily;
  }
}

template <class T>
auto Own(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

std::string TextOf(FcPattern* pattern, const char* property) {
  FcChar8* text = nullptr;
  return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

Fonts& Fonts::Current() { return Global<Fonts>(); }

Fonts::Fonts() : m_Config(FcInitLoadConfigAndFonts(), &FcConfigDestroy) {
  FT_Library library = nullptr;
  if (!m_Config || FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font libraries cannot start.");
  m_Library.reset(library, &FT_Done_FreeType);
}

std::vector<const Font*> Fonts::Choose(std::u32string_view text, bool bold) {
  const Font& lettering = Lettering(text, bold);
  std::vector<const Font*> fonts;
  for (const char32_t character : text) {
    const Script script = ScriptOf(character);
    // A joining character keeps the font before it, so that the two are shaped together. A joiner
    // or variation selector counts as Other and stays regardless; an accent such as U+0301 counts
    // as Alphabetic and stays only if that font has it.
    const bool joins = !fonts.empty() && IsJoining(character);
    const bool isForeign = script != Script::Alphabetic && script != Script::Other;
    if (joins && (script == Script::Other || fonts.back()->Has(character))) {
      fonts.push_back(fonts.back());
    } else if (!isForeign && lettering.Has(character)) {
      fonts.push_back(&lettering);
    } else {
      const Font* fallback = Fallback(character, bold);
      // With no font for it, the lettering's missing glyph stands in, and the result keeps one
      // entry per character.
      fonts.push_back(fallback ? fallback : &lettering);
    }
  }
  return fonts;
}

const Font& Fonts::Lettering(std::u32string_view text, bool bold) {
  const Font& rounded = Match(kRoundedFamily, bold);
  // A single letter that the rounded face lacks, say a Cyrillic one, moves the whole text to the
  // plain face. Digits and signs do not count.
  const auto isLacking = [&](char32_t each) { return ScriptOf(each) == Script::Alphabetic && !rounded.Has(each); };
  return std::ranges::any_of(text, isLacking) ? Match(kPlainFamily, bold) : rounded;
}

const Font* Fonts::Fallback(char32_t character, bool bold) {
  const std::string family = FamilyFor(character);
  // Fontconfig offers its nearest font even if that lacks the character, hence the check before a
  // second search that names it.
  if (const Font& usual = Match(family, bold); usual.Has(character)) return &usual;
  const Font& any = Match(family, bold, character);
  return any.Has(character) ? &any : nullptr;
}

const Font& Fonts::Match(const std::string& family, bool bold, char32_t character) {
  // This refers into the map and stays null if a later step throws, so the next call tries again.
  const Font*& known = m_Matches[{family, bold, character}];
  if (known) return *known;

  const auto wanted = Own(FcPatternCreate(), &FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  if (character) {
    const auto characters = Own(FcCharSetCreate(), &FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
  }
  FcConfigSubstitute(m_Config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result;
  const auto found = Own(FcFontMatch(m_Config.get(), wanted.get(), &result), &FcPatternDestroy);
  if (!found) throw std::runtime_error("No fonts are installed.");
  int index = 0;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  known = &Open(TextOf(found.get(), FC_FILE), index, TextOf(found.get(), FC_FAMILY));
  return *known;
}

const Font& Fonts::Open(const std::string& file, int index, std::string_view family) {
  Font& font = m_Open[{file, index}];
  if (font.face) return font;

  FT_Face face = nullptr;
  if (FT_New_Face(Library(), file.c_str(), index, &face) != 0) throw std::runtime_error(file + " is no font.");
  // The height is in 64ths of a point: 16384 is 256 points, which at the default 72 dpi makes an
  // em 256 pixels, or kEm units.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(Font::kEm), 0, 0);

  // A text may outlive the cache of fonts, so each face keeps the library.
  font.face.reset(face, [library = m_Library](FT_Face closing) { FT_Done_Face(closing); });
  // The family is that of the font really found, so a substitute for the rounded face is not
  // thickened.
  font.thickening = family == kRoundedFamily ? kRoundedThickening : 0;
  return font;
}

}  // namespace Tovane
