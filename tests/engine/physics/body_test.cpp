/*
 * Builds small scenes of desks, boxes, cans and balls, runs the simulation for a set time and
 * checks where bodies end up and whether they sleep. The fixture supplies the makers, the stage
 * and the frame runner, so a test places objects, runs frames or seconds, then reads positions
 * back through the objects. Time must run between a change and its check, because gravity, pushes
 * and sleep only take effect as frames run. Some tests add bodies from XML, which also covers the
 * refusal of bad attributes.
 */
#include <fmt/core.h>

#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

using Bodies = PhysicsTestBase;

// A twelve-sided prism standing on its origin: each turn of 30 degrees adds one point at the base
// and one at the top, 24 in all. The radius reaches the corners, so the flat sides lie a little
// nearer the axis, at about 0.97 of it.
ColliderPiece Can(float radius, float height) {
  HullShape hull;
  for (int side = 0; side < 12; ++side) {
    const Vec3 rim = Euler(kUp * (30.0f * static_cast<float>(side))) * kForward * radius;
    hull.points.insert(hull.points.end(), {rim, rim + kUp * height});
  }
  return {hull};
}

TEST_F(Bodies, FurnitureAndWhatStandsOnItStayExactlyWherePut) {
  // The second place is far from the origin, where neighbouring floats are about 0.000008 apart,
  // so a pose that is rounded on its way through the simulation shows up as a shift.
  for (const Vec3& place : {Vec3(0), Vec3(91.3f, 0, -87.7f)}) {
    const Vec3 top = place + kUp * kDeskHeight;
    // Two of these are stacks: the mouse stands on the pad, 0.004 thick, and the safe on the book,
    // 0.02 thick. The safe outweighs the book 600 to 1, a hard load for a solver to hold still.
    const std::vector<Object*> things{
        &NewDesk(place),
        &NewLoose("Keyboard", {Block(kKeyboardSize)}, top + Vec3(0, 0, 0.25f), 0.6f),
        &NewLoose("Pad", {Block({0.25f, 0.004f, 0.2f})}, top + Vec3(0.5f, 0, 0.2f), 0.1f),
        &NewLoose("Mouse", {Block(kMouseSize)}, top + Vec3(0.5f, 0.004f, 0.2f), 0.1f),
        &NewLoose("Can", {Can(0.03f, 0.12f)}, top + Vec3(0.5f, 0, -0.2f), 0.3f),
        &NewLoose("Book", {Block({0.3f, 0.02f, 0.3f})}, top + Vec3(-0.5f, 0, 0), 0.1f),
        &NewLoose("Safe", {Block(Vec3(0.35f))}, top + Vec3(-0.5f, 0.02f, 0), 60),
    };
    std::vector<Vec3> places;
    for (Object* thing : things) {
      // The number of places noted so far serves as the index, so the desk is turned by 0 degrees,
      // the keyboard by 7 and the safe by 42. The position must be noted before time runs.
      thing->SetRotation(Euler(kUp * 7.0f * static_cast<float>(places.size())));
      places.push_back(thing->Position());
    }
    RunSeconds(0.5f);
    for (std::size_t i = 0; i < things.size(); ++i) {
      EXPECT_TRUE(things[i]->Require<Body>().IsSleeping()) << things[i]->name;
      // Compared with 0 and no tolerance: settling by even a fraction of a millimetre fails.
      EXPECT_EQ(glm::distance(things[i]->Position(), places[i]), 0) << things[i]->name;
    }
  }
}

TEST_F(Bodies, OneThatMovedItsObjectGoesWhereWhatCarriesItIsMoved) {
  Object& cart = NewObject("Cart");
  Object& box = cart.AddChild("Box");
  box.SetLocalPosition({0, 2, 0});
  box.Add<Collider>(Shareable({Block(Vec3(0.2f))}));
  box.Add<Body>(1);
  RunFrames(5);
  ASSERT_LT(box.LocalPosition().y, 2) << "it falls";
  // By now the box has a simulated pose of its own. The cart's move has to reach the body too, or
  // the next step would write the box back to x 0. Only x is checked, as the box is still falling.
  cart.SetPosition({10, 0, 0});
  RunFrames(2);
  EXPECT_NEAR(box.Position().x, 10, 0.01f);
}

