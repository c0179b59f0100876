/*
 * Draws are tested for even spread, bounds and repeatability. A scripted generator hands out its
 * listed values first, then goes on with those of its seed.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace engine {
namespace {

TEST(Random, WholeNumbersAreEvenAndLeaveOutTheUpperBound) {
  const Random random(1);
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[RandomInt(-2, 2)];
  EXPECT_EQ(counts.size(), 4);
  // The four values -2 to 1 share 4000 draws, about 1000 each.
  for (int value = -2; value < 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
  EXPECT_EQ(RandomInt(5, 5), 5);
  // A reversed range gives its first argument, just as an empty one does.
  EXPECT_EQ(RandomInt(5, -5), 5);
  // This span does not fit in an int, so a width computed as one would overflow.
  EXPECT_NE(RandomInt(INT_MIN, INT_MAX), RandomInt(INT_MIN, INT_MAX));
}

TEST(Random, RealsFillTheirRangeWhicheverEndComesFirst) {
  const Random random(1);
  float sum = 0;
  for (int i = 0; i < 1000; ++i) {
    const float value = i % 2 ? RandomFloat(2, 4) : RandomFloat(4, 2);
    ASSERT_TRUE(value >= 2 && value <= 4);
    sum += value;
  }
  EXPECT_NEAR(sum / 1000, 3, 0.1f);
}

TEST(Random, AScriptIsHeldToEachRangeAndThenTheSeedGoesOn) {
  Random scripted(7), same(7), other(8);
  scripted.Script({3, 99, -99, 0.25, 2});
  // Int leaves out its upper bound, so 99 becomes 9 and -99 becomes 0. Float may reach its own, so
  // the 2 below becomes 1.
  for (const int expected : {3, 9, 0}) EXPECT_EQ(scripted.Int(0, 10), expected);
  for (const float expected : {0.25f, 1.0f}) EXPECT_EQ(scripted.Float(0, 1), expected);
  // The script must not use up draws: this value is the first one of an untouched generator with
  // seed 7.
  const int next = scripted.Int(0, INT_MAX);
  EXPECT_EQ(next, same.Int(0, INT_MAX));
  EXPECT_NE(next, other.Int(0, INT_MAX));
}

}  // namespace
}  // namespace engine
