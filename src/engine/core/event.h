#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Calls its listeners in the order in which they were added.
template <class... Args>
class Event {
 public:
  /// Listens for as long as the event lives.
  void Listen(std::function<void(Args...)> call) { Add(std::nullopt, std::move(call)); }

  /// Listens for as long as the owner lives.
  void Listen(const Tracked& owner, std::function<void(Args...)> call) { Add(owner, std::move(call)); }

  /// Calls a method of the owner, which may leave out the event's arguments.
  template <class Owner, class Base, class... Params>
  void Listen(Owner& owner, void (Base::*method)(Params...)) {
    Listen(owner, [&owner, method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (owner.*method)();
      } else {
        (owner.*method)(args...);
      }
    });
  }

  /// A listener that is added meanwhile hears the next raising, not this one.
  void Raise(Args... args) {
    ++raising;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
      if (listeners[i]->IsAlive()) listeners[i]->call(args...);
    }
    --raising;
  }

 private:
  struct Listener {
    bool IsAlive() const { return !owner || *owner; }

    std::optional<Ref<const Tracked>> owner;
    std::function<void(Args...)> call;
  };

  void Add(std::optional<Ref<const Tracked>> owner, std::function<void(Args...)> call) {
    if (raising == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsAlive(); });
    listeners.push_back(std::make_unique<Listener>(Listener{std::move(owner), std::move(call)}));
  }

  std::vector<std::unique_ptr<Listener>> listeners;  // boxed, so that one may add another while it runs
  int raising = 0;
};

}  // namespace engine
