#include "sdk/analytics/EventParameters.h"

#include "platform/base/Strings.h"

namespace Tovane::EventParameters {

ValueMap Merged(ValueMap base, const ValueMap& overrides) {
  for (const auto& [key, value] : overrides) base.Set(key, value);
  return base;
}

ValueMap AsTexts(const ValueMap& parameters) {
  ValueMap texts;
  for (const auto& [key, value] : parameters) texts.Set(key, value.ToString());
  return texts;
}

ValueMap OfLabel(std::string_view key, const Value& label) {
  return label.IsNull() ? ValueMap() : ValueMap{{std::string(key), label}};
}

std::string NumberText(double number) {
  constexpr int kDigits = 15;
  std::array<char, 32> text;
  char* end = std::to_chars(text.begin(), text.end(), number, std::chars_format::general, kDigits).ptr;
  return ToUpper({text.begin(), end});
}

}  // namespace Tovane::EventParameters