TEST_F(Bodies, AThingPutInsideAnotherIsEasedOut) {
  Object& desk = NewDesk();
  RunSeconds(0.5f);
  // The underside starts 0.025 below the desk top.
  Object& box = NewLoose("Box", {Block(Vec3(0.2f))}, {0.3f, kDeskHeight - 0.025f, 0}, 2);
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    // Checked on each frame, because a box thrown clear would fall back and still pass the final
    // check. Pushed out within one step of 0.02 s, it would leave at 1.25 m/s and rise well over
    // the 0.002 allowed.
    ASSERT_LT(box.Position().y, kDeskHeight + 0.002f);
  }
  EXPECT_THAT(box.Position(), IsNear(Vec3(0.3f, kDeskHeight, 0), 0.003f));
  EXPECT_TRUE(box.Require<Body>().IsSleeping());
  EXPECT_EQ(desk.Position(), Vec3(0));
}

TEST_F(Bodies, ADeskPutThroughAWallComesOutUpright) {
  NewFixed("Wall", {Block({0.1f, 3, 4})});
  Object& desk = NewDesk({0.5f, 0, 0});
  RunSeconds(3);
  // The wall's right face is at 0.05, so the desk reaches 0.8 to either side of its middle. Put at
  // 0.5, its edge was at -0.3, out beyond the wall's far face, and it has to come back to the side
  // its middle is on.
  EXPECT_THAT(desk.Position(), IsNear(Vec3(0.85f, 0, 0), 0.01f));
  EXPECT_TRUE(desk.Require<Body>().IsSleeping());
}

TEST_F(Bodies, ThrownThingsStayInTheRoomAndComeToRest) {
  // The walls' inner faces are at 2 on each side (2.05 less half of 0.1), and 4.2 of length makes
  // them overlap at the corners.
  NewFixed("Room", {Block({0.1f, 9, 4.2f}, {-2.05f, 0, 0}), Block({0.1f, 9, 4.2f}, {2.05f, 0, 0}),
                    Block({4.2f, 9, 0.1f}, {0, 0, -2.05f}), Block({4.2f, 9, 0.1f}, {0, 0, 2.05f})});
  NewDesk({0, 0, 1.5f});
  const ColliderPiece shapes[] = {Block(kKeyboardSize),
                                  Block(kMouseSize),
                                  Can(0.03f, 0.12f),
                                  {SphereShape{0.03f}},
                                  {CapsuleShape{0.03f, 0.2f}}};
  std::vector<Object*> things;
  for (int i = 0; i < 100; ++i) {
    const auto turn = static_cast<float>(i);
    Object& thing = *things.emplace_back(&NewLoose("Thing", {shapes[i % 5]}, {0, 1.5f, 0}, 0.2f));
    thing.SetRotation(Euler(Vec3(31, 17, 53) * turn));
    // The pitch runs from -20, a little upwards, to 89, almost straight down, and the heading
    // turns 47 degrees a throw. Throw 9 gives 117, which wraps to 7 and so to a pitch of -13. The
    // factor 0.2 is the mass, so the push gives the same speed whatever the shape.
    thing.Require<Body>().AddForce(Euler({std::fmod(turn * 13, 110.0f) - 20, turn * 47, 0}) * kForward *
                                   400.0f * 0.2f);
    RunSeconds(0.3f);
  }
  RunSeconds(8);
  for (const Object* thing : things) {
    // The middle of the bounds is used because the origin of a block or can lies on its base,
    // which may be level with the floor. The height limit of 1 leaves room for things lying on the
    // desk or on each other.
    const Vec3 place = thing->Require<Collider>().WorldBounds().Center();
    EXPECT_TRUE(Bounds({{-2, 0, -2}, {2, 1, 2}}).Contains(place))
        << fmt::format("{} {} {}", place.x, place.y, place.z);
    EXPECT_TRUE(thing->Require<Body>().IsSleeping());
  }
}

