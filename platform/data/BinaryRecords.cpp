/*
 * Turns a graph of values into a stream of tagged records and back, guided by a RecordClass that
 * describes the root. Writing keeps a queue in which objects and arrays wait, their ids already
 * given out, until their records are due. Reading first parses the bytes into linked slots and
 * then builds values from those. Writer and Reader rely on the same order of parts within a
 * record, so a change to one needs its match in the other. Each serves a single call, which uses
 * up its state.
 */
#include "platform/data/BinaryRecords.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <set>

#include "platform/base/Format.h"

namespace Tovane {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

using Type = RecordMember::Type;

enum class Tag : uint8_t {
  Header = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  StringArray = 17,
};
enum class Kind : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };
// None marks a value that begins with a tag of its own; values of the other types stand bare, as
// the layout has already told their type.
enum class Primitive : uint8_t { None = 0, Bool = 1, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9, Float = 11 };

constexpr uint8_t kPlainArray = 0;
constexpr int32_t kMajorVersion = 1;

Primitive PrimitiveOf(Type type) {
  switch (type) {
    case Type::Bool: return Primitive::Bool;
    case Type::Int16: return Primitive::Int16;
    case Type::Int32: return Primitive::Int32;
    case Type::Int64: return Primitive::Int64;
    case Type::Float: return Primitive::Float;
    case Type::Double: return Primitive::Double;
    default: return Primitive::None;
  }
}

// An object and an array of objects both have `of`, so it is tested first: both count as Class,
// and PutClass tells them apart by a "[]" after the name.
Kind KindOf(const RecordMember& member) {
  if (member.of) return Kind::Class;
  if (member.type == Type::TextArray) return Kind::StringArray;
  return member.type == Type::Text ? Kind::String : Kind::Primitive;
}

// Objects and arrays are written breadth first, each behind the reference that names it.
class Writer {
 public:
  std::string Write(const Value& object, const RecordClass& root) {
    Put(Tag::Header, Defer(object, root.AsRoot()), kNoHeaders, kMajorVersion, int32_t{0});
    Put(Tag::Library, kLibraryId, kLibraryName);
    for (; !m_Deferred.empty(); m_Deferred.pop_front()) {
      // The reference stays good while PutObject or PutArray add to the queue, because a deque
      // keeps its elements in place on push_back. The element may go only after its record is
      // written.
      const Deferred& next = m_Deferred.front();
      next.member.IsArray() ? PutArray(next) : PutObject(next);
    }
    Put(Tag::End);
    return std::move(m_Bytes);
  }

 private:
  static constexpr int32_t kNoHeaders = -1;
  static constexpr int32_t kLibraryId = 1;
  static constexpr std::string_view kLibraryName = "Tovane";

  struct Deferred {
    int32_t id;
    Value value;
    RecordMember member;
  };

  // Hands out the id at once, so the caller can write a reference to a record that is still to
  // come. A value met twice is queued twice, under two ids.
  int32_t Defer(const Value& value, const RecordMember& member) {
    m_Deferred.push_back({++m_LastId, value, member});
    return m_LastId;
  }

  void PutObject(const Deferred& object) {
    const RecordClass& shape = *object.member.of;
    // Only the first object of a class spells out its layout; later ones give that object's id
    // instead. If objects 2 and 5 share a shape, the second starts as ClassWithId, 5, 2.
    if (const auto [first, isFirst] = m_FirstOfClass.try_emplace(&shape, object.id); isFirst) {
      PutClass(shape, object.id);
    } else {
      Put(Tag::ClassWithId, object.id, first->second);
    }
    for (const RecordMember& member : shape.members) PutMember(object.value[member.name], member);
  }

  // The names, the kinds and the details form three separate runs, which is why the members are
  // walked three times. Texts and arrays of texts have no detail to add.
  void PutClass(const RecordClass& shape, int32_t id) {
    Put(Tag::ClassWithMembersAndTypes, id, shape.name, int32_t(shape.members.size()));
    for (const RecordMember& member : shape.members) Put(member.name);
    for (const RecordMember& member : shape.members) Put(KindOf(member));
    for (const RecordMember& member : shape.members) {
      if (KindOf(member) == Kind::Primitive) Put(PrimitiveOf(member.type));
      if (member.of) Put(std::string(member.of->name) + (member.IsArray() ? "[]" : ""), kLibraryId);
    }
    Put(kLibraryId);
  }

