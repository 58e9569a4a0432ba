/*
 * Demangles the names that the runtime gives to types, and spells them with dots, whole or cut
 * down to the class.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Strings.h"

namespace Tovane {

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         &std::free);
  // A symbol that cannot be demangled comes back as it is.
  return name ? name.get() : symbol;
}

std::string FullTypeName(const std::type_info& type) { return Replace(Demangle(type.name()), "::", "."); }

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Cut before the last dot is sought, or one among the template arguments would win: "A.Box<B.C>"
  // must give "Box".
  name = name.substr(0, name.find_first_of("<*"));
  return name.substr(name.rfind('.') + 1);
}

}  // namespace Tovane
