// The system's fonts, each opened when a text first needs it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;

namespace Tovane {

struct Font {
  // Every font is set to this many units to the em, and outlines are scaled from there.
  static constexpr float kEm = 256 * 64;

  bool Has(char32_t character) const;

  std::shared_ptr<FT_FaceRec_> face;
  float thickening = 0;  // In ems: added to the strokes of a face that is too slender for the game's look.
};

class Fonts {
 public:
  static Fonts& Current();

  Fonts();
  FT_LibraryRec_* Library() const { return m_Library.get(); }

  // A font for each character. Letters that share an alphabet share a font; so does a mark with its letter.
  // Throws when the system has no fonts at all.
  std::vector<const Font*> Choose(std::u32string_view text, bool bold);

 private:
  const Font& Lettering(std::u32string_view text, bool bold);
  const Font* Fallback(char32_t character, bool bold);

  // The closest that the system has, preferably with that character.
  const Font& Match(const std::string& family, bool bold, char32_t character = 0);
  const Font& Open(const std::string& file, int index, std::string_view family);

  std::shared_ptr<FT_LibraryRec_> m_Library;
  std::shared_ptr<_FcConfig> m_Config;
  std::map<std::pair<std::string, int>, Font> m_Open;
  std::map<std::tuple<std::string, bool, char32_t>, const Font*> m_Matches;
};

}  // namespace Tovane
