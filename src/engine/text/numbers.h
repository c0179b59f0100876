#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace engine {

/// Up to 7 significant digits and no trailing zeros: 10, -5, 12.5.
std::string Plain(float value);

/// The plain form, rounded half away from zero: 1.35 with one decimal is 1.4.
std::string Fixed(float value, int decimals);

/// None for anything but a finite number. Blanks around it are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace engine
