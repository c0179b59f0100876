#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/store.h"

namespace engine {

/// A stored key with its type: int, float or std::string.
///
///     inline constexpr Key<float> kScore{"score"};
///     kScore.Add(10);
///     kLocked.Of(object.name).Set(50);  // the key is the name, then "locked"
///     kCell.Numbered(3).Get();          // the key is "cell3"
///
/// Putting a key together makes a string, so keep one that is asked every frame in a field.
template <class T, class Name = std::string_view>
struct Key {
  static constexpr bool kIsText = std::same_as<T, std::string>;
  static_assert(kIsText || std::same_as<T, int> || std::same_as<T, float>);

  /// A value of another type, or a number that is not finite, reads as absent.
  std::optional<T> Find() const { return Exists() ? std::optional(*Stored()) : std::nullopt; }
  /// 0 or empty when absent.
  T Get() const { return GetOr(T()); }
  T GetOr(T fallback) const {
    const T* value = Stored();
    return value ? *value : std::move(fallback);
  }
  bool Exists() const { return Stored() != nullptr; }
  /// Compares without copying, for what is asked every frame. An absent text is the empty one.
  bool Is(std::string_view text) const {
    const T* value = Stored();
    return value ? *value == text : text.empty();
  }

  void Set(std::conditional_t<kIsText, std::string_view, T> value) const {
    if constexpr (kIsText) {
      // Comparing first spares making a string for a text that stays.
      if (const T* old = Stored(); !old || *old != value) Store::Instance->Set(name, T(value));
    } else {
      Store::Instance->Set(name, value);  // which leaves an equal value alone
    }
  }
  /// Stops at the ends of the type's range.
  void Add(T amount) const {
    using Limits = std::numeric_limits<T>;
    Set(static_cast<T>(
        std::clamp<double>(static_cast<double>(Get()) + amount, Limits::lowest(), Limits::max())));
  }

  Key<T, std::string> Of(std::string_view prefix) const { return {Joined(prefix, name)}; }
  Key<T, std::string> For(std::string_view suffix) const { return {Joined(name, suffix)}; }
  Key<T, std::string> Numbered(int number) const { return For(std::to_string(number)); }

  Name name;

 private:
  /// In one allocation, where it is longer than a short string holds: a night's save makes thousands.
  static std::string Joined(std::string_view first, std::string_view second) {
    std::string joined;
    joined.reserve(first.size() + second.size());
    return joined.append(first).append(second);
  }

  const T* Stored() const {
    const T* value = std::get_if<T>(Store::Instance->Find(name));
    if constexpr (std::same_as<T, float>) {
      if (value && !std::isfinite(*value)) return nullptr;
    }
    return value;
  }
};

}  // namespace engine
