// JSON, and the mapper between it and described classes.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Fields.h"

namespace Tovane {

// Members keep their order. Throws DataError on a text that is malformed or nested absurdly deep.
Value ParseJson(std::string_view text);

// For what the game stored itself, where one member should not cost the others: a number beyond a double's range
// reads as null.
Value ParseStoredJson(std::string_view text);

bool IsValidJson(std::string_view text);

// Compact. Enumerations are written as numbers; objects, boxes and numbers that are not finite as null.
std::string WriteJson(const Value& value);

template <class T>
std::string ToJson(const T& object) {
  return WriteJson(ToValue(object));
}

// Members that the text lacks keep the values of a new T, and unknown ones are skipped. Throws DataError.
template <class T>
T FromJson(std::string_view text) {
  const Value value = ParseJson(text);
  if (value.IsNull()) throw DataError("expected a value, found null");
  T object{};
  ReadValue(object, value);
  return object;
}

}  // namespace Tovane
