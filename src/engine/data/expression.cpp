/*
 * Replaces the braced expressions in a text by their values, or tests a single expression for
 * truth. The Evaluator is a recursive descent parser that computes as it reads and keeps no tree,
 * so both branches of a conditional and both sides of && and || are worked out, and an error in
 * the unused one still throws. Words are views into the expression or the parameters, so both must
 * outlive the evaluation; TextOf makes the final copy.
 */
#include "engine/data/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>

#include "engine/core/random.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using Value = std::variant<double, std::string_view>;

std::optional<double> TryNumber(const Value& value) {
  // A word that reads as a number counts as one, so a parameter holding "0.5", which arrives as
  // text, can be added or compared.
  if (const auto* word = std::get_if<std::string_view>(&value)) return ParseDouble(*word);
  return std::get<double>(value);
}

std::string TextOf(const Value& value) {
  if (const auto* word = std::get_if<std::string_view>(&value)) return std::string(*word);
  // Narrowing drops the noise of double sums: 0.1 + 0.2 is 0.30000000000000004 as a double and
  // becomes the float nearest to 0.3. An infinite or undefined result, as of 1 / 0, is refused
  // here before it gets into the text.
  const auto number = static_cast<float>(std::get<double>(value));
  if (!std::isfinite(number)) throw ExpressionError("the result is not a finite number");
  return Plain(number);
}

double NumberOf(const Value& value) {
  if (const auto number = TryNumber(value)) return *number;
  throw ExpressionError(fmt::format("'{}' is not a number", TextOf(value)));
}

bool IsTrue(const Value& value) {
  if (const auto number = TryNumber(value)) return *number != 0;
  return value != Value("") && value != Value("false");
}

bool AreEqual(const Value& left, const Value& right) {
  const auto first = TryNumber(left), second = TryNumber(right);
  // 1 and '1.0' are equal, since both read as numbers. A number and a word that is none are
  // unequal, being different alternatives of the variant.
  return first && second ? static_cast<float>(*first) == static_cast<float>(*second) : left == right;
}

// Comparisons are of floats, so that the last digits of a sum such as 0.1 + 0.2 decide nothing.
float Rounded(const Value& value) { return static_cast<float>(NumberOf(value)); }

// Floors where fmod would truncate, so the result takes the sign of the length: Wrap(-1, 3) is -1
// + 3 = 2. A length of 0 gives NaN.
double Wrap(double value, double length) { return value - length * std::floor(value / length); }

using Operand = const Value&;

struct Operator {
  std::string_view sign;
  int precedence;
  double (*apply)(Operand, Operand);
};

// A sign that begins with another one comes before it.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> double { return IsTrue(a) || IsTrue(b); }},
    {"&&", 2, [](Operand a, Operand b) -> double { return IsTrue(a) && IsTrue(b); }},
    {"==", 3, [](Operand a, Operand b) -> double { return AreEqual(a, b); }},
    {"!=", 3, [](Operand a, Operand b) -> double { return !AreEqual(a, b); }},
    {"<=", 3, [](Operand a, Operand b) -> double { return Rounded(a) <= Rounded(b); }},
    {">=", 3, [](Operand a, Operand b) -> double { return Rounded(a) >= Rounded(b); }},
    {"<", 3, [](Operand a, Operand b) -> double { return Rounded(a) < Rounded(b); }},
    {">", 3, [](Operand a, Operand b) -> double { return Rounded(a) > Rounded(b); }},
    {"+", 4, [](Operand a, Operand b) { return NumberOf(a) + NumberOf(b); }},
    {"-", 4, [](Operand a, Operand b) { return NumberOf(a) - NumberOf(b); }},
    {"*", 5, [](Operand a, Operand b) { return NumberOf(a) * NumberOf(b); }},
    {"/", 5, [](Operand a, Operand b) { return NumberOf(a) / NumberOf(b); }},
    {"%", 5, [](Operand a, Operand b) { return Wrap(NumberOf(a), NumberOf(b)); }},
};

Value Rand(const Value* args) {
  const std::uint64_t bits = Scramble(std::bit_cast<std::uint64_t>(NumberOf(args[0]) + 0.5));
  // The top 24 bits over 2^24 lie between 0 and just below 1, and a float holds each such value
  // exactly, so TextOf cannot round the largest up to 1.
  return static_cast<double>(bits >> 40) / (1 << 24);
}

Value Pick(const Value* args) {
  const auto* list = std::get_if<std::string_view>(&args[1]);
  const auto words = Words(list ? *list : "");
  const double index = Wrap(std::floor(NumberOf(args[0])), static_cast<double>(words.size()));
  // An empty list makes the index NaN, which fails both comparisons and so reaches the error. In
  // 'a b c' an index of -1 wraps to 2, the last word, and 4 wraps to 1.
  const bool isInList = index >= 0 && index < static_cast<double>(words.size());
  if (!isInList) throw ExpressionError("pick needs an index and a list of words");
  return words[static_cast<std::size_t>(index)];
}

