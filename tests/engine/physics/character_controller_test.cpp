/*
 * Walks a character controller over kerbs, ramps, stairs, seams and doorways, and pushes things
 * into it, at frame times from 1/240 to 1/3 s. Walk turns a velocity into one Move per frame, and
 * Teleport sets a new start, so each case begins grounded at a known place. The expected numbers
 * hold for every frame time, which makes any result that depends on step length fail. Several of
 * them rest on the character stopping with its middle 0.31 from a wall.
 */
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

/// Each test runs at several frame times.
class Character : public PhysicsTestBase, public testing::WithParamInterface<float> {
 protected:
  /// Walks as the player does, pressed to the ground. Returns whether it never left it.
  bool Walk(Vec3 velocity, float seconds) {
    const float dt = GetParam();
    bool keptToGround = true;
    // Rounded, so that 2 s at 1/3 s a frame gives 6 frames even if the division falls slightly
    // short.
    for (long frame = std::lround(seconds / dt); frame > 0; --frame) {
      stage.RunFrame(dt);
      // The downward 5 m/s is scaled by the frame time too: about 0.02 a move at 1/240 s, but 1.67
      // at 1/3 s.
      character.Move((velocity - kUp * 5.0f) * dt);
      keptToGround = keptToGround && character.IsGrounded();
    }
    return keptToGround;
  }
  void Teleport(Vec3 place) {
    character.object.SetPosition(place);
    // Setting the position alone doesn't make the controller look for ground; this small move down
    // does.
    character.Move(-kUp * 0.01f);
  }
  Vec3 Feet() const { return character.object.Position(); }

  CharacterController& character = NewCharacter();
};

INSTANTIATE_TEST_SUITE_P(FrameTimes, Character, testing::Values(1.0f / 240, 1.0f / 60, 1.0f / 3));

TEST_P(Character, ClimbsKerbsAndSlopesUpToItsLimits) {
  const auto ramp = [](float degrees) {
    const Quat tilt = Euler({-degrees, 0, 0});
    // The shift by half the thickness puts the tilted top face, not the box's middle, through the
    // floor line at z 1, where the kerbs begin too. With 9 of its half length of 10 ahead of that
    // line, the lower end stays buried.
    return ColliderPiece{BoxShape{{4, 0.2f, 20}}, {kForward + tilt * Vec3(0, -0.1f, 9), tilt}};
  };
  const auto kerb = [](float height) { return Block({4, height, 10}, {0, 0, 6}); };
  const std::pair<ColliderPiece, bool> cases[] = {
      {kerb(0.02f), true}, {kerb(0.15f), true}, {kerb(0.3f), true}, {kerb(0.34f), false}, {kerb(0.5f), false},
      {ramp(20), true},    {ramp(48), true},    {ramp(55), false},  {ramp(80), false}};
  float x = 0;
  for (const auto& [piece, isClimbed] : cases) {
    // Each case gets a lane of its own, 10 further along x.
    NewFixed("Obstacle", {piece}, {x += 10, 0, 0});
    Teleport({x, 0, 0});
    EXPECT_TRUE(Walk({0.2f, 0, 2}, 2)) << x;
    // Two seconds at 2 m/s make 4 when the way is free, on slopes too. Otherwise it stops in front
    // of the edge at z 1.
    EXPECT_NEAR(Feet().z, isClimbed ? 4 : 0.8f, 0.2f) << x;
    // The sideways 0.2 m/s must still carry it 0.4 along an obstacle that blocks it.
    EXPECT_NEAR(Feet().x, x + 0.4f, 0.03f) << x;
    EXPECT_EQ(Feet().y > 0.01f, isClimbed) << x;
    const Vec3 stood = Feet();
    // Standing still, it is still pressed down, which must not make it creep down a slope.
    Walk({}, 1);
    EXPECT_THAT(Feet(), IsNear(stood, 0.002f)) << x;
  }
}

TEST_P(Character, TakesStairsAlongAWallWithoutLeavingTheGround) {
  // The landing starts at z 3.875, where the twelfth step ends, at the same height of 12 * 0.18 =
  // 2.16. The wall's face is at x 0.312, so the character has hardly any room beside it and rubs
  // along it all the way up.
  std::vector<ColliderPiece> steps{Block({1.2f, 2.16f, 6}, {0, 0, 6.875f}),
                                   Block({0.1f, 9, 30}, {0.362f, 0, 0})};
  for (float step = 1; step <= 12; ++step)
    steps.push_back(Block({1.2f, 0.18f * step, 0.25f}, {0, 0, 0.75f + 0.25f * step}));
  NewFixed("Stairs", steps);
  Teleport({});
  EXPECT_TRUE(Walk({1, 0, 3}, 2));
  EXPECT_THAT(Feet(), IsNear(Vec3(0, 2.16f, 6), 0.1f));
  EXPECT_TRUE(Walk(kForward * -3.0f, 2));
  EXPECT_THAT(Feet(), IsNear(Vec3(0), 0.1f));
}

