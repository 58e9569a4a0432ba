/*
 * Keeps one shared map from names to factories, in which a class is entered under its short and
 * its full name.
 */
#include "platform/data/Classes.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/base/Global.h"
#include "platform/base/TypeName.h"

namespace Tovane::Classes {
namespace {

struct Registry : std::map<std::string, Factory, std::less<>> {};

}  // namespace

void AddName(std::string_view name, Factory factory) {
  // try_emplace leaves an existing entry alone, so adding a name again with the same factory
  // passes and another factory throws.
  if (Global<Registry>().try_emplace(std::string(name), factory).first->second != factory) {
    throw std::logic_error("Two classes are named " + std::string(name));
  }
}

void Add(const std::type_info& type, Factory factory) {
  for (const std::string& name : {ShortTypeName(type), FullTypeName(type)}) AddName(name, factory);
}

Factory Find(std::string_view name) {
  const auto entry = Global<Registry>().find(name);
  return entry == Global<Registry>().end() ? nullptr : entry->second;
}

}  // namespace Tovane::Classes
