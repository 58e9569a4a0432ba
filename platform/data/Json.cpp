/*
 * Turns JSON text into Values and back. Parsing runs the library's event parser over a builder
 * that keeps a stack of open containers: a finished value goes into the container on top, and the
 * one that finishes with the stack empty is the result. ParseJson and ParseStoredJson share that
 * builder and differ in what they do when it throws NumberOverflow. Writing recurses over the kind
 * of the Value: WriteJson hands lists and maps to Enclose, which comes back to WriteJson for what
 * they hold.
 */
#include "platform/data/Json.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/base/Format.h"

namespace Tovane {
namespace {

using Json = nlohmann::json;

// Builds Values straight from the parser's events, whose names the library sets.
class ValueBuilder final : public Json::json_sax_t {
 public:
  Value TakeResult() { return std::move(m_Result); }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  // The library sends negative whole numbers here and the others to number_unsigned. -5 is held as
  // an int, -3000000000 as 64 bits.
  bool number_integer(int64_t value) override {
    return Put(std::in_range<int>(value) ? Value(int(value)) : Value(value));
  }
  bool number_unsigned(uint64_t value) override {
    // Above 9223372036854775807 no int64_t holds the number, so it goes on as a double and may
    // lose its last digits.
    return Put(std::in_range<int64_t>(value) ? Value(value) : Value(double(value)));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_array(size_t) override { return Open(); }
  bool start_object(size_t) override { return Open(); }
  // Close takes the container off the stack before Put runs, so the finished list lands in its
  // parent and not in itself.
  bool end_array() override { return Put(Close().items); }
  bool end_object() override { return Put(ValueMap(Close().members)); }

  // Of two members with one key, the later value stands in the earlier place.
  bool key(std::string& name) override {
    Container& map = m_Open.back();
    // With {"a":1,"b":2,"a":3}, the second "a" finds place 0, adds no member and makes 0 current,
    // so 3 overwrites 1. The name is copied into `places`, which leaves it free to be moved from
    // below.
    const auto [place, isNew] = map.places.try_emplace(name, map.members.size());
    if (isNew) map.members.emplace_back(std::move(name), Value());
    map.current = place->second;
    return true;
  }

  bool parse_error(size_t position, const std::string& token, const Json::exception& error) override {
    // NumberOverflow is no DataError, so that ParseStoredJson can tell it from other faults and
    // try again. Both parse functions have to catch it.
    if (error.id == kNumberOverflow) throw NumberOverflow{position, token};
    throw DataError("malformed JSON at byte " + std::to_string(position));
  }

  // A number beyond a double's range, which ends at `end`.
  struct NumberOverflow {
    size_t end;
    std::string token;
  };

 private:
  static constexpr size_t kDeepestNesting = 64;
  static constexpr int kNumberOverflow = 406;  // The library's id for it.

  struct Container {
    ValueList items;
    std::vector<ValueMap::Entry> members;
    std::unordered_map<std::string, size_t> places;
    size_t current = 0;
  };

  bool Open() {
    // 64 containers may be open at once and the 65th throws, which also bounds the recursion of
    // whatever later walks the Value.
    if (m_Open.size() == kDeepestNesting) throw DataError("JSON nested too deeply");
    m_Open.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(m_Open.back());
    m_Open.pop_back();
    return closed;
  }

  bool Put(Value value) {
    if (m_Open.empty()) {
      m_Result = std::move(value);
    } else if (Container& parent = m_Open.back(); parent.members.empty()) {
      // Only an array gets here: key() adds a member before an object's value arrives, so an
      // object's members are not empty at this point.
      parent.items.push_back(std::move(value));
    } else {
      parent.members[parent.current].second = std::move(value);
    }
    return true;
  }

  std::vector<Container> m_Open;
  Value m_Result;
};

// Bytes that are not valid UTF-8 come out as the replacement character; the library's default is
// to throw.
std::string Quote(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string WriteFraction(const Value& number) {
  if (!std::isfinite(number.As<double>())) return "null";
  const std::string text = number.ToString();
  // A text of 5 becomes 5.0, so that it is read back as a double and not as a whole number; 2.5
  // and 1e+20 stay as they are.
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

std::string Enclose(char open, const auto& items, const auto& write, char close) {
  std::string text(1, open);
  // Until the first item is in, the text is just the opening bracket, which is how that item goes
  // without a comma.
  for (const auto& item : items) text.append(text.size() > 1 ? "," : "").append(write(item));
  return text + close;
}

std::string WriteMember(const ValueMap::Entry& member) { return Quote(member.first) + ":" + WriteJson(member.second); }

}  // namespace

Value ParseJson(std::string_view text) {
  try {
    ValueBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeResult();
  } catch (const ValueBuilder::NumberOverflow& overflow) {
    throw DataError(Format("malformed JSON at byte {0}: {1} is out of range", overflow.end, overflow.token));
  }
}

// The parser stops at such a number, so each one found is blanked out and the text is read again.
Value ParseStoredJson(std::string_view text) {
  // Each overflow costs another reading from the start. Sixteen numbers can be blanked out; the
  // seventeenth throws.
  constexpr int kMostOverflows = 16;
  std::string copy;
  for (int overflows = 0;; ++overflows) {
    try {
      ValueBuilder builder;
      Json::sax_parse(copy.empty() ? text : copy, &builder);
      return builder.TakeResult();
    } catch (const ValueBuilder::NumberOverflow& overflow) {
      if (copy.empty()) copy = text;
      // In [1e999] the token has 5 bytes and ends at 6, so it starts at 1 and the text becomes
      // [null ]. The padding keeps the length, so later positions still fit the original text.
      const size_t start = overflow.end - std::min(overflow.end, overflow.token.size());
      // A token shorter than four bytes has no room for null, and one that is not found where it
      // should stand must not be overwritten.
      if (overflows == kMostOverflows || overflow.token.size() < 4 ||
          copy.compare(start, overflow.token.size(), overflow.token) != 0) {
        throw DataError(Format("malformed JSON at byte {0}: {1} is out of range", overflow.end, overflow.token));
      }
      copy.replace(start, overflow.token.size(), "null" + std::string(overflow.token.size() - 4, ' '));
    }
  }
}

bool IsValidJson(std::string_view text) {
  try {
    ParseJson(text);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

std::string WriteJson(const Value& value) {
  using enum Value::Kind;
  switch (value.GetKind()) {
    case Bool: return value.As<bool>() ? "true" : "false";
    case Int:
    case Int64:
    case Enum: return std::to_string(value.As<int64_t>());
    case Float:
    case Double: return WriteFraction(value);
    case Text: return Quote(value.ToString());
    case Vector: return ToJson(value.As<Vec3>());
    case List: return Enclose('[', value.AsList(), WriteJson, ']');
    case Map: return Enclose('{', value.AsMap(), WriteMember, '}');
    default: return "null";
  }
}

}  // namespace Tovane
