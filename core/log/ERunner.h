// Guarded calls, so that one failing callback cannot break its caller.
#pragma once

#include <exception>
#include <functional>

#include "core/log/Log.h"

namespace Tovane {

// The framework's callbacks without a result: Run<>, Run<int>, Run<int, bool>.
template <class... Params>
using Run = Callback<void(Params...)>;

// Both forms take anything callable and tell whether it ran to its end. An empty callback is a failure, and a silent
// one: its owner may simply have gone.
namespace ERunner {

// Hands the failure back instead of logging it.
template <class... Ts, std::invocable<Ts...> F>
bool Run(std::exception_ptr& failure, F&& run, Ts&&... args) {
  failure = nullptr;
  if constexpr (requires { run.operator bool(); }) {
    if (!run) return false;
  }
  try {
    std::invoke(run, std::forward<Ts>(args)...);
  } catch (...) {
    failure = std::current_exception();
  }
  return !failure;
}

void LogFailure(const std::exception_ptr& failure);

template <class... Ts, std::invocable<Ts...> F>
bool Run(F&& run, Ts&&... args) {
  std::exception_ptr failure;
  const bool ended = Run(failure, run, std::forward<Ts>(args)...);
  if (failure) LogFailure(failure);
  return ended;
}

}  // namespace ERunner
}  // namespace Tovane