TEST_F(Bodies, WhatSleptOnADeskFallsWhenTheDeskGoes) {
  // Four ways for a support to vanish. A sleeping body isn't simulated, so each of them has to
  // wake what rested on the desk, or it would hang in the air.
  const std::function<void(Object&)> goings[] = {
      [](Object& desk) {
        desk.SetPosition({0, 0, 50});
      },
      [](Object& desk) { desk.SetActive(false); },
      [](Object& desk) { desk.Destroy(); },
      [](Object& desk) { desk.SetLayer("Ghost"); },
  };
  Vec3 place;
  for (const auto& go : goings) {
    // Each round has its own spot, at x 5, 10, 15 and 20, clear of what the last one left behind.
    place.x += 5;
    Object& desk = NewDesk(place);
    NewLoose("Keyboard", {Block(kKeyboardSize)}, place + kUp * kDeskHeight);
    Object& mouse =
        NewLoose("Mouse", {Block(kMouseSize)}, place + kUp * (kDeskHeight + kKeyboardSize.y), 0.1f);
    RunSeconds(1);
    // Without sleep first, the fall would prove nothing about waking.
    ASSERT_TRUE(mouse.Require<Body>().IsSleeping());
    go(desk);
    RunSeconds(1.5f);
    // The keyboard falls as well and lands beneath the mouse, so the mouse ends one keyboard's
    // thickness above the floor.
    EXPECT_THAT(mouse.Position(), IsNear(place + kUp * kKeyboardSize.y, 0.03f));
  }
}

TEST_F(Bodies, ComeBeforeOrAfterTheirColliderAndHonourScaleAndKinematic) {
  DefinePhysicsKinds(componentKinds);
  Object& box = NewObject();
  // The body comes first here and has no shape until the next line adds the collider.
  componentKinds.AddTo(box, ParseXml(R"(<body mass="2" kinematic="true"/>)"));
  box.Add<Collider>(ColliderPiece{BoxShape{}});
  box.SetPosition({0, 3, 0});
  box.SetLocalScale({1, 0.5f, 1});
  RunSeconds(1);
  EXPECT_EQ(box.Position().y, 3);
  // Gravity has to take hold from here, although the body has hung still for a second.
  box.Require<Body>().SetKinematic(false);
  RunSeconds(2);
  // The default box is 1 high about its middle, so a scale of 0.5 leaves its middle 0.25 above the
  // floor.
  EXPECT_THAT(box.Position(), IsNear(Vec3(0, 0.25f, 0), 0.002f));
  EXPECT_THAT(DataErrorOf([&] { componentKinds.AddTo(NewObject(), ParseXml(R"(<body mass="0"/>)")); }),
              testing::HasSubstr("mass"));
}

TEST_F(Bodies, FlyEvenlyBetweenFixedSteps) {
  Object& ball = NewLoose("Ball", {{SphereShape{0.1f}}}, {0, 20, 0}, 3);
  // The force is 400 for each unit of mass, which over one step of 0.02 s gives the 8 m/s expected
  // below.
  ball.Require<Body>().AddForce(kRight * 400.0f * 3.0f);
  RunFrames(3);
  for (int frame = 0; frame < 100; ++frame) {
    const float before = ball.Position().x;
    // A frame of 1/144 s is shorter than a step, so many frames contain no step. Without blending
    // between steps the ball would move 0 in one frame and 0.16 in another, instead of 0.056 in
    // each.
    stage.RunFrame(1.0f / 144);
    ASSERT_NEAR(ball.Position().x - before, 8.0f / 144, 1e-3f);
  }
}

// Both heaps fill the same space, so they would collide if they shared a simulation. Equal input
// in equal order must then give exactly equal positions.
TEST_F(Bodies, FallTheSameWayInEachOfTwoWorldsThatNeverMeet) {
  std::vector<Object*> heaps[2];
  for (auto& heap : heaps) {
    Object& world = NewObject("World");
    world.Add<World>();
    world.AddChild("Ground").Add<Collider>(Block({20, 1, 20}, {0, -3, 0}));
    for (int i = 0; i < 20; ++i) {
      Object& box = *heap.emplace_back(&world.AddChild("Box"));
      box.SetPose({kUp * 0.5f * static_cast<float>(i), Euler(Vec3(20, 30, 40) * static_cast<float>(i))});
      box.Add<Collider>(Block({0.3f, 0.1f, 0.2f}));
      box.Add<Body>();
    }
  }
  RunSeconds(6);
  for (std::size_t i = 0; i < heaps[0].size(); ++i) {
    EXPECT_EQ(heaps[0][i]->Position(), heaps[1][i]->Position());
    // The ground's top is at -2, and the tolerance leaves room for boxes that lie on others.
    EXPECT_NEAR(heaps[0][i]->Position().y, -1.7f, 0.4f);
    EXPECT_TRUE(heaps[0][i]->Require<Body>().IsSleeping());
  }
}

