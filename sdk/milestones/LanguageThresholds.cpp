/*
 * Turns threshold texts into one ladder of numbers per language and picks the player's.
 */
#include "sdk/milestones/LanguageThresholds.h"

#include "core/helpers/Parsers.h"
#include "platform/base/Strings.h"
#include "res/language/I18Mgr.h"

namespace Tovane {

void LanguageThresholds::Parse(std::span<const Value> rungs, std::string& fallbackLanguage) {
  m_ByLanguage.clear();
  for (size_t rung = 0; rung < rungs.size(); ++rung) {
    // Kept in a variable because the pieces are views into it.
    const std::string text = rungs[rung].ToString();
    for (const std::string_view piece : Split(text, '|')) {
      const std::vector<std::string_view> parts = Split(piece, '=');
      if (parts.size() < 2) continue;
      const int threshold = Helper::RequireInteger<int>(parts[1]);
      if (fallbackLanguage.empty()) fallbackLanguage = parts[0];
      // "en=5|de=4" and then "en=9|de=7" give en 5, 9 and de 4, 7. A new ladder gets its full
      // length at once, so the index fits.
      m_ByLanguage.try_emplace(std::string(parts[0]), rungs.size()).first->second[rung] = threshold;
    }
  }
}

// The result points into the map, so the next Parse invalidates it.
std::span<const int> LanguageThresholds::OfPlayer(const std::string& fallbackLanguage) const {
  for (const std::string& language : {I18Mgr::S().langugePrefix(), fallbackLanguage}) {
    if (const auto ladder = m_ByLanguage.find(language); ladder != m_ByLanguage.end()) return ladder->second;
  }
  return {};
}

}  // namespace Tovane
