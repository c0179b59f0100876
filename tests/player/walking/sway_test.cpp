/*
 * Turns the look with a dragged finger and checks that a swaying object trails behind it within a
 * limit, then settles where it began. Switching the component off and on gives it a new place of
 * rest.
 */
#include "player/walking/sway.h"

#include "tests/game_test_base.h"
#include "tools/playtest/finger.h"

namespace player {
namespace {

using engine::Vec3;

using Swaying = MainSceneTest;

TEST_F(Swaying, AViewLagsAgainstTheLookAsFarAsItsLimitAndComesBack) {
  engine::Object& view = engine::SceneRoot().AddChild("view");
  view.SetLocalPosition({1, 2, 3});
  Sway& sway = view.Add<Sway>();
  game.RunFrames(2);

  float farthest = 0;
  {
    playtest::Finger finger(game, {640, 420});
    // The resting x is 1, so the smallest x - 1 is the farthest lag to the left.
    for (int step = 0; step < 60; ++step) {
      finger.SlideTo(finger.Position() + engine::Vec2(12, 0), 1);
      farthest = std::min(farthest, view.LocalPosition().x - 1);
    }
  }
  EXPECT_LT(farthest, -0.05f) << "a look to the right leaves it behind, to the left";
  EXPECT_GE(farthest, -sway.maxAmount - 0.001f);
  EXPECT_NEAR(view.LocalPosition().y, 2, 0.001f);
  game.RunSeconds(3);
  EXPECT_LT(glm::distance(view.LocalPosition(), Vec3(1, 2, 3)), 0.001f);

  // The view is moved while the sway is off, so (0, 0, 0) and not the old (1, 2, 3) becomes its
  // rest.
  sway.SetEnabled(false);
  view.SetLocalPosition({0, 0, 0});
  sway.SetEnabled(true);
  game.RunSeconds(1);
  EXPECT_LT(glm::length(view.LocalPosition()), 0.001f) << "it rests where it was switched on";
}

}  // namespace
}  // namespace player