  void PutArray(const Deferred& array) {
    const auto length = static_cast<int32_t>(array.value.AsList().size());
    if (array.member.of) {
      Put(Tag::Array, array.id, kPlainArray, int32_t{1}, length, Kind::Class, array.member.of->name, kLibraryId);
    } else {
      Put(Tag::StringArray, array.id, length);
    }
    for (const Value& item : array.value.AsList()) PutMember(item, array.member.Item());
  }

  void PutMember(const Value& value, const RecordMember& member) {
    // Numbers are left out of this test, as they are written without a tag that Null could
    // replace.
    if (value.IsNull() && KindOf(member) != Kind::Primitive) return Put(Tag::Null);
    switch (member.type) {
      case Type::Bool: return Put(value.As<bool>());
      case Type::Int16: return Put(value.As<int16_t>());
      case Type::Int32: return Put(value.As<int32_t>());
      case Type::Int64: return Put(value.As<int64_t>());
      case Type::Float: return Put(value.As<float>());
      case Type::Double: return Put(value.As<double>());
      case Type::Text: return Put(Tag::String, ++m_LastId, value.As<std::string>());
      default: return Put(Tag::Reference, Defer(value, member));
    }
  }

  void Put(const auto&... parts) { (Append(parts), ...); }

  // Writes as many bytes as the type has, so callers cast to the width that the format wants.
  // Pointers are scalars too: a text must come as a string_view or std::string, not as a bare
  // literal.
  template <class Number>
  requires std::is_scalar_v<Number>
  void Append(Number number) { m_Bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

  // The length goes first, seven bits to a byte.
  void Append(std::string_view text) {
    size_t length = text.size();
    // A set top bit means that more follows, lowest bits first: 300 becomes 0xAC (44 with the top
    // bit) and then 0x02, as 2 * 128 + 44 = 300.
    for (; length >= 0x80; length >>= 7) Append(uint8_t(length | 0x80));
    Append(uint8_t(length));
    m_Bytes += text;
  }

  std::string m_Bytes;
  std::deque<Deferred> m_Deferred;
  std::map<const RecordClass*, int32_t> m_FirstOfClass;
  int32_t m_LastId = kLibraryId;
};

// Collects the records by id, since a reference may point ahead, and then follows them as the classes prescribe.
class Reader {
 public:
  Reader(std::string_view bytes, const RecordClass& root)
      : m_Bytes(bytes), m_Root(root), m_Allowance(kMostGrowth * bytes.size()) {
    Admit(root);
  }

  Value Read() {
    if (Take<Tag>() != Tag::Header) throw DataError("not a file of binary records");
    const int32_t rootId = Take<int32_t>();
    Take<int32_t>();
    if (Take<int32_t>() != kMajorVersion || Take<int32_t>() != 0) throw DataError("unknown version of the format");
    for (Tag tag = TakeTag(); tag != Tag::End; tag = TakeTag()) TakeRecord(tag, 0);
    return Resolve(Link{rootId}, m_Root.AsRoot());
  }

 private:
  // Runs of nulls and shared references let a few bytes stand for any amount of memory.
  static constexpr size_t kMostGrowth = 16;
  static constexpr int kDeepestNesting = 32;

  struct Link {
    int32_t id;
  };
  using Slot = std::variant<Value, Link>;

  struct Layout {
    std::string_view className;
    std::vector<std::string_view> names;
    std::vector<Primitive> primitives;
  };

  struct Record {
    std::shared_ptr<const Layout> layout;  // Of an object.
    std::optional<std::string_view> text;  // Of a string.
    std::vector<Slot> slots;
  };

