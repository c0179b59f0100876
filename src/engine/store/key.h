#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A stored key with its type: int, float or std::string.
///
///     inline constexpr Key<float> kScore{"score"};
///     kScore.Add(10);
///     kLocked.Of(object.name).Set(50);  // the key is the name, then "locked"
///     kCell.Numbered(3).Get();          // the key is "cell3"
template <class T, class Name = std::string_view>
struct Key {
  /// A value of another type, or a number that is not finite, reads as absent.
  std::optional<T> Find() const;
  /// 0 or empty when absent.
  T Get() const;
  T GetOr(T fallback) const;
  bool Exists() const;
  /// Compares without copying, for what is asked every frame.
  bool Is(std::string_view text) const;

  void Set(T value) const;
  void Add(T amount) const;

  Key<T, std::string> Of(std::string_view prefix) const;
  Key<T, std::string> For(std::string_view suffix) const;
  Key<T, std::string> Numbered(int number) const;

  Name name;
};

}  // namespace engine
