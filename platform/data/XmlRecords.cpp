/*
 * Writes a Value as XML and reads it back, both led by a RecordClass that gives the names, types
 * and order of the elements. WriteElement recurses through the shape; Reader holds the text still
 * to be read and cuts tags and leaves off its front. Tags are compared as plain text, so they may
 * carry no attributes, and elements must stand in the order of the class's members.
 */
#include "platform/data/XmlRecords.h"

#include <ranges>

#include "platform/base/Format.h"
#include "platform/base/Reversed.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace Tovane {
namespace {

using Type = RecordMember::Type;

// The ampersand has to come first when escaping, or the one in a fresh &lt; would be escaped
// again. Unescape goes backwards for the same reason: &amp;lt; reads as &lt; and not as a bare
// bracket.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}};

std::string Escape(std::string text) {
  for (const auto& [character, entity] : kEntities) text = Replace(text, character, entity);
  return text;
}

std::string Unescape(std::string text) {
  for (const auto& [character, entity] : Reversed(kEntities)) text = Replace(text, entity, character);
  return text;
}

// An item's element is named after its class, or "string" for a text, and not after the member
// that holds the array.
RecordMember ItemOf(const RecordMember& array) {
  return array.of ? array.of->AsRoot() : RecordMember{"string", Type::Text};
}

std::string WriteElement(const Value& value, const RecordMember& member) {
  if (value.IsNull()) return "";
  std::string content;
  if (member.IsArray()) {
    for (const Value& item : value.AsList()) content += WriteElement(item, ItemOf(member));
  } else if (member.of) {
    for (const RecordMember& inner : member.of->members) content += WriteElement(value[inner.name], inner);
  } else {
    content = member.type == Type::Text ? Escape(value.ToString()) : WriteJson(value);
  }
  return Format("<{0}>{1}</{0}>", member.name, content);
}

class Reader {
 public:
  explicit Reader(std::string_view text) : m_Text(Trim(text)) {
    // If the bracket is missing, find gives npos, and npos + 1 is 0, so nothing is removed.
    if (m_Text.starts_with("<?")) m_Text.remove_prefix(m_Text.find('>') + 1);
  }

  // Null when the next element is another.
  Value TakeElement(const RecordMember& member) {
    // A mismatch uses up nothing but white space, so the caller can try its next member on the
    // same text.
    if (!TakeTag(Format("<{0}>", member.name))) return {};
    const Value content = member.IsArray() ? TakeItems(member) : member.of ? TakeMembers(*member.of) : TakeLeaf(member);
    if (!TakeTag(Format("</{0}>", member.name))) throw DataError(Format("expected the end of {0}", member.name));
    return content;
  }

 private:
  Value TakeItems(const RecordMember& array) {
    ValueList items;
    for (Value item; !(item = TakeElement(ItemOf(array))).IsNull();) items.push_back(item);
    return items;
  }

  Value TakeMembers(const RecordClass& shape) {
    ValueMap members;
    for (const RecordMember& member : shape.members) {
      if (const Value value = TakeElement(member); !value.IsNull()) members.Set(member.name, value);
    }
    return members;
  }

  Value TakeLeaf(const RecordMember& member) {
    // The leaf runs to the next opening bracket, which Escape keeps out of written texts.
    const std::string_view content = m_Text.substr(0, m_Text.find('<'));
    m_Text.remove_prefix(content.size());
    return member.type == Type::Text ? Unescape(std::string(content)) : ParseJson(content);
  }

  bool TakeTag(const std::string& tag) {
    // White space goes just before a tag is matched, not after one, so the blanks at either end of
    // a text leaf survive.
    m_Text = Trim(m_Text);
    if (!m_Text.starts_with(tag)) return false;
    m_Text.remove_prefix(tag.size());
    return true;
  }

  std::string_view m_Text;
};

}  // namespace

std::string WriteXmlRecords(const Value& object, const RecordClass& root) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + WriteElement(object, root.AsRoot()) + "\n";
}

Value ReadXmlRecords(std::string_view text, const RecordClass& root) {
  const Value object = Reader(text).TakeElement(root.AsRoot());
  if (object.IsNull()) throw DataError(Format("expected a {0}", root.ShortName()));
  return object;
}

}  // namespace Tovane
