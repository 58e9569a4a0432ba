/*
 * Reads, writes, copies and binds the members of a type through a list of fields, each with an
 * address and the operations for its kind. Vectors, colours and the like reuse this: BuiltInCodec
 * has Describe list their members and then calls Fields::Read or Fields::Write on them. Computed
 * fields have no operations; their values are kept ready in a map, which Write draws on and Read
 * leaves alone.
 */
#include "platform/data/Fields.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

std::string_view WithoutPrefix(std::string_view name) { return name.starts_with("m_") ? name.substr(2) : name; }

// The looser match belongs to strict: there "Title" names the field m_title, while otherwise only
// "m_title" does.
bool Names(std::string_view key, std::string_view field, bool strict) {
  return strict ? EqualsIgnoringCase(WithoutPrefix(key), WithoutPrefix(field)) : key == field;
}

}  // namespace

std::string_view Fields::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  return name;
}

void Fields::AddComputed(std::string_view name, Value value) {
  m_Fields.push_back({name, nullptr, nullptr, true});
  m_Computed.Set(name, std::move(value));
}

void Fields::Read(const ValueMap& members, const ReadContext& context) const {
  // Goes by the members given, so a field that none of them names keeps its value.
  for (const ValueMap::Entry& member : members) {
    const auto field = std::ranges::find_if(
        m_Fields, [&](const Field& each) { return Names(member.first, each.name, context.strict); });
    try {
      if (field == m_Fields.end()) {
        if (context.strict) throw DataError("no such field");
      } else if (field->operations) {
        field->operations->read(field->address, member.second, context);
      }
    } catch (const DataError& error) {
      // Each level puts its own name in front, so a stray member in a Bounds can read "center: q:
      // no such field".
      throw DataError(member.first + ": " + error.what());
    }
  }
}

ValueMap Fields::Write() const {
  ValueMap members;
  for (const Field& field : m_Fields) {
    members.Set(field.name, field.operations ? field.operations->write(field.address) : m_Computed[field.name]);
  }
  return members;
}

void Fields::CopyFrom(const Fields& source, const Counterparts& copies) const {
  // Pairs the fields by position, so both sides must be described alike; a shorter source throws
  // from at().
  for (size_t i = 0; i < m_Fields.size(); ++i) {
    const Field& field = m_Fields[i];
    if (field.operations) field.operations->copy(field.address, source.m_Fields.at(i).address, copies);
  }
}

void Fields::BindRest(const ValueMap& members, Node& node) const {
  for (const Field& field : m_Fields) {
    const bool isSet =
        std::ranges::any_of(members, [&](const auto& member) { return Names(member.first, field.name, true); });
    // A member counts as set by its name alone, even with a null value. Computed fields have
    // nothing to bind.
    if (isSet || !field.operations) continue;
    const std::string_view name = WithoutPrefix(field.name);
    if (!field.operations->bind(field.address, name, node) && !field.optional) {
      throw DataError(Format("{0} is unbound: no node \"{1}\" of its kind", field.name, name));
    }
  }
}

int ReadEnum(const Value& value, const EnumNames& names) {
  // A number passes without a look at the names.
  if (value.GetKind() != Value::Kind::Text) return value.As<int>();
  const std::string wanted = value.ToString();
  std::string known;
  for (const auto& [name, number] : names.Members()) {
    if (EqualsIgnoringCase(name, wanted)) return number;
    known.append(" ").append(name);
  }
  throw DataError("expected one of" + known);
}

