/*
 * Adding past either end of int's range must give that end, so max plus 1 stays max, while -5 plus
 * 3 is -2 as usual.
 */
#include "engine/core/counts.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Counts, StopAtTheEndsOfTheRangeInsteadOfWrapping) {
  using Limits = std::numeric_limits<int>;
  const struct {
    int value, amount, sum;
  } cases[] = {{1, 1, 2}, {Limits::max(), 1, Limits::max()}, {Limits::min(), -1, Limits::min()}, {-5, 3, -2}};
  for (const auto& [value, amount, sum] : cases) EXPECT_EQ(AddWithinRange(value, amount), sum) << value;
}

}  // namespace
}  // namespace engine