// The arity must be 1 or 2: Call has room for two arguments and takes the closing bracket along
// with the last one.
struct Function {
  std::string_view name;
  int arity;
  Value (*call)(const Value* args);
};

constexpr double kDegree = std::numbers::pi / 180;

constexpr Function kFunctions[] = {
    {"min", 2, [](const Value* args) -> Value { return std::min(NumberOf(args[0]), NumberOf(args[1])); }},
    {"max", 2, [](const Value* args) -> Value { return std::max(NumberOf(args[0]), NumberOf(args[1])); }},
    {"abs", 1, [](const Value* args) -> Value { return std::abs(NumberOf(args[0])); }},
    {"floor", 1, [](const Value* args) -> Value { return std::floor(NumberOf(args[0])); }},
    {"sqrt", 1, [](const Value* args) -> Value { return std::sqrt(NumberOf(args[0])); }},
    {"sin", 1, [](const Value* args) -> Value { return std::sin(NumberOf(args[0]) * kDegree); }},
    {"cos", 1, [](const Value* args) -> Value { return std::cos(NumberOf(args[0]) * kDegree); }},
    {"rand", 1, Rand},
    {"pick", 2, Pick},
};

/// Evaluates an expression while it reads it.
class Evaluator {
 public:
  Evaluator(std::string_view expression, const Parameters& parameters)
      : rest(expression), parameters(parameters) {}

  Value Evaluate() {
    const Value value = Conditional();
    if (!Trimmed(rest).empty()) throw ExpressionError(fmt::format("'{}' is left over", rest));
    return value;
  }

 private:
  Value Conditional() {
    const Value test = Binary(1);
    if (!Take("?")) return test;
    const Value whenTrue = Conditional();
    Expect(":");
    const Value whenFalse = Conditional();
    return IsTrue(test) ? whenTrue : whenFalse;
  }

  // Reads operators of at least the given precedence. The right side takes only tighter ones, so
  // equals group to the left: in 10 - 2 - 3 it stops after the 2, giving 8 and then 5, while in 2
  // + 3 * 4 it takes 3 * 4 first.
  Value Binary(int lowestPrecedence) {
    Value value = Primary();
    while (true) {
      rest = Trimmed(rest);
      const auto* next =
          std::ranges::find_if(kOperators, [&](auto& op) { return rest.starts_with(op.sign); });
      if (next == std::end(kOperators) || next->precedence < lowestPrecedence) return value;
      Expect(next->sign);
      value = next->apply(value, Binary(next->precedence + 1));
    }
  }

  Value Primary() {
    // A sign in front takes just the next value, so !a == b means (!a) == b.
    if (Take("-")) return -NumberOf(Primary());
    if (Take("!")) return IsTrue(Primary()) ? 0.0 : 1.0;
    if (Take("(")) {
      const Value value = Conditional();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      const std::string_view word = TakeWhile([](unsigned char c) { return c != '\''; });
      Expect("'");
      return word;
    }
    // Names are tried before numbers, because from_chars would accept inf and nan as numbers.
    if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0]))) {
      const std::string_view name = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
      return Take("(") ? Call(name) : Parameter(name);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc{}) throw ExpressionError(fmt::format("a value is missing before '{}'", rest));
    rest.remove_prefix(end - rest.data());
    return number;
  }

  Value Call(std::string_view name) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
      throw ExpressionError(fmt::format("there is no function '{}'", name));
    Value args[2];
    for (int i = 0; i < function->arity; ++i) {
      args[i] = Conditional();
      Expect(i + 1 < function->arity ? "," : ")");
    }
    return function->call(args);
  }

  Value Parameter(std::string_view name) const {
    // Inner values are added at the end, so searching backwards lets them hide outer ones of the
    // same name.
    for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter) {
      if (parameter->first == name) return std::string_view(parameter->second);
    }
    throw ExpressionError(fmt::format("there is no parameter '{}'", name));
  }

  bool Take(std::string_view sign) {
    // The blanks go even when the sign is not there. Primary counts on that after its failed
    // attempts, as from_chars skips no blanks.
    rest = Trimmed(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  void Expect(std::string_view sign) {
    if (!Take(sign)) throw ExpressionError(fmt::format("'{}' is missing", sign));
  }

  std::string_view TakeWhile(bool (*belongs)(unsigned char)) {
    const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
    rest.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest;
  const Parameters& parameters;
};

}  // namespace

std::string Interpolate(std::string_view text, const Parameters& parameters) {
  std::string result;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    // A doubled brace closes at once: "a{{b}" gives "a{", and the remaining "b}" is copied as it
    // is. Otherwise the first '}' ends the expression, even within a quoted word.
    const std::size_t close = text.starts_with('{') ? 0 : text.find('}');
    if (close == std::string_view::npos) throw ExpressionError("'}' is missing");
    result += text.starts_with('{') ? "{" : TextOf(Evaluator(text.substr(0, close), parameters).Evaluate());
    text.remove_prefix(close + 1);
  }
  return result += text;
}

bool Holds(std::string_view expression, const Parameters& parameters) {
  return IsTrue(Evaluator(expression, parameters).Evaluate());
}

}  // namespace engine
