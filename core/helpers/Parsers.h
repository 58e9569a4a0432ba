// Readers of table cells and settings. Unless it is said otherwise, a text that does not parse gives zero. Any thread
// may call them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace Tovane::Helper {

// False for the texts that stand for "no value": "", "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view text);

// Blanks around the number and a sign are allowed, group separators are not.
int String2Int(std::string_view text);
int64_t String2Int64(std::string_view text);
float String2Float(std::string_view text);
double String2Double(std::string_view text);

// For a text from outside, where a mistake must not pass for 0. The second throws DataError.
std::optional<int64_t> TryString2Int64(std::string_view text);

template <std::integral T>
T RequireInteger(std::string_view text) {
  const std::optional<int64_t> number = TryString2Int64(text);
  if (!number || !std::in_range<T>(*number)) throw DataError("expected a whole number, found " + std::string(text));
  return static_cast<T>(*number);
}

// A whole number above 0, or "true" in any case.
bool String2Bool(std::string_view text);

// These cut at the splitter's first character and keep empty pieces. An empty text gives an empty list.
std::vector<std::string> String2ListString(std::string_view text, std::string_view splitter);
std::vector<int> String2ListInt(std::string_view text, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view text, std::string_view splitter);
std::vector<bool> String2ListBool(std::string_view text, std::string_view splitter);
Args String2ObjectArray(std::string_view text, std::string_view splitter);

// Unlike String2ListInt, reads an empty text as one 0.
std::vector<int> String2IntArray(std::string_view text, std::string_view splitter);

Vec2 String2Vector2(std::string_view text, char separator = ',');
Vec3 String2Vector3(std::string_view text, char separator = ',');

// "255,128,0" and "ff8000", each with an optional alpha. An empty text is white.
Color String2Color(std::string_view text, char separator = ',');
Color String2ColorHex(std::string_view text);

}  // namespace Tovane::Helper