TEST_P(Character, GlidesAlongSeamsStopsInCornersAndFitsThroughDoors) {
  // The doorway is 0.85 wide, between -0.425 and 0.425, and 2.05 high, with a sill of 0.06.
  std::vector<ColliderPiece> pieces{Block({4, 3, 0.1f}, {-2.425f, 0, 14}),
                                    Block({4, 3, 0.1f}, {2.425f, 0, 14}), Block({1, 1, 0.1f}, {0, 2.05f, 14}),
                                    Block({1, 0.06f, 0.1f}, {0, 0, 14})};
  // The side wall is made of pieces 0.5 long, so there is a seam to catch on every half metre. Its
  // face is at x 1.
  for (float z = 0; z < 14; z += 0.5f) pieces.push_back(Block({0.1f, 3, 0.5f}, {1.05f, 0, z}));
  Object& house = NewFixed("House", pieces, {60, 0, 70});
  // Turned so that no wall lines up with the world's axes.
  house.SetRotation(Euler({0, 33, 0}));
  const auto walkInHouse = [&](Vec3 velocity, float seconds) {
    EXPECT_TRUE(Walk(house.Rotation() * velocity, seconds));
    return house.ToLocal(Feet());
  };
  Teleport(house.Position());
  // It rests 0.31 from the face at x 1 and keeps its full forward speed: 2 * 5 = 10.
  EXPECT_THAT(walkInHouse({2, 0, 2}, 5), IsNear(Vec3(0.69f, 0, 10), 0.02f));
  EXPECT_THAT(character.Velocity(), IsNear(house.Forward() * 2.0f, 0.1f));
  // Unhindered it would reach 16, but the front wall's face is at 13.95, less 0.31.
  EXPECT_THAT(walkInHouse({2, 0, 2}, 3), IsNear(Vec3(0.69f, 0, 13.64f), 0.01f));
  // Its middle has only 0.115 to spare on either side of the doorway, so it slides along the front
  // wall until it fits, then goes through.
  EXPECT_GT(walkInHouse({-0.7f, 0, 2}, 2).z, 15);
}

TEST_P(Character, GetsOutOfWhatIsPutIntoItButNeverThroughFloorOrWall) {
  const ColliderPiece intruders[] = {Block({1.5f, 2, 1}, {0.2f, 0, -0.1f}), Block({3, 0.5f, 3}, {0, 1.5f, 0}),
                                     Block({2, 0.5f, 2}), Block({2, 1, 4}, {0, 0.2f, -1.6f})};
  NewFixed("Wall", {Block({100, 3, 0.1f}, {0, 0, 0.5f})});
  float x = 0;
  for (const ColliderPiece& piece : intruders) {
    Teleport({x += 10, 0, 0});
    Object& intruder = NewFixed("Intruder", {piece}, {x, 0, 0});
    // A kinematic body isn't pushed away by what it overlaps, so the character has to give way.
    intruder.Add<Body>().SetKinematic(true);
    Walk({}, 1);
    EXPECT_TRUE(character.IsGrounded()) << x;
    EXPECT_GE(Feet().y, 0) << x;
    // The wall's face is at 0.45, which less 0.31 leaves 0.14: anything more means it was squeezed
    // into the wall.
    EXPECT_LT(Feet().z, 0.15f) << x;
    EXPECT_FALSE(intruder.Require<Collider>().WorldBounds().Contains(Feet() + kUp * 1.6f)) << x;
    EXPECT_FALSE(intruder.Require<Collider>().WorldBounds().Contains(Feet() + kUp * 0.3f)) << x;
  }
}

TEST_P(Character, SetsOffTriggersAndLeavesFurnitureAlone) {
  // The chair overlaps the character's starting place, yet must not be shoved when it walks off.
  Object& chair = NewLoose("Chair", {Block({0.5f, 0.9f, 0.5f})}, {0.1f, 0, 0}, 2);
  Object& desk = NewDesk({0, 0, 5});
  Object& zone = NewObject("Zone");
  zone.Add<Collider>(Block({4, 2, 1.5f}, {0, 0, 2.5f}), Collider::Kind::trigger);
  character.object.AddChild("Reach").Add<Collider>(Block(Vec3(1)), Collider::Kind::trigger);
  auto& zoneHeard = zone.Add<ContactDiary>();
  auto& heard = character.object.Add<ContactDiary>();
  Walk(kForward * 2.0f, 4);
  // The desk stops it, as 4 s at 2 m/s would take it to 8.
  EXPECT_NEAR(Feet().z, 4.29f, 0.01f);
  EXPECT_EQ(desk.Position(), Vec3(0, 0, 5));
  EXPECT_EQ(chair.Position(), Vec3(0.1f, 0, 0));
  // One entry and one exit, although the character also carries a trigger on a child.
  EXPECT_EQ(zoneHeard.Read(), ">Walker<Walker");
  EXPECT_THAT(heard.Read(), testing::EndsWith(">Zone<Zone"));
}

TEST_P(Character, JumpsFallsAndLands) {
  NewFixed("Roof", {Block({2, 0.1f, 2}, {0, 2.5f, 0})});
  character.Move(kUp * 3.0f);
  EXPECT_FALSE(character.IsGrounded());
  // The roof's underside is at 2.5, so the character takes up 1.81 below it.
  EXPECT_NEAR(Feet().y, 0.69f, 0.01f);
  Teleport({0, 30, 0});
  // One move of 50 has to stop on the roof, which is only 0.1 thick, rather than skip past it.
  character.Move(kUp * -50.0f);
  EXPECT_NEAR(Feet().y, 2.6f, 0.01f);
  // False is expected: it walks off the roof's edge at x 1 and is in the air for a while before it
  // lands.
  EXPECT_FALSE(Walk(kRight * 2.0f, 2));
  EXPECT_TRUE(character.IsGrounded());
  EXPECT_NEAR(Feet().y, 0, 0.01f);
}

}  // namespace
}  // namespace engine
