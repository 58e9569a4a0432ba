// Composite formatting, the same in every locale: Format("level_{0}", 7).
//
// A placeholder is {index} or {index:style}, and {{ and }} stand for braces. The styles of numbers: D2 (at least two
// digits), X4 (hexadecimal), F1 (one decimal), N0 (the same with thousands separators), and pictures such as 00 or
// 0.##.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace Tovane {

// A pattern that cannot be filled (a stray brace, a missing argument) comes back as it stands.
std::string FormatList(std::string_view pattern, std::span<const Value> args);

template <class... Ts>
std::string Format(std::string_view pattern, const Ts&... args) {
  return FormatList(pattern, std::array<Value, sizeof...(Ts)>{Value(args)...});
}

}  // namespace Tovane
