#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// A sequence that waits between its steps. `Component::StartRoutine` runs it; another routine may
/// `co_await` it. Take arguments by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What a routine waits for. Every wait lasts at least until the next frame.
  struct Wait {
    bool await_ready() const { return false; }
    void await_suspend(Handle waiting) const { waiting.promise().wait = *this; }
    void await_resume() const {}

    float seconds = 0;
    bool inRealTime = false;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
    Routine* awaited = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs on to the next wait and returns it, or returns none at the end.
  const Wait* Resume();
  explicit operator bool() const { return static_cast<bool>(handle); }

  bool await_ready() const { return false; }
  void await_suspend(Handle waiting) { waiting.promise().awaited = this; }
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Waits in game time, so a pause holds it.
struct Seconds : Routine::Wait {
  explicit Seconds(float seconds) : Wait{seconds, false} {}
};

struct RealSeconds : Routine::Wait {
  explicit RealSeconds(float seconds) : Wait{seconds, true} {}
};

/// Waits for the next frame, paused or not.
struct NextFrame : Routine::Wait {};

}  // namespace engine
