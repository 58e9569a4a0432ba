/*
 * Opens the library at the first request for a symbol and keeps the error text of a failed
 * opening, so later requests throw it again without another try.
 */
#include "platform/base/LateLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Tovane {

void* LateLibrary::Symbol(const char* name) {
  std::call_once(m_Opening, [this] {
    m_Handle = dlopen(m_File.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Handle) m_Failure = dlerror();
  });
  if (!m_Handle) throw std::runtime_error(m_Failure);
  void* symbol = dlsym(m_Handle, name);
  if (!symbol) throw std::runtime_error(m_File + " has no " + name);
  return symbol;
}

}  // namespace Tovane
