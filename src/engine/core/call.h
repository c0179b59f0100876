#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

/// A function to be called later, which it may be only once it is moved to where it waits. One that holds
/// a few pointers and numbers, as a lambda over `this` does, is kept within it and makes no allocation.
class Call {
 public:
  Call() = default;
  Call(std::nullptr_t) {}
  template <class Function>
  requires(!std::same_as<std::decay_t<Function>, Call> && std::invocable<std::decay_t<Function>&>)
      Call(Function&& function) {
    using Held = std::decay_t<Function>;
    if constexpr (kFitsWithin<Held>) {
      new (storage) Held(std::forward<Function>(function));
      kinds = &kWithin<Held>;
    } else {
      new (storage) Held*(new Held(std::forward<Function>(function)));
      kinds = &kApart<Held>;
    }
  }
  Call(Call&& other) noexcept { TakeFrom(other); }
  Call& operator=(Call&& other) noexcept {
    if (this != &other) Reset(), TakeFrom(other);
    return *this;
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() { Reset(); }

  explicit operator bool() const { return kinds != nullptr; }
  void operator()() { kinds->call(storage); }

 private:
  static constexpr std::size_t kRoom = 48;

  template <class Held>
  static constexpr bool kFitsWithin =
      sizeof(Held) <= kRoom &&
      alignof(Held) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Held>;

  struct Kind {
    void (*call)(void* held);
    void (*move)(void* to, void* from);  // and ends the one moved from
    void (*destroy)(void* held);
  };

  template <class Held>
  static constexpr Kind kWithin{[](void* held) { (*static_cast<Held*>(held))(); },
                                [](void* to, void* from) {
                                  new (to) Held(std::move(*static_cast<Held*>(from)));
                                  static_cast<Held*>(from)->~Held();
                                },
                                [](void* held) { static_cast<Held*>(held)->~Held(); }};

  template <class Held>
  static constexpr Kind kApart{[](void* held) { (**static_cast<Held**>(held))(); },
                               [](void* to, void* from) { new (to) Held*(*static_cast<Held**>(from)); },
                               [](void* held) { delete *static_cast<Held**>(held); }};

  void TakeFrom(Call& other) {
    if (!other.kinds) return;
    other.kinds->move(storage, other.storage);
    kinds = std::exchange(other.kinds, nullptr);
  }
  void Reset() {
    if (const Kind* held = std::exchange(kinds, nullptr)) held->destroy(storage);
  }

  alignas(std::max_align_t) std::byte storage[kRoom];
  const Kind* kinds = nullptr;
};

}  // namespace engine
