/*
 * Expressions in braces are worked out inside text, conditions are judged true or false, and
 * faulty input throws an error with its reason. The tests share one parameter list, whose values
 * are all text and become numbers where a sum needs them.
 */
#include "engine/data/expression.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// h appears twice and the later entry wins, so h is 0.7 throughout.
const Parameters kParameters = {{"h", "9"}, {"h", "0.7"}, {"wood", "oak"}, {"none", ""}, {"off", "false"}};

TEST(Expressions, AreWorkedOutInText) {
  // The remainder takes the sign of the divisor, so -1 % 3 is 2. Angles are in degrees. pick wraps
  // its index around the list: 4 among three words is index 1, b, and -1 is c. A doubled opening
  // brace stands for a plain one.
  const std::pair<const char*, const char*> cases[] = {
      {"a {1 + 2 * 3} {(1 + 2) * 3}", "a 7 9"},
      {"{8 - 2 - 1} {8 / 2 / 2} {-h * -2} {-1 % 3}", "5 2 1.4 2"},
      {"{h - 0.7} {floor(h * 10)}", "0 7"},
      {"{min(1, max(2, 3))} {abs(-2)} {sqrt(9)} {sin(30)} {cos(60)}", "1 2 3 0.5 0.5"},
      {"{h > 1 ? 'tall' : h > 0.5 ? wood : 'low'}*0.8", "oak*0.8"},
      {"{pick(4, 'a b c')}{pick(-1, 'a b c')}", "bc"},
      {"{{0} and {wood}", "{0} and oak"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(Interpolate(text, kParameters), result);
}

TEST(Expressions, HoldOrNot) {
  // In binary 0.1 + 0.2 comes out slightly above 0.3, so comparing needs some tolerance. && binds
  // tighter than ||, which makes 1 || 0 && 0 true.
  for (const char* text : {"wood", "wood == 'oak'", "h >= 0.7 && h <= 0.7", "0.1 + 0.2 <= 0.3", "1 || 0 && 0",
                           "!off", "rand(1) == rand(1) && rand(1) != rand(2) && rand(1) < 1"}) {
    EXPECT_TRUE(Holds(text, kParameters)) << text;
  }
  for (const char* text : {"none", "off", "0", "h < 0.7", "h != 0.7", "wood == 1"}) {
    EXPECT_FALSE(Holds(text, kParameters)) << text;
  }
}

TEST(Expressions, SayWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"{width}", "no parameter 'width'"},     {"{tan(1)}", "no function 'tan'"},
      {"{wood + 1}", "'oak' is not a number"}, {"{1 / 0}", "not a finite number"},
      {"{1 +}", "a value is missing"},         {"{1 2}", "left over"},
      {"{min(1)}", "',' is missing"},          {"{1", "'}' is missing"},
      {"{pick(0, '')}", "list of words"},
  };
  for (const auto& [text, reason] : cases) {
    // A structured binding cannot be captured by name in C++17, so text is copied into the lambda.
    EXPECT_THAT([text = text] { Interpolate(text, kParameters); },
                testing::ThrowsMessage<ExpressionError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace engine