  // Follows the members without noting where it has been, so the classes must not contain one
  // another in a circle.
  void Admit(const RecordClass& shape) {
    m_KnownClasses.insert(shape.name);
    for (const RecordMember& member : shape.members) {
      if (member.of) Admit(*member.of);
    }
  }

  Link TakeRecord(Tag tag, int depth) {
    if (depth > kDeepestNesting) throw DataError("records nested too deeply");
    const auto [place, isNew] = m_Records.try_emplace(Take<int32_t>());
    if (!isNew) throw DataError("two records share an id");
    // Nested records are added while this one is still being filled; a map keeps its entries in
    // place, so the reference holds.
    Record& record = place->second;
    switch (tag) {
      case Tag::String: record.text = TakeText(); break;
      case Tag::StringArray: TakeItems(record, TakeCount(), depth); break;
      case Tag::Array: TakeItems(record, TakeArrayLength(), depth); break;
      case Tag::ClassWithMembersAndTypes: TakeMembers(record, TakeLayout(), depth); break;
      case Tag::ClassWithId: TakeMembers(record, Find({Take<int32_t>()}).layout, depth); break;
      default: throw DataError(Format("unsupported record type {0}", int(tag)));
    }
    return {place->first};
  }

  std::shared_ptr<const Layout> TakeLayout() {
    const auto layout = std::make_shared<Layout>();
    layout->className = TakeText();
    if (!m_KnownClasses.contains(layout->className)) throw ForeignClassError("a record of an unknown class");
    for (size_t left = TakeCount(); left > 0; --left) layout->names.push_back(TakeText());
    // The kinds are taken in one piece first, so the details behind them can be read in step. An
    // Int32 and a text stand as 0, 1, 8: two kinds, then the detail of the first.
    for (const char kind : TakeBytes(layout->names.size())) layout->primitives.push_back(TakeTypeDetail(Kind(kind)));
    Take<int32_t>();  // The library, which may have any name.
    return layout;
  }

  size_t TakeArrayLength() {
    if (Take<uint8_t>() != kPlainArray || Take<int32_t>() != 1) throw DataError("unsupported shape of array");
    const size_t length = TakeCount();
    if (TakeTypeDetail(Take<Kind>()) != Primitive::None) throw DataError("unsupported array of numbers");
    return length;
  }

  // Only a primitive's type matters here: every other value starts with a tag of its own.
  Primitive TakeTypeDetail(Kind kind) {
    if (kind == Kind::Primitive) return Take<Primitive>();
    if (kind >= Kind::PrimitiveArray) throw DataError("unsupported type of member");
    if (kind == Kind::SystemClass || kind == Kind::Class) TakeText();
    if (kind == Kind::Class) Take<int32_t>();
    return Primitive::None;
  }

  void TakeMembers(Record& record, std::shared_ptr<const Layout> layout, int depth) {
    if (!layout) throw DataError("an object without a class");
    // Set before the members are read, since a nested object may name this unfinished one as the
    // first of its class.
    record.layout = layout;
    for (const Primitive primitive : layout->primitives) {
      record.slots.push_back(primitive == Primitive::None ? TakeSlot(TakeTag(), depth) : TakePrimitive(primitive));
    }
  }

  void TakeItems(Record& record, size_t length, int depth) {
    // Paid before the slots exist: a file of 60 bytes has 60 * 16 = 960 to spend, so a length of
    // 1,000 is refused here.
    Spend(length);
    while (record.slots.size() < length) {
      const Tag tag = TakeTag();
      if (tag == Tag::FewNulls || tag == Tag::ManyNulls) {
        // The resize below adds null values: with 3 slots filled, a run of 7 brings the array to
        // 10.
        const size_t filled = record.slots.size() + (tag == Tag::FewNulls ? Take<uint8_t>() : TakeCount());
        if (filled > length) throw DataError("an array overflows");
        record.slots.resize(filled);
      } else {
        record.slots.push_back(TakeSlot(tag, depth));
      }
    }
  }

