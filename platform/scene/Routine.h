// Work that spans frames, written as a coroutine:
//
//   Routine Door::Swing() {
//     co_await WaitGameSeconds(0.5f);
//     co_await Creak();  // Another routine, to its end.
//   }
//
// Take parameters by value, since the caller's are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Tovane {

// When a wait may end, for a backend that sleeps between frames: not before this time of one of the clocks.
struct WakeTime {
  double at = 0;
  bool real = true;  // Else game time.
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::function<bool()> mayResume;
    std::optional<WakeTime> wake;      // Of the present wait; none for one that asks every frame.
    const Routine* awaited = nullptr;  // The routine that the present wait runs to its end.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(m_Handle, other.m_Handle);
    return *this;
  }
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  // Runs on to the next wait, if the present one is over. False once the routine has ended; throws what it throws.
  bool Step();

  // Of the wait it stands at, or that of the routine it awaits; none when it asks every frame.
  std::optional<WakeTime> NextWake() const;

  bool await_ready() { return !Step(); }
  void await_suspend(Handle caller) {
    caller.promise().mayResume = [this] { return !Step(); };
    caller.promise().awaited = this;
  }
  void await_resume() {}

 private:
  explicit Routine(Handle handle) : m_Handle(handle) {}

  Handle m_Handle;
};

// Asks at once and then once a frame. Capture by reference only: g++ 12 destroys other captures of a lambda inside a
// co_await twice.
class [[nodiscard]] WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition, std::optional<WakeTime> wake = {})
      : m_Condition(std::move(condition)), m_Wake(wake) {}

  bool await_ready() { return m_Condition(); }
  void await_suspend(Routine::Handle routine) {
    routine.promise().mayResume = std::move(m_Condition);
    routine.promise().wake = m_Wake;
  }
  void await_resume() {}

 private:
  std::function<bool()> m_Condition;
  std::optional<WakeTime> m_Wake;
};

// Each of these lasts at least until the next frame.
WaitUntil NextFrame();
WaitUntil WaitGameSeconds(float seconds);
WaitUntil WaitRealSeconds(float seconds);

}  // namespace Tovane