namespace {

// clang-format off
void Describe(Fields& fields, Vec2& v) { auto& [x, y] = v; FIELDS(x, y); }
void Describe(Fields& fields, OneOf<Vec3, Vec3Int> auto& v) { auto& [x, y, z] = v; FIELDS(x, y, z); }
void Describe(Fields& fields, OneOf<Vec4, Quaternion> auto& v) { auto& [x, y, z, w] = v; FIELDS(x, y, z, w); }
void Describe(Fields& fields, OneOf<Color, Color32> auto& v) { auto& [r, g, b, a] = v; FIELDS(r, g, b, a); }
void Describe(Fields& fields, Bounds& v) { auto& [center, size] = v; FIELDS(center, size); }
void Describe(Fields& fields, Rect& v) { auto& [x, y, width, height] = v; FIELDS(x, y, width, height); }
// The binding goes by position and must follow the order in which the struct declares its members;
// FIELDS goes by name and may list them in another.
void Describe(Fields& fields, RectOffset& v) { auto& [left, right, top, bottom] = v; FIELDS(top, left, bottom, right); }
// clang-format on

Color32 ParseHexColor(std::string_view text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw DataError("expected #rrggbb or #rrggbbaa");
  }
  // "#FF8000" has no alpha, so 0xFF8000 becomes 0xFF8000FF: red 255, green 128, blue 0, opaque.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

// Names the numbers of a list after the members, in order; a single number goes to all of them.
ValueMap NameMembers(const Value& numbers, const ValueMap& members) {
  const ValueList list = numbers.GetKind() == Value::Kind::List ? numbers.AsList() : ValueList(members.size(), numbers);
  // A list may stop short: [1, 2] for three members sets the first two and leaves the third as it
  // was. A lone 2 has become [2, 2, 2] by now.
  if (list.size() < 2 || list.size() > members.size()) throw DataError(Format("expected {0} numbers", members.size()));
  ValueMap named;
  for (size_t i = 0; i < list.size(); ++i) named.Set(members.begin()[i].first, list[i]);
  return named;
}

template <class T>
void ReadBuiltIn(T& field, const Value& value, const ReadContext& context) {
  if constexpr (OneOf<T, Color, Color32>) {
    if (value.GetKind() == Value::Kind::Text) {
      const Color32 bytes = ParseHexColor(value.ToString());
      // The tuple holds the colour in both types and T picks its own, which spares a branch for
      // each.
      field = std::get<T>(std::tuple(bytes, Color::From(bytes)));
      return;
    }
  }
  if (value.IsNull()) return;
  Fields fields;
  Describe(fields, field);
  const bool isShorthand = context.strict && value.GetKind() != Value::Kind::Map;
  // Write is called here just for the names of the members; their present values are not used.
  fields.Read(isShorthand ? NameMembers(value, fields.Write()) : value.AsMap(), context);
}

void ReadBuiltIn(Value& field, const Value& value, const ReadContext&) { field = value; }
void ReadBuiltIn(ValueMap& field, const Value& value, const ReadContext&) {
  field = value.IsNull() ? ValueMap() : value.AsMap();
}

// A template may write a text that looks like a number without quotes.
void ReadBuiltIn(std::string& field, const Value& value, const ReadContext& context) {
  field = value.IsNull() || (context.node && value.Is<double>()) ? value.ToString() : value.As<std::string>();
}

}  // namespace

template <class T>
void BuiltInCodec<T>::Read(T& field, const Value& value, const ReadContext& context) {
  ReadBuiltIn(field, value, context);
}

template <class T>
Value BuiltInCodec<T>::Write(const T& field) {
  if constexpr (OneOf<T, std::string, Value, ValueMap>) {
    return field;
  } else {
    Fields fields;
    // Describe takes a field that it could change, since it serves reading as well; here the list
    // is used for Write alone.
    Describe(fields, const_cast<T&>(field));
    return fields.Write();
  }
}

// The template bodies stand in this source file, so a type used elsewhere needs its line here to
// link, along with a ReadBuiltIn or Describe that fits it.
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Value>;
template struct BuiltInCodec<ValueMap>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec3Int>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<Quaternion>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Color32>;
template struct BuiltInCodec<Bounds>;
template struct BuiltInCodec<Rect>;
template struct BuiltInCodec<RectOffset>;

}  // namespace Tovane
