/*
 * Keeps a dynamic value in a variant whose index is its kind, and converts, compares and prints
 * it. WholeNumber and RealNumber bring numbers and enumerations to int64_t or double, and the
 * numeric conversions and comparisons rest on these two. Lists and maps sit behind shared pointers
 * to const data, so a copy of such a value copies a pointer. ValueMap is a vector searched from
 * its front, which keeps the order of the keys but makes a lookup slower as the map grows.
 */
#include "platform/base/Value.h"

#include <fmt/format.h>

#include "platform/base/TypeName.h"

namespace Tovane {
namespace {

// Lookups that find nothing return a reference to this, so a chain such as value["a"]["b"] ends in
// null wherever it breaks off.
const Value kNull;

std::string Join(const auto& items, const auto& toString) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + toString(item);
  return text;
}

}  // namespace

Value::Value() = default;
Value::Value(int number) : m_Data(number) {}
Value::Value(int64_t number) : m_Data(number) {}
Value::Value(float number) : m_Data(number) {}
Value::Value(double number) : m_Data(number) {}
Value::Value(std::string text) : m_Data(std::move(text)) {}
Value::Value(Vec3 vector) : m_Data(vector) {}
Value::Value(ValueList list) : m_Data(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : m_Data(std::make_shared<const ValueMap>(std::move(map))) {}
Value::Value(Data data, Raw) : m_Data(std::move(data)) {}
Value::Value(const Value&) = default;
// A variant that is moved from keeps its kind, and a list would be left with an empty pointer for
// AsList to follow. The exchange leaves null behind instead.
Value::Value(Value&& other) noexcept : m_Data(std::exchange(other.m_Data, {})) {}
Value::~Value() = default;

// The argument is a finished copy before the swap, so a value may be assigned to itself or given
// one of its own items. The old content goes when `other` does.
Value& Value::operator=(Value other) noexcept {
  m_Data.swap(other.m_Data);
  return *this;
}

// Picks Int where the number fits and Int64 where it does not: 5 becomes Int, 3000000000 Int64.
Value::Data Value::Whole(int64_t number) {
  return std::in_range<int>(number) ? Data(static_cast<int>(number)) : Data(number);
}

std::optional<int64_t> Value::WholeNumber() const {
  switch (GetKind()) {
    case Kind::Int: return std::get<int>(m_Data);
    case Kind::Int64: return std::get<int64_t>(m_Data);
    case Kind::Enum: return std::get<Member>(m_Data).value;
    case Kind::Float:
    case Kind::Double: {
      const double number = *RealNumber();
      // 2.0 passes as 2, and 2.5 does not. NaN fails the first test and infinity the second, which
      // also keeps the cast within what an int64_t holds.
      if (std::trunc(number) == number && std::abs(number) < 0x1p63) return static_cast<int64_t>(number);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::optional<double> Value::RealNumber() const {
  if (GetKind() == Kind::Float) return std::get<float>(m_Data);
  if (GetKind() == Kind::Double) return std::get<double>(m_Data);
  // WholeNumber comes back here only for the two kinds handled above, so the calls cannot go round
  // in circles. Beyond 2^53 the double may be rounded.
  return WholeNumber();
}

const ValueList& Value::AsList() const {
  if (GetKind() != Kind::List) ThrowMismatch(typeid(ValueList));
  return *std::get<std::shared_ptr<const ValueList>>(m_Data);
}

const ValueMap& Value::AsMap() const {
  if (GetKind() != Kind::Map) ThrowMismatch(typeid(ValueMap));
  return *std::get<std::shared_ptr<const ValueMap>>(m_Data);
}

// Asks for the kind first because AsMap throws on anything but a map.
const Value& Value::operator[](std::string_view key) const { return GetKind() == Kind::Map ? AsMap()[key] : kNull; }

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::Null: return "";
    case Kind::Bool: return As<bool>() ? "True" : "False";
    case Kind::Int:
    case Kind::Int64: return std::to_string(As<int64_t>());
    case Kind::Float: return fmt::to_string(As<float>());
    case Kind::Double: return fmt::to_string(As<double>());
    case Kind::Text: return As<std::string>();
    case Kind::Enum: {
      const auto [value, names] = std::get<Member>(m_Data);
      return names ? names->NameOf(value) : std::to_string(value);
    }
    case Kind::Vector: {
      const auto [x, y, z] = As<Vec3>();
      return fmt::format("({}, {}, {})", x, y, z);
    }
    case Kind::Object: {
      // The Ref may be empty, and typeid must not be given a null object. For a live one it names
      // the actual class.
      const Object* object = std::get<Ref<Object>>(m_Data).Get();
      return object ? FullTypeName(typeid(*object)) : "";
    }
    case Kind::Boxed: return FullTypeName(*std::get<Boxed>(m_Data).type);
    case Kind::List: return "[" + Join(AsList(), [](const Value& item) { return item.ToString(); }) + "]";
    case Kind::Map:
      return "{" + Join(AsMap(), [](const auto& entry) { return entry.first + ": " + entry.second.ToString(); }) + "}";
  }
  return "";
}

// The message names kinds and never the content, which may be a key or a page of garbage.
void Value::ThrowMismatch(const std::type_info& wanted) const {
  // Indexed like the variant, so a new kind needs its entry at the same place here, in Kind and in
  // Data.
  constexpr const char* kKindNames[] = {"null",       "a bool", "a number",       "a large number", "a fraction",
                                        "a fraction", "a text", "an enumeration", "a vector",       "an object",
                                        "a box",      "a list", "a map"};
  // These are named by hand, as ShortTypeName would make "vector" of a ValueList.
  const std::string name = wanted == typeid(std::string) ? "text"
                           : wanted == typeid(ValueList) ? "list"
                           : wanted == typeid(ValueMap)  ? "map"
                                                         : ShortTypeName(wanted);
  throw DataError(fmt::format("expected {}, found {}", name, kKindNames[m_Data.index()]));
}

bool operator==(const Value& a, const Value& b) {
  // Whole numbers are compared as such first, because as doubles 2^53 and 2^53 + 1 would be equal.
  // An Int 2 equals a Double 2.0 and an enumeration member of value 2, but a bool equals no
  // number.
  if (a.WholeNumber() && b.WholeNumber()) return a.WholeNumber() == b.WholeNumber();
  if (a.RealNumber() && b.RealNumber()) return a.RealNumber() == b.RealNumber();
  if (a.GetKind() != b.GetKind()) return false;
  // The variant's own comparison would look at the pointers, and two lists with the same items
  // would differ.
  if (a.GetKind() == Value::Kind::List) return a.AsList() == b.AsList();
  if (a.GetKind() == Value::Kind::Map) return a.AsMap() == b.AsMap();
  return a.m_Data == b.m_Data;
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  // Of entries with the same key, the last gives the value and the first the place.
  for (const auto& [key, value] : entries) Set(key, value);
}

void ValueMap::Set(std::string_view key, Value value) {
  const auto entry = std::ranges::find(m_Entries, key, &Entry::first);
  if (entry == m_Entries.end()) {
    m_Entries.emplace_back(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

bool ValueMap::Remove(std::string_view key) {
  return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

// The pointer holds only until the map changes, since Set may move the entries to new memory and
// Remove shifts them.
const Value* ValueMap::Find(std::string_view key) const {
  const auto entry = std::ranges::find(m_Entries, key, &Entry::first);
  return entry == m_Entries.end() ? nullptr : &entry->second;
}

const Value& ValueMap::operator[](std::string_view key) const {
  const Value* value = Find(key);
  return value ? *value : kNull;
}

const Value& ArgAt(const Args& args, size_t index) { return index < args.size() ? args[index] : kNull; }

}  // namespace Tovane
