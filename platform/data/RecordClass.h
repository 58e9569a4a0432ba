// The exact shape of a class, for the file formats that store names and widths which a Value does not carry.
#pragma once

#include <span>
#include <string_view>

namespace Tovane {

struct RecordClass;

struct RecordMember {
  enum class Type { Bool, Int16, Int32, Int64, Float, Double, Text, TextArray, Object, ObjectArray };

  std::string_view name;
  Type type;
  const RecordClass* of = nullptr;  // The class of an object, or of an array's objects.

  bool IsArray() const { return type == Type::TextArray || type == Type::ObjectArray; }
  RecordMember Item() const { return {name, type == Type::TextArray ? Type::Text : Type::Object, of}; }
};

// A class may not contain itself, however indirectly.
struct RecordClass {
  std::string_view name;  // "Namespace.Outer+Nested"
  std::span<const RecordMember> members;

  std::string_view ShortName() const { return name.substr(name.find_last_of(".+") + 1); }
  RecordMember AsRoot() const { return {ShortName(), RecordMember::Type::Object, this}; }
};

}  // namespace Tovane
