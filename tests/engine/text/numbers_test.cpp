/*
 * Pins down how floats are written as text and which strings are accepted as numbers.
 */
#include "engine/text/numbers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Eight digits are rounded to seven and filled up with a zero, so 12345678 gives 12345680.
// Negative zero loses its sign.
TEST(Numbers, ThePlainFormHasSevenDigitsAndNoTrailingZeros) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0f, "0"},
      {10, "10"},
      {-5, "-5"},
      {12.5f, "12.5"},
      {9.15f, "9.15"},
      {0.1f + 0.2f, "0.3"},
      {1.0f / 3, "0.3333333"},
      {0.00012f, "0.00012"},
      {12345678, "12345680"},
      {9.9999999f, "10"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Plain(value), text);
}

// Rounding starts from the decimal form: 99.95f is stored slightly below 99.95, yet gives 100.0. A
// result of zero drops its minus, as -0.04 does.
TEST(Numbers, FixedDecimalsRoundTheDecimalFormHalfAwayFromZero) {
  const struct {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.35f, 1, "1.4"},    {6.5f, 0, "7"},
      {-6.5f, 0, "-7"},     {0.5f, 0, "1"},
      {0.05f, 0, "0"},      {0.05f, 1, "0.1"},
      {99.95f, 1, "100.0"}, {-0.04f, 1, "0.0"},
      {901, 2, "901.00"},   {0.000456f, 5, "0.00046"},
      {0, 1, "0.0"},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(Fixed(value, decimals), text);
}

TEST(Numbers, OnlyAFiniteNumberParses) {
  EXPECT_EQ(ParseFloat(" -12.5 "), -12.5f);
  EXPECT_EQ(ParseInt("+42"), 42);
  // Blanks around a number are accepted above, but blanks alone are not, and 1e99 is refused
  // because it overflows a float.
  for (const char* text : {"", " ", "abc", "1,5", "12x", "nan", "inf", "1e99", "+-1", "0x10"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
  for (const char* text : {"1.5", "99999999999", "-"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine
