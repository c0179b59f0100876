/*
 * Drives a small figure of linked bodies through its controls and checks that it stands, walks,
 * jumps, holds on and survives a fall. NewBean makes the child objects in their places first, and
 * then adds the ragdoll with a limb for each of them by name. The tests set the controls, which
 * stay in force while time runs, and read the bodies afterwards. Half a second usually passes
 * first so that the figure has settled on its feet.
 */
#include "engine/physics/active_ragdoll.h"

#include <cmath>

#include "engine/data/data_files.h"
#include "engine/physics/body.h"
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

class ActiveRagdolls : public PhysicsTestBase {
 protected:
  /// A bean 1.2 m tall standing at that place, facing +Z: a trunk on two short legs, with two arms and
  /// their hands.
  ActiveRagdoll& NewBean(Vec3 at = {}) {
    // A limb's piece is placed relative to its child object. The leg hangs from 0.42 with its
    // centre 0.21 lower and is 0.42 tall, so its foot just reaches the ground at 0.
    Object& figure = NewObject("Bean");
    figure.SetPosition(at);
    figure.AddChild("trunk").SetLocalPosition({0, 0.78f, 0});
    for (const float side : {-1.0f, 1.0f}) {
      const std::string name = side < 0 ? "left" : "right";
      figure.AddChild(name + "Leg").SetLocalPosition({0.15f * side, 0.42f, 0});
      figure.AddChild(name + "Arm").SetLocalPosition({0.38f * side, 1.0f, 0});
      figure.AddChild(name + "Hand").SetLocalPosition({0.38f * side, 0.58f, 0});
    }
    const auto capsule = [](float radius, float height, float y) {
      return ColliderPiece{CapsuleShape{radius, height}, {{0, y, 0}}};
    };
    using Role = ActiveRagdoll::Role;
    // The trunk has no parent and comes first, and each arm comes before the hand that hangs from
    // it.
    std::vector<ActiveRagdoll::Limb> limbs{{"trunk", "", capsule(0.3f, 0.9f, 0), 20, Role::trunk}};
    for (const std::string side : {"left", "right"}) {
      limbs.push_back({side + "Leg", "trunk", capsule(0.1f, 0.42f, -0.21f), 2, Role::leg});
      limbs.push_back({side + "Arm", "trunk", capsule(0.07f, 0.36f, -0.18f), 1, Role::arm});
      limbs.push_back({side + "Hand", side + "Arm", {SphereShape{0.09f}}, 0.5f, Role::hand});
    }
    ActiveRagdoll& bean = figure.Add<ActiveRagdoll>(std::move(limbs), "Limbs");
    bean.playerControl = true;
    return bean;
  }

  // Above 0.9 means leaning less than about 26 degrees.
  static bool IsUpright(const ActiveRagdoll& bean) { return bean.Root().Up().y > 0.9f; }
};

TEST_F(ActiveRagdolls, StandOnTheirOwnFeetAndStayUp) {
  ActiveRagdoll& bean = NewBean();
  RunSeconds(0.5f);
  // Taken after settling, so the figure is compared with its own stance and not with the height it
  // was made at.
  const Vec3 standing = bean.Root().Position();
  EXPECT_TRUE(bean.IsGrounded());
  for (int second = 0; second < 6; ++second) {
    RunSeconds(1);
    EXPECT_TRUE(IsUpright(bean)) << second;
    EXPECT_THAT(bean.Root().Position(), IsNear(standing, 0.1f)) << second;
  }
}

TEST_F(ActiveRagdolls, WalkAndTurnTheWayTheStickPointsOnlyUnderPlayerControl) {
  ActiveRagdoll& bean = NewBean();
  RunSeconds(0.5f);
  // The stick is held over while control is off, and the figure must stay put. Once control is
  // back the same stick moves it, without being set again.
  bean.playerControl = false;
  bean.controls.move = {1, 0, 0};
  RunSeconds(2);
  EXPECT_LT(glm::distance(Vec2(bean.Root().Position().x, bean.Root().Position().z), Vec2()), 0.1f);

  bean.playerControl = true;
  RunSeconds(3);
  const Vec3 at = bean.Root().Position();
  EXPECT_GT(at.x, 6);
  EXPECT_LT(std::abs(at.z), 1);
  EXPECT_TRUE(IsUpright(bean));
  EXPECT_GT(bean.Root().Forward().x, 0.85f) << "it faces the way it walks";

  // Back the other way, which is a half turn.
  bean.controls.move = {-1, 0, 0};
  RunSeconds(4);
  EXPECT_LT(bean.Root().Position().x, at.x - 6);
  EXPECT_LT(bean.Root().Forward().x, -0.85f);
  EXPECT_TRUE(IsUpright(bean));
}

