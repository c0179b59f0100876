/*
 * A shoulder and an elbow are turned so that a hand point, fixed in the elbow's space, lands on a
 * target in world space. Each test starts from a fresh, slightly turned arm and works the hand out
 * again from the elbow whenever it checks.
 */
#include "engine/animation/two_bone_reach.h"

#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

class TwoBoneReach : public StageTestBase {
 protected:
  TwoBoneReach() {
    shoulder.SetPosition({0.2f, 1.4f, 0});
    shoulder.SetRotation(Euler({10, 20, 5}));
    elbow.SetLocalPosition({0, -0.3f, 0});
  }

  Vec3 Hand() const { return elbow.ToWorld(kHand); }

  static constexpr Vec3 kHand{0, -0.28f, 0.02f};
  Object& shoulder = NewObject("Shoulder");
  Object& elbow = shoulder.AddChild("Elbow");
};

TEST_F(TwoBoneReach, PutsTheHandOnTheTargetWithTheElbowBentTowardTheHint) {
  const Vec3 out{1, -0.5f, 0};
  for (const Vec3& target :
       {Vec3(0.3f, 1.1f, 0.35f), Vec3(0.5f, 1.5f, 0.2f), Vec3(0.1f, 1.2f, -0.3f), Vec3(0.25f, 1.35f, 0.1f)}) {
    // The second pass starts from the pose that the first one left, so a solution that drifts when
    // repeated fails.
    for (int again = 0; again < 2; ++again) {
      ReachWithTwoBones(shoulder, elbow, kHand, target, out);
      EXPECT_THAT(Hand(), IsNear(target, 0.001f)) << target.x << " " << target.y << " " << target.z;
    }
    // Without its part along the shoulder-to-target line, the elbow's offset shows only which way
    // the arm bends.
    const Vec3 bend = ProjectOnPlane(elbow.Position() - shoulder.Position(), target - shoulder.Position());
    EXPECT_GT(glm::dot(bend, out), 0);
    EXPECT_NEAR(elbow.LocalPosition().y, -0.3f, 0.0001f);
  }
}

TEST_F(TwoBoneReach, PointsStraightAtATargetOutOfReach) {
  const Vec3 far{0.2f, 1.4f, 3};
  ReachWithTwoBones(shoulder, elbow, kHand, far, kUp);
  // Full reach is 0.3 + sqrt(0.28² + 0.02²), about 0.581, far short of the target 3 away along z.
  const float length = 0.3f + glm::length(kHand);
  EXPECT_THAT(Hand(), IsNear(shoulder.Position() + Vec3(0, 0, length), 0.02f));
}

}  // namespace
}  // namespace engine
