// One description for each class. It lists the fields once and serves the JSON mapper, templates and copying alike:
//
//   void Describe(Fields& fields) { FIELDS(tileMapObjectType, x, y); }
//
// A field may be a bool, a number, a text, an enumeration, a vector, a colour, a Value, another described class, or an
// optional, shared_ptr, vector or text-keyed map of those. In a behaviour it may also be a Ref into the same template
// or an asset. Teach it another type by specialising Codec.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

#define FIELDS(...) fields.AddAll(#__VA_ARGS__, false, __VA_ARGS__)

// For the references of a behaviour that its template may leave unbound.
#define OPTIONAL_FIELDS(...) fields.AddAll(#__VA_ARGS__, true, __VA_ARGS__)

namespace Tovane {

class Node;

struct ReadContext {
  // Hand-written files are read strictly: a member that no field takes is an error, and a key may leave out the field's
  // "m_" and differ from it in case. Stored and downloaded ones skip what they do not know.
  bool strict = false;

  // In a template: the node whose behaviour is being read.
  Node* node = nullptr;
};

// While a tree is copied: the copy of each of its nodes and behaviours.
class Counterparts {
 public:
  virtual Object* Of(Object* original) const = 0;

 protected:
  ~Counterparts() = default;
};

// How a T is read from and written to a Value. Optionally: Copy, where assignment is not enough, and Bind, which finds
// a value for a field that its template does not set.
template <class T>
struct Codec;

template <class T>
void CopyField(T& to, const T& from, [[maybe_unused]] const Counterparts& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

class Fields {
 public:
  template <class T>
  void Add(std::string_view name, T& field, bool optional = false) {
    m_Fields.push_back({name, &field, &kOperations<T>, optional});
  }

  template <class... Ts>
  void AddAll(std::string_view names, bool optional, Ts&... fields) {
    (Add(TakeName(names), fields, optional), ...);
  }

  // A member that is worked out when writing and ignored when reading.
  void AddComputed(std::string_view name, Value value);

  // Fields that the map does not mention keep their values. A DataError names the path to the member at fault.
  void Read(const ValueMap& members, const ReadContext& context) const;
  ValueMap Write() const;
  void CopyFrom(const Fields& source, const Counterparts& copies) const;

  // Binds the references that `members` does not set to the nodes that are named after them.
  void BindRest(const ValueMap& members, Node& node) const;

 private:
  struct Operations {
    void (*read)(void* field, const Value&, const ReadContext&);
    Value (*write)(const void* field);
    void (*copy)(void* to, const void* from, const Counterparts&);
    bool (*bind)(void* field, std::string_view name, Node&);
  };

  struct Field {
    std::string_view name;
    void* address;
    const Operations* operations;  // None for a computed member.
    bool optional;
  };

  template <class T>
  static constexpr Operations kOperations = {
      [](void* field, const Value& value, const ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(field), value, context);
      },
      [](const void* field) -> Value { return Codec<T>::Write(*static_cast<const T*>(field)); },
      [](void* to, const void* from, const Counterparts& copies) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
      },
      []([[maybe_unused]] void* field, [[maybe_unused]] std::string_view name, [[maybe_unused]] Node& node) {
        if constexpr (requires { &Codec<T>::Bind; }) return Codec<T>::Bind(*static_cast<T*>(field), name, node);
        return true;
      }};

  static std::string_view TakeName(std::string_view& names);

  std::vector<Field> m_Fields;
  ValueMap m_Computed;
};

template <class T>
concept Described = requires(T& object, Fields& fields) {
  object.Describe(fields);
};

// Describing only takes the fields' addresses; it changes nothing.
template <Described T>
Fields FieldsOf(const T& object) {
  Fields fields;
  const_cast<T&>(object).Describe(fields);
  return fields;
}

template <class T>
Value ToValue(const T& object) {
  return Codec<T>::Write(object);
}

// Reads over what `object` already holds. Throws DataError.
template <class T>
void ReadValue(T& object, const Value& value, const ReadContext& context = {}) {
  Codec<T>::Read(object, value, context);
}

