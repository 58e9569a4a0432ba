// A shared library that is opened when it is first called, for one that the start does not need: linked as usual, it
// would be loaded at exec, with all that it brings in, before the first picture.
#pragma once

#include <mutex>
#include <string>

namespace Tovane {

class LateLibrary {
 public:
  explicit LateLibrary(std::string file) : m_File(std::move(file)) {}
  LateLibrary(const LateLibrary&) = delete;

  // That symbol of the library, which it opens first. Throws std::runtime_error when either cannot be found.
  void* Symbol(const char* name);

 private:
  std::string m_File, m_Failure;
  std::once_flag m_Opening;
  void* m_Handle = nullptr;
};

// The library's function of that name, of the type that its header declares for `function`:
// Late<&QRcode_free>(library, "QRcode_free")(code). Looked up once.
template <auto function>
decltype(function) Late(LateLibrary& library, const char* name) {
  static const auto found = reinterpret_cast<decltype(function)>(library.Symbol(name));
  return found;
}

}  // namespace Tovane
