/*
 * Fetches a JSON object over HTTP and keeps its simple members as typed values. `Fetch` starts a
 * request and `Poll` picks up its answer, with `request` marking that one is under way. The
 * getters read whatever the last successful fetch left.
 */
#include "engine/web/remote_config.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kFetchInterval{1};

bool FitsFloat(const nlohmann::json& value) {
  // A number such as 1e300 fits a double but not a float, so it is left out and its key gives the
  // fallback.
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

void RemoteConfig::Fetch() {
  if (address.empty() || request || Clock::now() < nextFetch) return;
  // Counted from the start of a fetch, so a slow one may be followed at once by the next.
  nextFetch = Clock::now() + kFetchInterval;
  request = Http::Instance->Get(address);
}

void RemoteConfig::Poll() {
  if (!request || !request->IsDone()) return;
  std::string error = request->Response().error;
  if (error.empty() && !ReadValues(request->Response().body)) error = "The answer is not a JSON object";
  // Cleared before `completed` is raised, so a listener finds no fetch under way. The error was
  // copied out above because the response goes with it.
  request.reset();

  // An error that repeats is logged once. A success empties `lastError`, so the same error is
  // logged again if it returns.
  if (!error.empty() && error != lastError) LogError("The remote configuration was not fetched: {}", error);
  lastError = error;
  completed.Raise(error.empty());
}

bool RemoteConfig::ReadValues(const std::string& json) {
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is no object either. Returning before
  // the clear keeps the old values.
  if (!object.is_object()) return false;
  // The new object replaces the old set whole, so a key it lacks goes back to its fallback. Nulls,
  // arrays and nested objects are skipped.
  values.clear();
  for (const auto& [key, value] : object.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (FitsFloat(value)) values[key] = value.get<float>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return true;
}

template <class T>
T RemoteConfig::GetOr(std::string_view key, T fallback) const {
  const auto entry = values.find(key);
  // The stored type must match exactly: a JSON 1 is held as a float, so `GetBool` gives its
  // fallback for it.
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const { return GetOr(key, fallback); }

float RemoteConfig::GetFloat(std::string_view key, float fallback) const { return GetOr(key, fallback); }

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  // The copy makes `T` a `std::string`, the type the variant holds.
  return GetOr(key, std::string(fallback));
}

}  // namespace engine
