/*
 * Expands a pattern in one pass. FormatList copies plain text and hands each placeholder to Fill,
 * which picks the argument and lets Styled choose between a picture, a letter style and the
 * value's own text. Numbers become digits first and are then padded, grouped or trimmed as
 * strings.
 */
#include "platform/base/Format.h"

#include <fmt/format.h>

#include "platform/base/Strings.h"

namespace Tovane {
namespace {

// Halves round away from zero, as people expect of a displayed number.
std::string Fixed(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Adding 0.0 turns a negative zero into a plain one: -0.04 with one decimal gives 0.0, not -0.0.
  return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
}

size_t FirstDigit(const std::string& number) { return number.starts_with('-') ? 1 : 0; }
size_t EndOfWholePart(const std::string& number) { return std::min(number.find('.'), number.size()); }

std::string PadWholePart(std::string number, size_t digits) {
  const size_t present = EndOfWholePart(number) - FirstDigit(number);
  // Zeros go in after the sign, so -7 with two digits becomes -07. The min keeps the unsigned
  // subtraction from wrapping when there are digits enough.
  return number.insert(FirstDigit(number), digits - std::min(digits, present), '0');
}

std::string GroupThousands(std::string number) {
  // For 1234567.5 the commas go in at 4 and then at 1, giving 1,234,567.5. Counting from the first
  // digit keeps -123 from becoming -,123.
  for (size_t at = EndOfWholePart(number); at > FirstDigit(number) + 3;) number.insert(at -= 3, 1, ',');
  return number;
}

// "00.0#": a 0 is a digit that always shows, a # one that shows unless it is a trailing zero.
std::string FillPicture(double number, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
  std::string text = Fixed(number, static_cast<int>(decimals.size()));
  // At most as many zeros go as the picture has # after the point. With 0.##, 1.5 passes through
  // 1.50 to 1.5, and 2 through 2.00 to a bare "2.", whose point goes next.
  for (auto spare = std::ranges::count(decimals, '#'); spare > 0 && text.ends_with('0'); --spare) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return PadWholePart(text, std::ranges::count(picture.substr(0, point), '0'));
}

std::string Styled(const Value& value, std::string_view style) {
  const std::optional<double> number = value.TryAs<double>();
  if (style.empty() || !number) return value.ToString();
  if (style.find_first_not_of("0#.") == style.npos) return FillPicture(*number, style);

  const std::optional<uint8_t> digits = ParseNumber<uint8_t>(style.substr(1));
  const std::optional<int64_t> whole = value.TryAs<int64_t>();
  const char letter = ToUpper(style).front();
  if (letter == 'F') return Fixed(*number, digits.value_or(2));
  if (letter == 'N') return GroupThousands(Fixed(*number, digits.value_or(2)));
  if (letter == 'D' && whole) return PadWholePart(std::to_string(*whole), digits.value_or(1));
  if (letter == 'X' && whole) {
    // Narrower kinds pass through 32 bits, so an int of -1 gives eight Fs instead of sixteen.
    const uint64_t bits = value.GetKind() == Value::Kind::Int64 ? *whole : static_cast<uint32_t>(*whole);
    const std::string hex = PadWholePart(fmt::format("{:X}", bits), digits.value_or(1));
    return style.front() == 'x' ? ToLower(hex) : hex;
  }
  return value.ToString();
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const Value> args) {
  const size_t colon = placeholder.find(':');
  const std::optional<size_t> index = ParseNumber<size_t>(placeholder.substr(0, colon));
  if (!index || *index >= args.size()) return std::nullopt;
  return Styled(args[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const Value> args) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[at++];
    } else {
      const size_t close = pattern.find('}', at);
      const auto filled =
          c == '{' && close != pattern.npos ? Fill(pattern.substr(at + 1, close - at - 1), args) : std::nullopt;
      // One bad placeholder discards the parts already filled too.
      if (!filled) return std::string(pattern);
      text += *filled;
      // The loop's own increment then steps past the closing brace.
      at = close;
    }
  }
  return text;
}

}  // namespace Tovane
