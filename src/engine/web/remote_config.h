#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/web/http.h"

namespace engine {

/// Values that a server can change while the game runs: the members of a JSON object at an address.
/// They come from outside, so show them as plain text and expect any length and any number.
class RemoteConfig : public Shared<RemoteConfig> {
 public:
  explicit RemoteConfig(std::string address) : address(std::move(address)) {}

  /// May be asked every frame. It does nothing without an address, while a fetch is under way, or within a
  /// second of the last one.
  void Fetch();
  void Poll();

  // A key that is absent, or holds another type, gives the fallback.
  bool GetBool(std::string_view key, bool fallback = false) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Tells whether the fetch succeeded. One that failed leaves the values as they were.
  Event<bool> completed;

 private:
  using Clock = std::chrono::steady_clock;

  template <class T>
  T GetOr(std::string_view key, T fallback) const;
  bool ReadValues(const std::string& json);

  std::string address;
  std::optional<HttpRequest> request;
  Clock::time_point nextFetch;  // by the wall clock, which is the one that the server lives by
  std::string lastError;
  StringMap<std::variant<bool, float, std::string>> values;
};

}  // namespace engine
