#pragma once

#include <limits>

namespace engine {

/// A sum that stops at the ends of the range of int, for counts that a spoilt save may have set to anything.
constexpr int AddWithinRange(int value, int amount) {
  using Limits = std::numeric_limits<int>;
  const long long sum = static_cast<long long>(value) + amount;
  return sum > Limits::max() ? Limits::max() : sum < Limits::min() ? Limits::min() : static_cast<int>(sum);
}

}  // namespace engine
