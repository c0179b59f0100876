#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The parameters that an expression can name. Of two with one name the later counts.
using Parameters = std::vector<std::pair<std::string, std::string>>;

class ExpressionError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Replaces each `{expression}` in the text by its value; `{{` stands for a brace.
///
/// An expression has numbers, 'words', parameters, + - * / %, comparisons, && || !, `a ? b : c`, and
/// min, max, abs, floor, sqrt, sin and cos (of degrees), `rand(seed)` (0 to 1, the same for the same
/// seed) and `pick(index, 'a b c')` (the word at that index, counting round).
std::string Interpolate(std::string_view text, const Parameters& parameters);

/// Whether an expression, written without braces, is anything but 0, 'false' or empty.
bool Holds(std::string_view expression, const Parameters& parameters);

}  // namespace engine
