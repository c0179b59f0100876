#pragma once

#include <cstddef>

namespace engine {

/// One row of a table of bands: its value holds from `from` up to the next row.
template <class T>
struct Band {
  double from;
  T value;
};

/// The value of the last row that the amount reaches; the first row's when it reaches none.
template <class T, std::size_t N>
constexpr const T& Lookup(const Band<T> (&bands)[N], double amount) {
  std::size_t row = 0;
  while (row + 1 < N && amount >= bands[row + 1].from) ++row;
  return bands[row].value;
}

}  // namespace engine
