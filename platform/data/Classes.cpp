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

void Add(const std::type_info& type, Factory factory) {
  for (const std::string& name : {ShortTypeName(type), FullTypeName(type)}) {
    if (Global<Registry>().try_emplace(name, factory).first->second != factory) {
      throw std::logic_error("Two classes are named " + name);
    }
  }
}

Factory Find(std::string_view name) {
  const auto entry = Global<Registry>().find(name);
  return entry == Global<Registry>().end() ? nullptr : entry->second;
}

}  // namespace Tovane::Classes
