// A ladder of thresholds for each language. Each rung comes as one text, such as "id=32|en=40".
#pragma once

#include <map>
#include <span>

#include "platform/base/Value.h"

namespace Tovane {

class LanguageThresholds {
 public:
  // A language that a rung leaves out has 0 there. The first language met becomes `fallbackLanguage`, if that is empty.
  // Throws DataError on a threshold that is no whole number.
  void Parse(std::span<const Value> rungs, std::string& fallbackLanguage);

  bool empty() const { return m_ByLanguage.empty(); }

  // The ladder of the player's language, else of the fallback, else none.
  std::span<const int> OfPlayer(const std::string& fallbackLanguage) const;

 private:
  std::map<std::string, std::vector<int>> m_ByLanguage;
};

}  // namespace Tovane
