#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/shared.h"

namespace engine {

/// The one source of chance. The same seed gives the same draws on every platform.
class Random : public Shared<Random> {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// For tests: the next draws give these values, each held to the range that is asked for.
  void Script(std::initializer_list<double> values);

  int Int(int from, int below);
  float Float(float from, float to);

 private:
  std::uint32_t NextBits();
  std::optional<double> NextScripted();

  std::uint64_t state;
  std::vector<double> scripted;
};

/// From `from` up to but not including `below`. An empty range gives `from`.
inline int RandomInt(int from, int below) { return Random::Instance->Int(from, below); }
/// Both ends are included.
inline float RandomFloat(float from, float to) { return Random::Instance->Float(from, to); }
inline float RandomValue() { return RandomFloat(0, 1); }

/// One entry of a list that is not empty.
template <class List>
auto& RandomPick(List& list) {
  return list[RandomInt(0, static_cast<int>(std::size(list)))];
}

/// Stirs a number into an unrelated one (the SplitMix64 finaliser).
constexpr std::uint64_t Scramble(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace engine