TEST_F(Bodies, ABallRollsOnAsFarAsItsRollingDragLetsIt) {
  DefinePhysicsKinds(componentKinds);
  NewFixed("Floor", {Block({60, 1, 60}, {0, -1, 0})});
  // Rolls one ball and returns how far it got from its start at z -20. The ball settles before it
  // is set going, and is destroyed with a frame run after it so that the next starts on a clear
  // floor.
  const auto rolled = [&](std::string_view body) {
    Object& ball = NewFixed("Ball", {{SphereShape{0.5f}}}, {0, 0.5f, -20});
    componentKinds.AddTo(ball, ParseXml(std::string(body)));
    RunSeconds(0.2f);
    ball.Require<Body>().SetVelocity({0, 0, 6});
    RunSeconds(3);
    const float way = ball.Position().z + 20;
    ball.Destroy();
    RunFrames();
    return way;
  };
  // With no drag it would cover 6 * 3 = 18.
  const float dropped = rolled(R"(<body mass="2"/>)");
  const float kicked = rolled(R"(<body mass="2" rolling-drag="0.2"/>)");
  EXPECT_LT(dropped, 5) << "what is dropped soon lies still";
  EXPECT_GT(kicked, 9);
  EXPECT_THAT(
      DataErrorOf([&] { componentKinds.AddTo(NewObject(), ParseXml(R"(<body rolling-drag="-1"/>)")); }),
      testing::HasSubstr("cannot be below 0"));
}

TEST_F(Bodies, ABallBouncesOffAWallByItsRestitutionTouchingItFirstAndWhatHasNoneStops) {
  DefinePhysicsKinds(componentKinds);
  NewFixed("Floor", {Block({60, 1, 60}, {0, -1, 0})});
  Object& wall = NewFixed("Wall", {Block({60, 4, 1}, {0, 0, 5.5f})});
  auto& heard = wall.Add<ContactDiary>();
  // Shoots one ball at the wall and returns its speed along z a second later, negative when it is
  // coming back. The wall's face is at 5 and the ball's radius is 0.5, so it travels 4.5 and
  // arrives after about 0.45 s.
  const auto back = [&](std::string_view body) {
    Object& ball = NewFixed("Ball", {{SphereShape{0.5f}}}, {0, 0.5f, 0});
    componentKinds.AddTo(ball, ParseXml(std::string(body)));
    RunSeconds(0.2f);
    ball.Require<Body>().SetVelocity({0, 0, 10});
    RunSeconds(1);
    const float speed = ball.Require<Body>().Velocity().z;
    ball.Destroy();
    RunFrames();
    return speed;
  };
  EXPECT_NEAR(back(R"(<body mass="2" rolling-drag="0.3"/>)"), 0, 0.5f);
  const float bounced = back(R"(<body mass="2" rolling-drag="0.3" restitution="0.7"/>)");
  EXPECT_LT(bounced, -1.5f) << "it comes back off the wall";
  EXPECT_GT(bounced, -10) << "and slower than it went";
  // The first ball's end is heard when it leaves or is destroyed. Only the start is compared,
  // since the second ball bounces off and adds an end of its own.
  EXPECT_THAT(heard.Read(), testing::StartsWith("+Ball-Ball+Ball")) << "each ball touched the wall";
  EXPECT_THAT(
      DataErrorOf([&] { componentKinds.AddTo(NewObject(), ParseXml(R"(<body restitution="1.5"/>)")); }),
      testing::HasSubstr("from 0 to 1"));
}

}  // namespace
}  // namespace engine
