/*
 * Converts numbers to and from text. Fixed and Plain both work on the decimal digits of a Decimal
 * instead of doing arithmetic on the float, so rounding follows the digits a reader would see.
 * Plain only works out how many decimals are needed and leaves the writing to Fixed. The value
 * must be finite before a Decimal is made, because its constructor picks digits from set places.
 */
#include "engine/text/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr int kSignificantDigits = 7;

/// A number rounded to its significant digits: `digits` with the decimal point after `point` of them.
struct Decimal {
  explicit Decimal(float value) {
    char scientific[32];  // d.dddddde+xx
    const auto end = std::to_chars(scientific, std::end(scientific), std::abs(value),
                                   std::chars_format::scientific, kSignificantDigits - 1);
    digits.assign(1, scientific[0]).append(scientific + 2, kSignificantDigits - 1);
    // The exponent starts with its sign, after the digits, the point and the "e". For 12.5 it is
    // "+01", so `point` is 2 and the digits are "1250000".
    point = *ParseInt(std::string_view(scientific + kSignificantDigits + 2, end.ptr)) + 1;
  }

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  std::string digits;
  int point;
};

void AddOneToLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') return void(++*digit);
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes no leading plus. "+-5" keeps its plus and is therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // std::from_chars also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string Fixed(float value, int decimals) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const Decimal decimal(value);
  std::string text;
  const int cut = decimal.point + decimals;
  // Starting below zero pads small numbers, so that one digit stands before the point. For 0.05
  // with one decimal, `point` is -1 and `cut` is 0: indices -2 and -1 give "00", the digit at 0 is
  // 5, and "01" becomes "0.1".
  for (int index = std::min(decimal.point - 1, 0); index < cut; ++index) text += decimal.DigitAt(index);
  if (decimal.DigitAt(cut) >= '5') AddOneToLastDigit(text);

  // Keeps -0.04 with one decimal from becoming "-0.0".
  const bool isZero = text.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
  if (value < 0 && !isZero) text.insert(0, 1, '-');
  return text;
}

std::string Plain(float value) {
  if (!std::isfinite(value)) return Fixed(value, 0);
  const Decimal decimal(value);
  const int significant = static_cast<int>(decimal.digits.find_last_not_of('0') + 1);
  // 12.5 has 3 significant digits and `point` 2, so one decimal. For 1200 the difference is
  // negative and no decimals are written.
  return Fixed(value, std::max(significant - decimal.point, 0));
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

}  // namespace engine
