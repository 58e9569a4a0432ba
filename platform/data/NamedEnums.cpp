/*
 * Keeps one shared table from a type's name to the names of its members; Add has to fill in a type
 * before Parse can find it.
 */
#include "platform/data/NamedEnums.h"

#include <map>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/Value.h"

namespace Tovane::NamedEnums {
namespace {

struct Registry : std::map<std::string, const EnumNames*, std::less<>> {};

}  // namespace

void Add(std::string fullName, const EnumNames& names) {
  // Only the address is kept, so `names` must live as long as the table. A second Add under the
  // same name replaces the first.
  Global<Registry>().insert_or_assign(std::move(fullName), &names);
}

int Parse(std::string_view typeName, std::string_view memberName) {
  const auto entry = Global<Registry>().find(typeName);
  if (entry == Global<Registry>().end()) throw DataError(Format("No enumeration is named {0}", typeName));
  const std::optional<int> number = entry->second->Find(memberName);
  if (!number) throw DataError(Format("{0} has no member {1}", typeName, memberName));
  return *number;
}

}  // namespace Tovane::NamedEnums
