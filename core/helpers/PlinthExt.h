// Vector arithmetic by name, and a deep copy of a list.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace Tovane::PlinthExt {

template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

constexpr auto add(Vector auto a, decltype(a) b) { return a + b; }
constexpr auto sub(Vector auto a, decltype(a) b) { return a - b; }
constexpr auto mul(Vector auto vector, float factor) { return vector * factor; }
float mag(Vector auto vector) { return vector.Length(); }

// Each element's own Clone(); an element without one is a plain value, and is copied.
template <class T>
std::vector<T> Clone(std::vector<T> list) {
  for ([[maybe_unused]] T& element : list) {
    if constexpr (requires { element->Clone(); }) {
      element = element->Clone();
    } else if constexpr (requires { element.Clone(); }) {
      element = element.Clone();
    }
  }
  return list;
}

}  // namespace Tovane::PlinthExt