  // A record that stands in place is filed by id like any other and leaves a link, so Resolve sees
  // no difference from a reference.
  Slot TakeSlot(Tag tag, int depth) {
    if (tag == Tag::Null) return Value();
    return tag == Tag::Reference ? Link{Take<int32_t>()} : TakeRecord(tag, depth + 1);
  }

  Value TakePrimitive(Primitive primitive) {
    switch (primitive) {
      // Taken as a byte, since a bool must not be given other bit patterns than its two.
      case Primitive::Bool: return Take<uint8_t>() != 0;
      case Primitive::Int16: return Take<int16_t>();
      case Primitive::Int32: return Take<int32_t>();
      case Primitive::Int64: return Take<int64_t>();
      case Primitive::Float: return Take<float>();
      case Primitive::Double: return Take<double>();
      default: throw DataError("unsupported type of number");
    }
  }

  // A library record may stand before any other.
  Tag TakeTag() {
    Tag tag = Take<Tag>();
    for (; tag == Tag::Library; tag = Take<Tag>()) {
      Take<int32_t>();
      TakeText();
    }
    return tag;
  }

  std::string_view TakeText() {
    size_t length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
      const uint8_t byte = Take<uint8_t>();
      length |= size_t(byte & 0x7F) << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
    throw DataError("malformed length");
  }

  // Unsigned, so a length of -1 becomes 4,294,967,295 and meets the limits as a very large one.
  size_t TakeCount() { return Take<uint32_t>(); }

  template <class Number>
  Number Take() {
    Number number;
    // Copied, because a number may start at any address in the bytes, aligned or not.
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::string_view TakeBytes(size_t count) {
    if (count > m_Bytes.size()) throw DataError("the records end too early");
    return std::exchange(m_Bytes, m_Bytes.substr(count)).substr(0, count);
  }

  const Record& Find(Link link) const {
    const auto record = m_Records.find(link.id);
    if (record == m_Records.end()) throw DataError("a reference to no record");
    return record->second;
  }

  Value Resolve(const Slot& slot, const RecordMember& member) {
    if (const Value* plain = std::get_if<Value>(&slot)) return *plain;
    const Record& record = Find(std::get<Link>(slot));
    // Charged on each visit, not once per record: a text of 1,000 characters costs 1,001 every
    // time a reference leads to it.
    Spend(1 + record.slots.size() + record.text.value_or("").size());
    if (member.type == Type::Text && record.text) return *record.text;
    if (member.type == Type::Object && record.layout) return ResolveObject(record, *member.of);
    // A record with neither a text nor a layout is an array, the one case left from here on.
    if (!member.IsArray() || record.text || record.layout) throw DataError(Format("{0}: wrong type", member.name));

    ValueList items;
    for (const Slot& item : record.slots) items.push_back(Resolve(item, member.Item()));
    return items;
  }

  ValueMap ResolveObject(const Record& record, const RecordClass& shape) {
    if (record.layout->className != shape.name) throw ForeignClassError(Format("expected a {0}", shape.name));
    const std::vector<std::string_view>& names = record.layout->names;
    ValueMap members;
    // Goes by the names of the expected class: the file may list its members in another order,
    // those it has beyond these are dropped, and those it lacks stay unset.
    for (const RecordMember& member : shape.members) {
      const auto name = std::ranges::find(names, member.name);
      if (name != names.end()) members.Set(member.name, Resolve(record.slots.at(name - names.begin()), member));
    }
    return members;
  }

  void Spend(size_t amount) {
    // Compared before subtracting, since an unsigned allowance would wrap around to a huge one.
    if (amount > m_Allowance) throw DataError("the records claim more than the file can hold");
    m_Allowance -= amount;
  }

  std::string_view m_Bytes;
  const RecordClass& m_Root;
  size_t m_Allowance;
  std::set<std::string_view> m_KnownClasses;
  std::map<int32_t, Record> m_Records;
};

}  // namespace

std::string WriteBinaryRecords(const Value& object, const RecordClass& root) { return Writer().Write(object, root); }

Value ReadBinaryRecords(std::string_view bytes, const RecordClass& root) { return Reader(bytes, root).Read(); }

}  // namespace Tovane
