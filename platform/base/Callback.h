// A function with an owner. It does not run once the owner is gone, so nobody has to remember to unregister.
//
//   {this, &WinPanel::OnBtnSkipCB}     equal to every other callback of that method on that object
//   {this, [this] { Close(); }}        equal only to its own copies
//   &FreeFunction                      lives for ever
//   {kNoOwner, [] { ... }}             lives for ever: for lambdas that capture nothing that can die
//
// A target that takes no arguments may stand in for one that takes some.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/base/Object.h"

namespace Tovane {

inline constexpr struct NoOwner {
} kNoOwner;

template <class Signature>
class Callback;

template <class Result, class... Params>
class Callback<Result(Params...)> {
  template <class F, class... Self>
  static constexpr bool kFits = std::is_invocable_v<F&, Self..., Params...> || std::is_invocable_v<F&, Self...>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  Callback(Result (*function)(Params...)) {
    if (function) Bind(function);
    Identify(nullptr, function);
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> && kFits<Method, Owner*> Callback(Owner* owner, Method method)
      : m_Life(owner->Life()) {
    Bind(method, owner);
    Identify(m_Life.get(), method);
  }

  template <class F>
  requires kFits<F> Callback(const Object* owner, F function) : Callback(kNoOwner, std::move(function)) {
    m_Life = owner->Life();
  }

  template <class F>
  requires kFits<F> Callback(NoOwner, F function) {
    Bind(std::move(function));
    m_Identity = {m_Function.get()};
  }

  // Whether a call would run anything.
  explicit operator bool() const { return m_Function && (!m_Life || *m_Life); }

  // An empty or orphaned callback does nothing and gives a default result. The target may reassign the callback.
  Result operator()(Params... params) const {
    if (!*this) return Result();
    const auto keptAlive = m_Function;
    return (*keptAlive)(std::forward<Params>(params)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) { return a.m_Identity == b.m_Identity; }

 private:
  using Function = std::function<Result(Params...)>;

  template <class F, class... Self>
  void Bind(F target, Self*... self) {
    m_Function = std::make_shared<Function>(
        [target = std::move(target), self...]([[maybe_unused]] Params... params) mutable -> Result {
          if constexpr (std::is_invocable_v<F&, Self*..., Params...>) {
            return static_cast<Result>(std::invoke(target, self..., std::forward<Params>(params)...));
          } else {
            return static_cast<Result>(std::invoke(target, self...));
          }
        });
  }

  template <class Pointer>
  void Identify(const void* owner, Pointer code) {
    static_assert(sizeof code <= 2 * sizeof(void*));
    m_Identity[0] = owner;
    std::memcpy(&m_Identity[1], &code, sizeof code);
  }

  std::shared_ptr<Function> m_Function;
  LifeSign m_Life;
  std::array<const void*, 3> m_Identity{};
};

using Action = Callback<void()>;

}  // namespace Tovane
