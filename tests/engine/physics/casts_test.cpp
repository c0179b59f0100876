/*
 * Shoots rays, swept spheres and line checks at colliders and compares what they report with
 * distances known from the layout. Most checks run no frame between placing objects and casting,
 * so a query itself has to take account of moves, turns, scales and switched-off objects,
 * including those made on a parent.
 */
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

using Casts = PhysicsTestBase;

TEST_F(Casts, MeetEveryKindOfPieceAndReportItsTag) {
  // Each piece has its nearest surface at z 9, so one set of expected numbers serves for all five.
  // The mesh has no tag of its own and must report its object's.
  Object& things = NewFixed(
      "Things", {
                    {BoxShape{Vec3(2)}, {{0, 5, 10}}, "box"},
                    {SphereShape{1}, {{5, 5, 10}}, "sphere"},
                    {CapsuleShape{1, 4}, {{10, 5, 10}}, "capsule"},
                    {HullShape{{{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}}}, {{15, 5, 10}}, "hull"},
                    {MeshShape{{{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}}}, {{20, 5, 10}}},
                });
  things.tag = "own";
  float x = 0;
  for (const std::string_view tag : {"box", "sphere", "capsule", "hull", "own"}) {
    for (const float radius : {0.0f, 0.25f}) {
      const auto hit = physics.SphereCast({{x, 5, 0}, kForward}, radius, 20);
      ASSERT_TRUE(hit) << tag;
      EXPECT_EQ(hit->object, &things);
      EXPECT_EQ(hit->tag, tag);
      // A swept sphere stops when its skin touches, so its centre travels 9 - 0.25 = 8.75, while
      // the reported point stays on the surface at z 9.
      EXPECT_NEAR(hit->distance, 9 - radius, 0.002f) << tag;
      EXPECT_THAT(hit->point, IsNear(Vec3(x, 5, 9), 0.002f)) << tag;
      EXPECT_THAT(hit->normal, IsNear(-kForward, 0.002f)) << tag;
      // Just too short for either radius: 8.7 is less than 8.75 and 9.
      EXPECT_FALSE(physics.SphereCast({{x, 5, 0}, kForward}, radius, 8.7f)) << tag;
      // Just too far aside: the pieces reach 1 from their middle and the larger sphere adds 0.25,
      // which is less than 1.3.
      EXPECT_FALSE(physics.SphereCast({{x + 1.3f, 5, 0}, kForward}, radius, 20)) << tag;
    }
    x += 5;
  }
}

TEST_F(Casts, PassTriggersOtherLayersAndWhatTheyStartIn) {
  NewCharacter();
  NewFixed("Ghost", {Block(Vec3(2))}, {0, 0, 3}).SetLayer("Ghost");
  NewObject("Zone").Add<Collider>(Block(Vec3(2), {0, 0, 6}), Collider::Kind::trigger);
  NewFixed("Wall", {Block(Vec3(2))}, {0, 0, 9});
  for (const float radius : {0.0f, 0.1f}) {
    // The cast starts inside the character, which must not count as a hit.
    EXPECT_EQ(physics.SphereCast({kUp, kForward}, radius, 20)->object->name, "Ghost");
    // With the ghost masked out, the cast also has to pass through the trigger between z 5 and 7
    // to reach the wall.
    EXPECT_EQ(physics.SphereCast({kUp, kForward}, radius, 20, LayerMask::AllBut({"Ghost"}))->object->name,
              "Wall");
    EXPECT_EQ(physics.SphereCast({{0, 1, 3}, -kForward}, radius, 20)->object->name, "Walker");
  }
}

TEST_F(Casts, SeeWhatMovedInTheSameFrame) {
  Object& hinge = NewObject("Hinge");
  hinge.AddChild("Leaf").Add<Collider>(Block({1, 2, 0.04f}, {0.5f, 0, 0}));
  const auto isShut = [&] { return physics.Linecast({0.8f, 1, -1}, {0.8f, 1, 1}).has_value(); };
  EXPECT_TRUE(isShut());
  // The leaf spans x 0 to 1 and is 0.04 thick. A quarter turn lays it along z, away from the line
  // at x 0.8; below, half the width ends it at 0.5, again short of the line.
  hinge.SetRotation(Euler({0, 90, 0}));
  EXPECT_FALSE(isShut());
  hinge.SetRotation({});
  hinge.SetLocalScale({0.5f, 1, 1});
  EXPECT_FALSE(isShut());
  hinge.SetLocalScale(Vec3(1));
  EXPECT_TRUE(isShut());
  hinge.SetActive(false);
  EXPECT_FALSE(isShut());
}

// A world pose is worked out when it is read, so a parent may be up to date while its child is not.
TEST_F(Casts, SeeAChildsColliderWhereItsParentsMovesPutIt) {
  Object& cart = NewObject("Cart");
  Object& box = cart.AddChild("Box");
  box.SetLocalPosition({0, 0, 2});
  box.Add<Collider>(Block(Vec3(1)));
  const auto isAt = [&](float x) { return physics.Linecast({x, 0.5f, 0}, {x, 0.5f, 5}).has_value(); };
  EXPECT_TRUE(isAt(0));
  for (const float x : {10.0f, 20.0f, 30.0f}) {
    cart.SetPosition({x - 5, 0, 0});
    // This read matters to the test: it brings the cart's pose up to date between two moves while
    // nobody asks for the box's. With x at 10 the cart goes to 5, is read, then goes to 10, and
    // the box must be found at 10 and not at 5.
    EXPECT_EQ(cart.Position().x, x - 5);
    cart.SetPosition({x, 0, 0});
    EXPECT_TRUE(isAt(x)) << x;
    EXPECT_FALSE(isAt(x - 5)) << x;
  }
}

}  // namespace
}  // namespace engine
