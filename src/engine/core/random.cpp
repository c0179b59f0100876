#include "engine/core/random.h"

#include <algorithm>
#include <limits>

namespace engine {

void Random::Script(std::initializer_list<double> values) { scripted.insert(scripted.end(), values); }

int Random::Int(int from, int below) {
  const std::int64_t count = std::max<std::int64_t>(std::int64_t{below} - from, 1);
  if (const auto value = NextScripted()) {
    return static_cast<int>(std::clamp<double>(*value, from, static_cast<double>(from + count - 1)));
  }
  return static_cast<int>(from +
                          static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(count) >> 32));
}

float Random::Float(float from, float to) {
  if (const auto value = NextScripted()) {
    return std::clamp(static_cast<float>(*value), std::min(from, to), std::max(from, to));
  }
  const double fraction = static_cast<double>(NextBits()) / std::numeric_limits<std::uint32_t>::max();
  return static_cast<float>(from + (static_cast<double>(to) - from) * fraction);
}

std::uint32_t Random::NextBits() { return Scramble(state += 0x9e3779b97f4a7c15) >> 32; }

std::optional<double> Random::NextScripted() {
  if (scripted.empty()) return std::nullopt;
  const double value = scripted.front();
  scripted.erase(scripted.begin());
  return value;
}

}  // namespace engine