TEST_F(ActiveRagdolls, JumpOnlyFromTheGround) {
  ActiveRagdoll& bean = NewBean();
  RunSeconds(0.5f);
  const float standing = bean.Root().Position().y;
  bean.controls.jump = true;
  RunSeconds(0.15f);
  EXPECT_GT(bean.Root().Position().y, standing + 0.3f);
  EXPECT_FALSE(bean.IsGrounded());
  // Already slowing under gravity, so a frame later it must be lower. A second jump would raise
  // it.
  const float rising = bean.Bodies()[0]->Velocity().y;
  bean.controls.jump = true;
  RunFrames(1);
  EXPECT_LT(bean.Bodies()[0]->Velocity().y, rising) << "no second jump in the air";
  RunSeconds(2);
  EXPECT_TRUE(bean.IsGrounded());
  EXPECT_TRUE(IsUpright(bean));
}

TEST_F(ActiveRagdolls, HoldOnToABodyTheirHandsTouchUntilTheyLetGo) {
  ActiveRagdoll& bean = NewBean();
  // The near face of the crate is at z = 0.4, in front of the trunk, whose radius is 0.3, so the
  // hands have to reach out for it.
  Object& crate = NewLoose("Crate", {Block({1.2f, 1.2f, 0.5f})}, {0, 0, 0.65f}, 4);
  RunSeconds(0.5f);
  bean.controls.grab = true;
  RunSeconds(1);
  ASSERT_TRUE(bean.IsHolding()) << "the arms reach ahead onto the crate";
  const Vec3 held = crate.Position();
  // Walking backward tells holding from pushing: a crate that is only touched would stay behind.
  bean.controls.move = {0, 0, -1};
  RunSeconds(1.5f);
  EXPECT_LT(crate.Position().z, held.z - 0.5f) << "it drags what it holds";
  EXPECT_TRUE(bean.IsHolding());

  bean.controls.grab = false;
  // Letting go needs no more than two frames. Its place is noted only then, so what it was dragged
  // before does not count.
  RunFrames(2);
  EXPECT_FALSE(bean.IsHolding());
  const Vec3 let = crate.Position();
  bean.controls.move = {1, 0, 0};  // off to the side, so as not to push it on
  RunSeconds(1.5f);
  EXPECT_GT(bean.Root().Position().x, let.x + 1.5f);
  EXPECT_GT(glm::distance(crate.Position(), bean.Root().Position()), 3) << "what it let go of is left behind";
}

TEST_F(ActiveRagdolls, ComeThroughALongFallWhole) {
  // One lands on the floor from high up, one falls past its edge for ever.
  ActiveRagdoll& lands = NewBean({0, 150, 0});
  ActiveRagdoll& falls = NewBean({150, 10, 0});
  // Both keep walking and reaching while they fall, so the limbs are driven all the way down.
  lands.controls.move = falls.controls.move = {0.3f, 0, 1};
  lands.controls.grab = falls.controls.grab = true;
  RunSeconds(20);
  for (const ActiveRagdoll* bean : {&lands, &falls}) {
    for (const Body* body : bean->Bodies()) {
      const Vec3 at = body->object.Position();
      // A joint that blows up shows as values that are not finite, and the name says which limb it
      // was.
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << body->object.name;
      EXPECT_FALSE(glm::any(glm::isnan(body->Velocity()))) << body->object.name;
    }
  }
  EXPECT_LT(lands.Root().Position().y, 2);
  EXPECT_GT(lands.Root().Position().y, 0);
  for (const Body* body : lands.Bodies()) {
    // The limbs start well within this distance of the root, so a limb torn off or stretched far
    // away would exceed it.
    EXPECT_LT(glm::distance(body->object.Position(), lands.Root().Position()), 1.2f) << "still in one piece";
  }
  // With the stick and the hands released, it has four seconds to stand up again.
  lands.controls = {};
  RunSeconds(4);
  EXPECT_TRUE(IsUpright(lands)) << "it gets back on its feet";
}

}  // namespace
}  // namespace engine
