#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

class Joints : public PhysicsTestBase {
 protected:
  /// A door 1 m wide and 2 m high, hinged to the world at its left edge, which stands at `hinge`.
  Joint& NewDoor(Vec3 hinge, Joint::Hinge kind) {
    Object& door = NewLoose("Door", {Block({1, 2, 0.05f}, {0.5f, 0, 0})}, hinge, 20);
    return door.Add<Joint>(kind);
  }

  /// Links 0.5 m long that hang from one another, the first from the world at that point.
  std::vector<Body*> NewChain(Vec3 top, int count, Joint::Kind kind) {
    std::vector<Body*> links;
    for (int i = 0; i < count; ++i) {
      Object& link = NewLoose("Link" + std::to_string(i), {Block({0.12f, 0.56f, 0.12f}, {0, -0.53f, 0})},
                              top - kUp * (0.5f * static_cast<float>(i)), 2);
      link.Add<Joint>(kind, links.empty() ? nullptr : links.back());
      links.push_back(&link.Require<Body>());
    }
    return links;
  }
};

TEST_F(Joints, AHingeTurnsADoorAboutItsAxisOnlyAndWithinItsLimits) {
  Joint& joint = NewDoor({0, 0.1f, 0}, {.axis = kUp, .lowest = -90, .highest = 90});
  Body& door = joint.object.Require<Body>();
  RunFrames();
  door.AddImpulseAtPosition({0, 0, 20}, {1, 1, 0});
  RunSeconds(0.3f);
  EXPECT_LT(joint.Angle(), -10);  // pushed forward at its right end, it turns left
  float widest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    widest = std::min(widest, joint.Angle());
  }
  EXPECT_NEAR(widest, -90, 4);
  EXPECT_THAT(joint.object.Position(), IsNear(Vec3(0, 0.1f, 0), 0.02f));
  EXPECT_THAT(joint.object.Up(), IsNear(kUp, 0.02f));

  joint.SetMotor(60, 200);
  RunSeconds(2);
  EXPECT_GT(joint.Angle(), 10);
  EXPECT_LT(joint.Angle(), 91);
  EXPECT_NEAR(door.AngularVelocity().y, glm::radians(60.0f), 0.1f);
}

TEST_F(Joints, AChainHangsTogetherSwingsWithoutTanglingAndSleepsAsOne) {
  const std::vector<Body*> chain =
      NewChain({0, 3, 0}, 3, Joint::Cone{.axis = -kUp, .swing = 60, .twist = 10});
  RunFrames();
  chain.back()->AddImpulse({4, 0, 0});
  RunSeconds(0.5f);
  EXPECT_GT(chain.back()->object.Position().x, 0.2f);
  for (const Body* link : chain) EXPECT_FALSE(link->IsSleeping());
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const Vec3 bottom = chain[i - 1]->object.ToWorld({0, -0.5f, 0});
    EXPECT_THAT(chain[i]->object.Position(), IsNear(bottom, 0.03f)) << i;
  }
  // The joints' friction stops the swing, a little short of hanging straight.
  RunSeconds(20);
  for (const Body* link : chain) {
    EXPECT_TRUE(link->IsSleeping());
    EXPECT_NEAR(link->object.Position().x, 0, 0.2f);
  }
  EXPECT_NEAR(chain.back()->object.Position().y, 2, 0.05f);
  // One pushed wakes the others.
  chain.front()->AddImpulse({0, 0, 1});
  RunFrames();
  EXPECT_FALSE(chain.back()->IsSleeping());
}

TEST_F(Joints, FreeJointsSpringBackToTheirRestAngles) {
  const Joint::Free kind{.lowestAngles = Vec3(-80, 0, 0),
                         .highestAngles = Vec3(80, 0, 0),
                         .stiffness = Vec3(400, 0, 0),
                         .damping = Vec3(20, 0, 0)};
  const std::vector<Body*> arm = NewChain({0, 3, 0}, 2, kind);
  Joint& elbow = arm[1]->object.Require<Joint>();
  RunFrames();
  arm[1]->AddImpulse({0, 0, 2});
  RunSeconds(3);
  // Knocked, it swings back to hanging straight.
  EXPECT_NEAR(arm[0]->object.Position().y, 3, 0.02f);
  EXPECT_LT(std::abs(arm[1]->object.Up().z), 0.05f);

  elbow.SetRestAngles({-60, 0, 0});
  RunSeconds(3);
  // Bullet softens a spring that is too stiff for so light a body, so its weight pulls it back a little.
  const Vec3 forearm = glm::inverse(arm[0]->object.Rotation()) * arm[1]->object.Up();
  EXPECT_NEAR(glm::degrees(std::atan2(forearm.z, forearm.y)), -50, 10);
}

TEST_F(Joints, AFreeJointsMotorSlidesItsObjectAlongItsAxesWithinItsLimits) {
  // A platform on a rail 4 m long along X, turned so that its own X runs along the world's Z.
  Object& platform = NewLoose("Platform", {Block({3, 0.5f, 3})}, {0, 2, 0}, 250);
  platform.SetRotation(Euler({0, -90, 0}));
  RunFrames(2);
  Joint& rail = platform.Add<Joint>(Joint::Free{.lowest = Vec3(0), .highest = Vec3(4, 0, 0)});
  rail.friction = 0;
  const struct {
    float speed;
    Vec3 at;  // after a second, and after long enough to reach its end
  } runs[] = {{2, {0, 2, 2}}, {2, {0, 2, 4}}, {-3, {0, 2, 1}}, {-3, {0, 2, 0}}};
  for (const auto& [speed, at] : runs) {
    rail.SetLinearMotor({speed, 0, 0}, Vec3(60000));
    RunSeconds(at.z == 0 || at.z == 4 ? 3 : 1);
    EXPECT_THAT(platform.Position(), IsNear(at, 0.05f)) << speed;
  }
}

TEST_F(Joints, LetGoOfABodyThatIsDestroyed) {
  const std::vector<Body*> chain = NewChain({0, 3, 0}, 2, Joint::Cone{.axis = -kUp});
  RunSeconds(0.5f);
  chain.front()->object.Destroy();
  RunSeconds(2);
  EXPECT_LT(chain.back()->object.Position().y, 0.7f);
}

}  // namespace
}  // namespace engine
