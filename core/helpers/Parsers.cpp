#include "core/helpers/Parsers.h"

#include "core/log/Log.h"
#include "platform/base/Strings.h"

namespace Tovane::Helper {
namespace {

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

template <class Number>
Number NumberOrZero(std::string_view text) {
  const Number number = ReadNumber<Number>(text).value_or(0);
  return std::isfinite(number) ? number : 0;
}

template <class T, class Parse>
std::vector<T> ListOf(std::string_view text, std::string_view splitter, Parse parse) {
  std::vector<T> list;
  if (text.empty() || splitter.empty()) return list;
  for (const std::string_view piece : Split(text, splitter.front())) list.emplace_back(parse(piece));
  return list;
}

Color ColorOf(std::vector<int> channels) {
  constexpr int kFull = 255;
  if (channels.empty()) return {};
  channels.resize(std::max<size_t>(channels.size(), 3));
  channels.push_back(kFull);
  const auto channel = [&](int index) { return static_cast<float>(channels[index]) / kFull; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

bool IsConfigStringValid(std::string_view text) {
  return !text.empty() && text != "-1" && text != "null" && text != "Null" && text != "NULL";
}

std::optional<int64_t> TryString2Int64(std::string_view text) { return ReadNumber<int64_t>(text); }
int String2Int(std::string_view text) { return NumberOrZero<int>(text); }
int64_t String2Int64(std::string_view text) { return NumberOrZero<int64_t>(text); }
float String2Float(std::string_view text) { return NumberOrZero<float>(text); }
double String2Double(std::string_view text) { return NumberOrZero<double>(text); }
bool String2Bool(std::string_view text) { return String2Int(text) > 0 || EqualsIgnoringCase(Trim(text), "true"); }

std::vector<std::string> String2ListString(std::string_view text, std::string_view splitter) {
  return ListOf<std::string>(text, splitter, std::identity());
}

std::vector<int> String2ListInt(std::string_view text, std::string_view splitter) {
  return ListOf<int>(text, splitter, String2Int);
}

std::vector<float> String2ListFloat(std::string_view text, std::string_view splitter) {
  return ListOf<float>(text, splitter, String2Float);
}

std::vector<bool> String2ListBool(std::string_view text, std::string_view splitter) {
  return ListOf<bool>(text, splitter, String2Bool);
}

Args String2ObjectArray(std::string_view text, std::string_view splitter) {
  return ListOf<Value>(text, splitter, std::identity());
}

std::vector<int> String2IntArray(std::string_view text, std::string_view splitter) {
  return text.empty() ? std::vector{0} : String2ListInt(text, splitter);
}

Vec2 String2Vector2(std::string_view text, char separator) { return String2Vector3(text, separator).XY(); }

Vec3 String2Vector3(std::string_view text, char separator) {
  std::vector<float> numbers = String2ListFloat(text, {&separator, 1});
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

Color String2Color(std::string_view text, char separator) { return ColorOf(String2ListInt(text, {&separator, 1})); }

Color String2ColorHex(std::string_view text) {
  std::vector<int> channels;
  for (size_t at = 0; at < text.size(); at += 2) {
    const std::string_view group = text.substr(at, 2);
    uint8_t channel = 0;
    if (std::from_chars(group.begin(), group.end(), channel, 16).ptr != group.end()) {
      Log::e("Not a hexadecimal colour: {0}", text);
      return {};
    }
    channels.push_back(channel);
  }
  return ColorOf(std::move(channels));
}

}  // namespace Tovane::Helper