// Reads each member on its own, so that one that does not fit costs only itself: it takes its value from `fallback`
// instead. Gives the faults, each of which names its member.
template <class T>
std::vector<std::string> ReadEachMember(T& object, const ValueMap& members, const T& fallback) {
  const Value defaults = ToValue(fallback);
  std::vector<std::string> faults;
  for (const auto& [name, value] : members) {
    try {
      ReadValue(object, ValueMap{{name, value}});
    } catch (const DataError& error) {
      faults.push_back(error.what());
      ReadValue(object, ValueMap{{name, defaults[name]}});
    }
  }
  return faults;
}

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void Read(T& field, const Value& value, const ReadContext&) { field = value.As<T>(); }
  static Value Write(T field) { return field; }
};

int ReadEnum(const Value& value, const EnumNames& names);

// Written as its number; read from that or from its name. Numbers are not checked: see IsEnumMember.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& field, const Value& value, const ReadContext&) {
    if constexpr (NamedEnum<E>) {
      field = static_cast<E>(ReadEnum(value, NamesOfEnum(field)));
    } else {
      field = value.As<E>();
    }
  }
  static Value Write(E field) { return static_cast<int>(field); }
};

template <class T, class... Ts>
concept OneOf = (std::same_as<T, Ts> || ...);

template <class T>
concept BuiltInField = OneOf<T, std::string, Value, ValueMap, Vec2, Vec3, Vec3Int, Vec4, Quaternion, Color, Color32,
                             Bounds, Rect, RectOffset>;

// The geometric types are maps of their members. Hand-written files may list the numbers instead, give one number for
// all of them, and write colours as #rrggbb or #rrggbbaa. A null text reads as an empty one.
template <class T>
struct BuiltInCodec {
  static void Read(T& field, const Value& value, const ReadContext& context);
  static Value Write(const T& field);
};

template <BuiltInField T>
struct Codec<T> : BuiltInCodec<T> {};

template <Described T>
struct Codec<T> {
  static void Read(T& field, const Value& value, const ReadContext& context) {
    if (!value.IsNull()) FieldsOf(field).Read(value.AsMap(), context);
  }
  static Value Write(const T& field) { return FieldsOf(field).Write(); }
  static void Copy(T& to, const T& from, const Counterparts& copies) { FieldsOf(to).CopyFrom(FieldsOf(from), copies); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Value& value, const ReadContext& context) {
    if (value.IsNull()) return field.reset();
    ReadValue(field ? *field : field.emplace(), value, context);
  }
  static Value Write(const std::optional<T>& field) { return field ? ToValue(*field) : Value(); }
};

template <Described T>
requires(!std::is_const_v<T>) struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& field, const Value& value, const ReadContext& context) {
    field = value.IsNull() ? nullptr : std::make_shared<T>();
    if (field) ReadValue(*field, value, context);
  }
  static Value Write(const std::shared_ptr<T>& field) { return field ? ToValue(*field) : Value(); }
};

template <class T>
struct ListCodec {
  static void Read(std::vector<T>& field, const Value& value, const ReadContext& context) {
    field.clear();
    if (value.IsNull()) return;
    if (context.strict && value.GetKind() != Value::Kind::List) return ReadValue(field.emplace_back(), value, context);
    for (const Value& item : value.AsList()) ReadValue(field.emplace_back(), item, context);
  }
  static Value Write(const std::vector<T>& field) {
    ValueList items;
    for (const T& item : field) items.push_back(ToValue(item));
    return items;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Counterparts& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
  }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<T> {};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  static void Read(std::map<std::string, T, Less>& field, const Value& value, const ReadContext& context) {
    field.clear();
    if (value.IsNull()) return;
    for (const auto& [key, item] : value.AsMap()) ReadValue(field[key], item, context);
  }
  static Value Write(const std::map<std::string, T, Less>& field) {
    ValueMap members;
    for (const auto& [key, item] : field) members.Set(key, ToValue(item));
    return members;
  }
};

}  // namespace Tovane
