#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as it is written in the source.
std::string TypeName(const std::type_info& type);
[[noreturn]] void PanicOverMissing(const std::type_info& type);

/// The base of everything that a `Ref` can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() = default;

  /// Makes every reference read as none, ahead of the destructors.
  void Expire() { life.reset(); }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<void> life = std::make_shared<char>();
};

/// A checked reference: it reads as none once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target(target) {
    if (target) life = static_cast<const Tracked*>(target)->life;
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life.expired()) PanicOverMissing(typeid(T*));
    return *target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace engine
