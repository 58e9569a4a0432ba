#include "platform/base/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "platform/base/Format.h"
#include "platform/base/TypeName.h"

namespace Tovane {
namespace {

constexpr int kDeepest = 64;

std::string NameOf(void* address) {
  Dl_info symbol{};
  if (!dladdr(address, &symbol)) return "?";
  if (!symbol.dli_sname) {
    return Format("{0}+0x{1:x}", symbol.dli_fname, static_cast<char*>(address) - static_cast<char*>(symbol.dli_fbase));
  }
  const std::string signature = Demangle(symbol.dli_sname);
  return signature.substr(0, signature.find('('));
}

}  // namespace

std::vector<std::string> CallStack() {
  void* frames[kDeepest];
  std::vector<std::string> names;
  for (int i = backtrace(frames, kDeepest) - 1; i > 0; --i) names.push_back(NameOf(frames[i]));
  return names;
}

}  // namespace Tovane
