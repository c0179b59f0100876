/*
 * Rotations, steps, band lookup, curves and noise are held against values worked out by hand or
 * properties that must be true. Angles are in degrees. Rotations are mostly compared by what they
 * do to a direction or by the angle between them, since different angle triples can mean the same
 * turn.
 */
#include "engine/core/math.h"

#include "engine/core/band.h"
#include "engine/core/curve.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

TEST(Rotations, TurnAboutZThenXThenY) {
  EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
  EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5f));
  // Z comes first and takes right to up, then X takes up to forward. In the other order X would
  // leave right alone and Z would end at up.
  EXPECT_THAT(Euler({90, 0, 90}) * kRight, IsNear(kForward, 1e-5f));
  EXPECT_THAT(Euler({90, 90, 0}) * kUp, IsNear(kRight, 1e-5f));
}

TEST(Rotations, AreReadBackAsTheSameTurnFrom0To360) {
  // Each angle is brought into 0 to 360: -10 becomes 350, -90 becomes 270 and 400 becomes 40.
  EXPECT_THAT(EulerAngles(Euler({-10, -90, 400})), IsNear(Vec3(350, 270, 40), 1e-3f));
  const float angles[] = {-180, -90, -89.9f, -30, 0, 45, 90, 135, 270, 360};
  for (const float x : angles) {
    for (const float y : angles) {
      for (const float z : angles) {
        const Vec3 read = EulerAngles(Euler({x, y, z}));
        // At x = 90 or -90, y and z turn about the same axis, so the triple read back may differ
        // although the turn is the same.
        ASSERT_LT(AngleBetween(Euler(read), Euler({x, y, z})), 0.01f) << x << " " << y << " " << z;
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(read, Vec3(0)) && glm::lessThan(read, Vec3(360))));
      }
    }
  }
}

TEST(Rotations, LookAnyWayEvenAlongTheirUp) {
  for (const Vec3& way : {kUp, -kUp, kRight, -kForward, Vec3(1, 1, 1), Vec3(3, -2, 0.5f)}) {
    // Passing way as its own up leaves no sideways direction to derive from the two, yet the
    // result must still face way.
    for (const Vec3& up : {kUp, way})
      EXPECT_THAT(LookRotation(way, up) * kForward, IsNear(Normalized(way), 1e-5f));
  }
  EXPECT_NEAR(AngleBetween(LookRotation(-kUp), Euler({90, 0, 0})), 0, 1e-3f);
  EXPECT_EQ(LookRotation({}), Quat());
}

TEST(Steps, TakeTheShortWayAndLandExactly) {
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
  // The step of 1 is longer than the way left, so the result is the target itself and not beyond
  // it.
  EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0.1f), 1), Vec3(0.1f));
  // From 10 to 300 the short way is 70 degrees down, so a step of 20 ends at -10, read as 350.
  // Multiplying by kUp keeps only the y angle.
  EXPECT_THAT(EulerAngles(RotateTowards(Euler({0, 10, 0}), Euler({0, 300, 0}), 20)) * kUp,
              IsNear(kUp * 350.0f, 1e-2f));
}

TEST(Bands, HoldFromTheirOwnNumberUpToTheNext) {
  constexpr Band<char> kBands[] = {{0, 'a'}, {0.7, 'b'}, {300, 'c'}};
  // As a float, 0.7f lies just below the double 0.7, yet it must count as having reached that
  // band. Amounts under the first number get the first band.
  const std::pair<float, char> cases[] = {{-5, 'a'}, {0.69f, 'a'}, {0.7f, 'b'}, {299.9f, 'b'}, {300, 'c'}};
  for (const auto& [amount, value] : cases) EXPECT_EQ(Lookup(kBands, amount), value) << amount;
  EXPECT_EQ(Lookup(kBands, 300), 'c');
}

TEST(Curves, PassThroughTheirPointsAndKeepTheirEnds) {
  const Curve line = Curve::Linear({2, 10}, {6, 30}), eased = Curve::EaseInOut({2, 10}, {6, 30});
  // At time 3 a quarter has passed: linear gives 10 + 0.25 * 20 = 15, and eased gives 3t² - 2t³ =
  // 0.15625 of the 20, so 13.125.
  const struct {
    float time, line, eased;
  } cases[] = {{0, 10, 10}, {2, 10, 10}, {3, 15, 13.125f}, {4, 20, 20}, {6, 30, 30}, {9, 30, 30}};
  for (const auto& row : cases) {
    EXPECT_FLOAT_EQ(line.Evaluate(row.time), row.line);
    EXPECT_FLOAT_EQ(eased.Evaluate(row.time), row.eased);
  }
  EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Noise, IsSmoothAndVariesAlongEitherAxis) {
  for (const Vec2& way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0.3f)}) {
    float lowest = 1, highest = 0, last = Noise(0, 0);
    for (int step = 1; step < 5000; ++step) {
      const Vec2 place = way * (0.01f * static_cast<float>(step));
      const float value = Noise(place.x, place.y);
      // The exchange hands over the previous value and stores this one for the next step.
      ASSERT_NEAR(value, std::exchange(last, value), 0.03f);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.4f);
  }
}

}  // namespace
}  // namespace engine
