#pragma once

#include <cstddef>
#include <type_traits>

namespace engine {

/// One row of a table of bands: its value holds from `from` up to the next row.
template <class T>
struct Band {
  double from;
  T value;
};

/// The value of the last row that the amount reaches; the first row's when it reaches none.
template <class T, std::size_t N, class Amount>
constexpr const T& Lookup(const Band<T> (&bands)[N], Amount amount) {
  // 0.7f lies just below 0.7, and must still reach that row.
  using Number = std::conditional_t<std::is_same_v<Amount, float>, float, double>;
  std::size_t row = 0;
  while (row + 1 < N && static_cast<Number>(amount) >= static_cast<Number>(bands[row + 1].from)) ++row;
  return bands[row].value;
}

}  // namespace engine
