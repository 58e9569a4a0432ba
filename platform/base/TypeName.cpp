#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Strings.h"

namespace Tovane {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  name = name.substr(0, name.find_first_of("<*"));
  return name.substr(name.rfind('.') + 1);
}

}  // namespace Tovane
