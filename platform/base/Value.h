// The one dynamic value: event and panel arguments, analytics parameters, parsed JSON and template settings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Object.h"

namespace Tovane {

// Data that is not what its reader expects.
struct DataError : std::runtime_error {
  using runtime_error::runtime_error;
};

class Value;
class ValueMap;
using ValueList = std::vector<Value>;
using Args = ValueList;

// A value never changes, so copies share their list, map or box.
class Value {
 public:
  enum class Kind { Null, Bool, Int, Int64, Float, Double, Text, Enum, Vector, Object, Boxed, List, Map };

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(int number);
  Value(int64_t number);
  Value(float number);
  Value(double number);
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(Vec3 vector);
  Value(Vec2 vector) : Value(Vec3(vector)) {}
  Value(ValueList list);
  Value(ValueMap map);

  template <std::integral T>
  Value(T number) : Value(std::same_as<T, bool> ? Data(std::in_place_type<bool>, number) : Whole(number), Raw()) {}
  template <class E>
  requires std::is_enum_v<E> Value(E member) : Value(Member{static_cast<int>(member), NamesOf(member)}, Raw()) {}
  template <std::derived_from<Object> T>
  Value(T* object) : Value(Ref<Object>(object), Raw()) {}
  template <class T>
  Value(const Ref<T>& object) : Value(object.Get()) {}
  template <class T>
  Value(std::shared_ptr<T> shared) : Value(shared ? Box(std::move(shared)) : Value()) {}
  template <class Signature>
  Value(Callback<Signature> callback) : Value(Box(std::move(callback))) {}

  // Carries a copy of anything else; As<T>() gives it back.
  template <class T>
  static Value Box(T content) {
    return Value(Boxed{std::make_shared<T>(std::move(content)), &typeid(T)}, Raw());
  }

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(m_Data.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Numbers and enumerations convert to any such type that holds them (a fraction is no int), and an object to a Ref of
  // any class it is of. Everything else must be asked for as what was put in.
  template <class T>
  std::optional<T> TryAs() const;

  template <class T>
  bool Is() const {
    return TryAs<T>().has_value();
  }

  // Throws DataError when the value is something else.
  template <class T>
  T As() const {
    std::optional<T> content = TryAs<T>();
    if (!content) ThrowMismatch(typeid(T));
    return *std::move(content);
  }

  template <class T>
  T Or(T fallback) const {
    return TryAs<T>().value_or(std::move(fallback));
  }

  const ValueList& AsList() const;
  const ValueMap& AsMap() const;

  // A map's member; null when it is missing or this is no map.
  const Value& operator[](std::string_view key) const;

  // "" for null, "True" and "False", the shortest exact form of a number, an enumeration member's name.
  std::string ToString() const;

  // Numbers compare by value, whatever their kinds; objects and boxes by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  struct Raw {};
  struct Member {
    int value;
    const EnumNames* names;
    bool operator==(const Member&) const = default;
  };
  struct Boxed {
    std::shared_ptr<const void> content;
    const std::type_info* type;
    bool operator==(const Boxed&) const = default;
  };
  // In the order of Kind.
  using Data = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, Member, Vec3, Ref<Object>,
                            Boxed, std::shared_ptr<const ValueList>, std::shared_ptr<const ValueMap>>;

  Value(Data data, Raw);

  static Data Whole(int64_t number);

  template <class E>
  static const EnumNames* NamesOf([[maybe_unused]] E member) {
    if constexpr (NamedEnum<E>) return &NamesOfEnum(member);
    return nullptr;
  }

  template <class T>
  std::optional<T> Exactly() const {
    const T* content = std::get_if<T>(&m_Data);
    return content ? std::optional(*content) : std::nullopt;
  }

  std::optional<int64_t> WholeNumber() const;
  std::optional<double> RealNumber() const;
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  Data m_Data;
};

// Text keys in the order they were first set.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using value_type = Entry;
  using const_iterator = std::vector<Entry>::const_iterator;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);
  explicit ValueMap(std::vector<Entry> entriesWithDistinctKeys) : m_Entries(std::move(entriesWithDistinctKeys)) {}

  void Set(std::string_view key, Value value);
  bool Remove(std::string_view key);
  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Null for a missing key.
  const Value& operator[](std::string_view key) const;

  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }

  friend bool operator==(const ValueMap&, const ValueMap&) = default;

 private:
  std::vector<Entry> m_Entries;
};

// The argument at `index`; null when the sender gave fewer.
const Value& ArgAt(const Args& args, size_t index);

template <class T>
std::optional<T> Value::TryAs() const {
  if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, Vec3>) {
    return Exactly<T>();
  } else if constexpr (std::same_as<T, Vec2>) {
    if (const auto vector = Exactly<Vec3>()) return vector->XY();
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto number = TryAs<std::underlying_type_t<T>>()) return static_cast<T>(*number);
  } else if constexpr (std::integral<T>) {
    if (const auto number = WholeNumber(); number && std::in_range<T>(*number)) return static_cast<T>(*number);
  } else if constexpr (std::floating_point<T>) {
    if (const auto number = RealNumber()) return static_cast<T>(*number);
  } else if constexpr (std::same_as<T, ValueList>) {
    if (GetKind() == Kind::List) return AsList();
  } else if constexpr (std::same_as<T, ValueMap>) {
    if (GetKind() == Kind::Map) return AsMap();
  } else if constexpr (kIsRef<T>) {
    if (const auto object = Exactly<Ref<Object>>()) {
      const T typed = dynamic_cast<decltype(T().Get())>(object->Get());
      if (typed || !*object) return typed;
    }
  } else {
    const Boxed* box = std::get_if<Boxed>(&m_Data);
    if (box && *box->type == typeid(T)) return *static_cast<const T*>(box->content.get());
  }
  return std::nullopt;
}

}  // namespace Tovane
