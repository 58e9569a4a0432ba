/*
 * Keeps a finder and a map of callable methods for each full type name in one shared registry,
 * which the Add functions fill and the Find functions search.
 */
#include "platform/data/ComponentMethods.h"

#include <map>

#include "platform/base/Global.h"

namespace Tovane::ComponentMethods {
namespace {

struct Type {
  Finder finder = nullptr;
  std::map<std::string, Method, std::less<>> methods;
};

struct Registry : std::map<std::string, Type, std::less<>> {};

}  // namespace

void AddType(std::string fullName, Finder finder) { Global<Registry>()[std::move(fullName)].finder = finder; }

// Creates the type's entry if AddType has not run yet, so the two may come in either order; a
// method added again replaces the earlier one.
void AddMethod(const std::string& fullName, std::string method, Method call) {
  Global<Registry>()[fullName].methods.insert_or_assign(std::move(method), std::move(call));
}

Finder FindType(std::string_view fullName) {
  const auto entry = Global<Registry>().find(fullName);
  return entry == Global<Registry>().end() ? nullptr : entry->second.finder;
}

const Method* FindMethod(std::string_view fullName, std::string_view method) {
  const auto entry = Global<Registry>().find(fullName);
  if (entry == Global<Registry>().end()) return nullptr;
  const auto found = entry->second.methods.find(method);
  return found == entry->second.methods.end() ? nullptr : &found->second;
}

}  // namespace Tovane::ComponentMethods
