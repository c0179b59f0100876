#pragma once

#include "engine/core/ref.h"

namespace engine {

/// Gives a class its `Instance`: the youngest of those that live, or none.
///
///     class Weather : public Component, public Shared<Weather> { ... };
///     Weather::Instance->StartRain();
template <class T>
class Shared {
 public:
  class Handle {
   public:
    T* Get() const { return static_cast<T*>(owner); }
    explicit operator bool() const { return owner != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
      if (!owner) PanicOverMissing(typeid(T*));
      return *Get();
    }

   private:
    friend Shared;
    Shared* owner = nullptr;
  };

  static inline Handle Instance;

  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

 protected:
  Shared() : older(Instance.owner) { Instance.owner = this; }
  ~Shared() {
    Shared** link = &Instance.owner;
    while (*link != this) link = &(*link)->older;
    *link = older;
  }

 private:
  Shared* older;
};

}  // namespace engine
