#include "core/numbers/CNConvertor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/base/Strings.h"

namespace Tovane {
namespace {

constexpr std::u32string_view kUnits = U"亿万千百十";  // Also the order in which the reader looks for them.
constexpr std::u32string_view kNumbers = U"一二三四五六七八九";
constexpr std::u32string_view kDigits = U"零一二三四五六七八九";
constexpr char32_t kZero = U'零';
constexpr int64_t kHundredMillion = 100'000'000;
constexpr int64_t kTrillion = 1'000'000'000'000;

bool IsNumber(char32_t c) { return kNumbers.find(c) != std::u32string_view::npos; }
bool IsUnit(char32_t c) { return kUnits.find(c) != std::u32string_view::npos; }

int64_t UnitValue(std::string_view unit) {
  static constexpr std::array<std::pair<std::u32string_view, int64_t>, 6> kUnitValues{
      {{U"亿", kHundredMillion}, {U"万", 10'000}, {U"千", 1000}, {U"百", 100}, {U"十", 10}, {U"一", 1}}};
  const std::u32string code = DecodeUtf8(unit);
  for (const auto& [name, value] : kUnitValues) {
    if (code == name) return value;
  }
  throw std::invalid_argument("unit:" + std::string(unit));
}

int64_t DigitValue(std::string_view digit) {
  const std::u32string code = DecodeUtf8(digit);
  const size_t value = code.size() == 1 ? kDigits.find(code[0]) : std::u32string_view::npos;
  if (value == std::u32string_view::npos) throw std::invalid_argument("num:" + std::string(digit));
  return static_cast<int64_t>(value);
}

std::string Char(char32_t c) { return EncodeUtf8(std::u32string_view(&c, 1)); }

std::unique_ptr<UumNode> Node(char32_t num, char32_t unit) {
  auto node = std::make_unique<UumNode>();
  node->Num = Char(num);
  node->Unit = Char(unit);
  return node;
}

[[noreturn]] void Refuse(std::u32string_view text) { throw std::invalid_argument("input:" + EncodeUtf8(text)); }

std::unique_ptr<UumNode> Parse(std::u32string_view text) {
  while (!text.empty() && text.back() == kZero) text.remove_suffix(1);
  const auto blank = [](char32_t c) { return c == U'\u3000' || (c < 128 && std::isspace(static_cast<int>(c))); };
  if (std::ranges::all_of(text, blank)) {
    return nullptr;
  }
  if (text.size() == 1) {
    if (!IsNumber(text[0])) Refuse(text);
    return Node(text[0], U'一');
  }
  if (text.size() == 2) {
    if (!IsNumber(text[0]) || !IsUnit(text[1])) Refuse(text);
    return Node(text[0], text[1]);
  }
  for (char32_t unit : kUnits) {
    const size_t p = text.find(unit);
    if (p == std::u32string_view::npos || p == 0) continue;
    if (!IsNumber(text[p - 1])) Refuse(text);
    std::unique_ptr<UumNode> node = Node(text[p - 1], text[p]);
    node->Left = Parse(text.substr(0, p - 1));
    node->Right = Parse(text.substr(p + 1));
    return node;
  }
  return nullptr;
}

void CollapseZeros(std::u32string& text) {
  const std::u32string pair = {kZero, kZero};
  for (size_t at; (at = text.find(pair)) != std::u32string::npos;) text.erase(at, 1);
}

// The groups of four digits, each with the unit of its place, then the zeros tidied. Right for every number below
// 10^12; from there on a group of four zeros in the third place would lose its 亿, so UnProcess splits first.
std::string GroupsText(int64_t num) {
  const std::string digits = std::to_string(num);
  std::vector<CNConvertor::DigitUumNode> groups;
  for (size_t end = digits.size(); end > 0; end = end > 4 ? end - 4 : 0) {
    CNConvertor::DigitUumNode group;
    const auto digit = [&](size_t back) { return back < end ? digits[end - 1 - back] - '0' : 0; };
    group.One = digit(0), group.Ten = digit(1), group.Hundred = digit(2), group.Thousand = digit(3);
    if (!groups.empty()) group.SpecialUnit = groups.size() % 2 == 1 ? "万" : "亿";
    groups.push_back(group);
  }
  std::u32string text;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) text += DecodeUtf8(group->ToString());
  while (!text.empty() && text.front() == kZero) text.erase(0, 1);
  while (!text.empty() && text.back() == kZero) text.pop_back();
  CollapseZeros(text);
  return EncodeUtf8(text);
}

}  // namespace

int64_t UumNode::CalcVal() const {
  int64_t own = 0, product = 0, sum = 0;
  if (__builtin_add_overflow(Left ? Left->CalcVal() : 0, DigitValue(Num), &own) ||
      __builtin_mul_overflow(own, UnitValue(Unit), &product) ||
      __builtin_add_overflow(product, Right ? Right->CalcVal() : 0, &sum)) {
    throw std::overflow_error("Chinese numeral beyond 64 bits");
  }
  return sum;
}

namespace CNConvertor {

std::unique_ptr<UumNode> Process(std::string_view input) { return Parse(DecodeUtf8(input)); }

std::string UnProcess(int64_t num) {
  if (num < 0) throw std::invalid_argument("'-' is not a digit: " + std::to_string(num));
  if (num < kTrillion) return GroupsText(num);
  const int64_t low = num % kHundredMillion;
  const bool gap = low > 0 && low < kHundredMillion / 10;
  return UnProcess(num / kHundredMillion) + "亿" + (gap ? "零" : "") + GroupsText(low);
}

std::string DigitUumNode::ToString() const {
  const auto digit = [](int value) { return EncodeUtf8(kDigits.substr(value, 1)); };
  std::string text = Thousand > 0 ? digit(Thousand) + "千" : "零";
  if (Hundred > 0) {
    text += digit(Hundred) + "百";
  } else if (One > 0 || Ten > 0) {
    text += "零";
  }
  if (Ten > 0) {
    text += digit(Ten) + "十";
  } else if (One > 0) {
    text += "零";
  }
  if (One > 0) text += digit(One);
  std::u32string code = DecodeUtf8(text);
  CollapseZeros(code);
  text = EncodeUtf8(code);
  return text == "零" ? text : text + SpecialUnit;
}

}  // namespace CNConvertor
}  // namespace Tovane
