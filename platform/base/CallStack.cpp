/*
 * Turns return addresses into readable names in two ways. CallStack asks the dynamic linker for
 * exported symbols, while SourceCallStack has libbacktrace read line tables and call OnFrame per
 * frame, which fills the Walk passed along as data. Both cut a demangled signature at its first
 * parenthesis.
 */
#include "platform/base/CallStack.h"

#include <backtrace.h>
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

struct Walk {
  int skip;
  int count;
  std::vector<SourceFrame> frames;
};

void OnError(void*, const char*, int) {}

backtrace_state* State() {
  // Made once for the process: libbacktrace cannot free it.
  static backtrace_state* state = backtrace_create_state(nullptr, 1, &OnError, nullptr);
  return state;
}

int OnFrame(void* data, uintptr_t, const char* file, int line, const char* function) {
  Walk& walk = *static_cast<Walk*>(data);
  // A return of 0 tells libbacktrace to go on, anything else ends the walk.
  if (walk.skip > 0) return --walk.skip, 0;
  if (!file) return 1;
  std::string name = function ? Demangle(function) : "?";
  walk.frames.push_back({file, name.substr(0, name.find('(')), line});
  return static_cast<int>(walk.frames.size()) >= walk.count ? 1 : 0;
}

}  // namespace

std::vector<SourceFrame> SourceCallStack(int skip, int count) {
  Walk walk{skip, count, {}};
  // The 1 leaves out this function's own frame. A count of 0 must not get here, since OnFrame
  // tests the limit only after adding a frame.
  if (count > 0 && State()) backtrace_full(State(), 1, &OnFrame, &OnError, &walk);
  return walk.frames;
}

std::vector<std::string> CallStack() {
  void* frames[kDeepest];
  std::vector<std::string> names;
  // backtrace() lists the innermost call first, so this walks backwards and stops before entry 0,
  // CallStack itself.
  for (int i = backtrace(frames, kDeepest) - 1; i > 0; --i) names.push_back(NameOf(frames[i]));
  return names;
}

}  // namespace Tovane
