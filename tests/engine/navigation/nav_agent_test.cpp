/*
 * Sends agents across a flat floor, past walls, loose bodies and one another, and checks where and
 * how they arrive. The tests share an order: make the obstacles and agents, run at least a frame,
 * set a destination, then let time pass. Positions, velocities and remaining distances are read
 * from the agents afterwards. An agent normally moves its object itself, but can also be switched
 * off, put elsewhere or asked only for advice.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include "tests/engine/physics/physics_test_base.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

// 0.24 m across, so it fits the gap of 0.4 m that stops the dog, which is 0.5 m across.
constexpr AgentSize kCat{.radius = 0.12f, .height = 0.3f};
constexpr AgentSize kDog{.radius = 0.25f, .height = 0.6f};

class Agents : public PhysicsTestBase {
 protected:
  /// A wall along x = 0 across the floor, with a gap of that width at z = 0.
  void NewWall(float gap) {
    // The centres move out by a quarter of the gap and the blocks shrink by half of it, so the
    // outer ends stay at 100. For a gap of 1.2 a block is 99.4 long with its centre at 50.3, and
    // its inner end is at 0.6.
    NewFixed("Wall", {Block({0.2f, 2, 100 - gap / 2}, {0, 0, -50 - gap / 4}),
                      Block({0.2f, 2, 100 - gap / 2}, {0, 0, 50 + gap / 4})});
  }

  NavAgent& NewAgent(Vec3 position, const AgentSize& size = {}, std::string name = "Agent") {
    Object& object = NewObject(std::move(name));
    object.SetPosition(position);
    return object.Add<NavAgent>(size);
  }

  /// Runs until the agent stands still, and says how long that took.
  float WalkUntilStill(const NavAgent& agent, float most = 30) {
    // Time runs before the speed is looked at, since an agent that was just given a destination
    // has not started yet. The answer is a multiple of 0.5, and at the limit the agent may still
    // be walking.
    float seconds = 0;
    do {
      RunSeconds(0.5f);
      seconds += 0.5f;
    } while (seconds < most && glm::length(agent.Velocity()) > 0.01f);
    return seconds;
  }
};

TEST_F(Agents, WalkThroughAGapToTheDestinationFacingTheirWay) {
  NewWall(1.2f);
  NavAgent& agent = NewAgent({-4, 0, 3});
  agent.speed = 2;
  RunFrames();
  ASSERT_TRUE(agent.SetDestination({4, 0, 3}));
  RunSeconds(1);
  EXPECT_NEAR(glm::length(agent.Velocity()), 2, 0.2f);
  EXPECT_GT(glm::dot(agent.object.Forward(), Normalized(agent.Velocity())), 0.9f);
  const float remaining = agent.RemainingDistance();
  // The way bends through the gap, so it is longer than the straight line, which crosses the wall.
  EXPECT_GT(remaining, glm::distance(agent.object.Position(), Vec3(4, 0, 3)));

  const float seconds = WalkUntilStill(agent);
  EXPECT_LT(seconds, 12);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(4, 0, 3), 0.1f));
  EXPECT_LT(agent.RemainingDistance(), 0.1f);
}

TEST_F(Agents, EachSizeWalksOnItsOwnGround) {
  NewWall(0.4f);
  NavAgent& cat = NewAgent({-2, 0, 0}, kCat, "Cat");
  NavAgent& dog = NewAgent({-2, 0, 2}, kDog, "Dog");
  RunFrames();
  ASSERT_TRUE(cat.SetDestination({2, 0, 0}));
  ASSERT_TRUE(dog.SetDestination({2, 0, 2}));
  WalkUntilStill(cat);
  WalkUntilStill(dog);
  EXPECT_THAT(cat.object.Position(), IsNear(Vec3(2, 0, 0), 0.1f));
  // The dog does not fit through, and goes as near as it can.
  EXPECT_LT(dog.object.Position().x, 0);
  // The destination itself is moved to ground the dog can reach: the face of the wall at -0.1,
  // less its radius of 0.25.
  EXPECT_NEAR(dog.Destination()->x, -0.35f, 0.1f);
  EXPECT_LT(dog.RemainingDistance(), 0.1f);
}

TEST_F(Agents, StopAtTheStoppingDistanceAndStandAtNoSpeed) {
  NavAgent& agent = NewAgent({0, 0, 0});
  agent.stoppingDistance = 1.5f;
  RunFrames();
  agent.SetDestination({6, 0, 0});
  WalkUntilStill(agent);
  EXPECT_NEAR(agent.RemainingDistance(), 1.5f, 0.25f);

  // At speed 0 the agent takes the destination but stays. It keeps it, so raising the speed is
  // enough to start it, and it stops 1.5 short of -6.
  agent.speed = 0;
  agent.SetDestination({-6, 0, 0});
  const Vec3 before = agent.object.Position();
  RunSeconds(2);
  EXPECT_THAT(agent.object.Position(), IsNear(before, 0.01f));
  agent.speed = 3;
  WalkUntilStill(agent);
  EXPECT_NEAR(agent.object.Position().x, -4.5f, 0.25f);
}

TEST_F(Agents, KeepClearOfOneAnotherWhenTheirWaysCross) {
  NavAgent& first = NewAgent({-4, 0, 0}, kDog, "First");
  // The small offset keeps the two from meeting exactly head-on.
  NavAgent& second = NewAgent({4, 0, 0.05f}, kDog, "Second");
  RunFrames();
  first.SetDestination({4, 0, 0});
  second.SetDestination({-4, 0, 0});
  float nearest = 100;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    // Looked at after every frame, as the closest moment is short. Their bodies would touch at
    // 0.5, and 0.45 allows a slight squeeze.
    nearest = std::min(nearest, glm::distance(first.object.Position(), second.object.Position()));
  }
  EXPECT_GT(nearest, kDog.radius * 1.8f);
  EXPECT_THAT(first.object.Position(), IsNear(Vec3(4, 0, 0), 0.2f));
  EXPECT_THAT(second.object.Position(), IsNear(Vec3(-4, 0, 0), 0.2f));
}

TEST_F(Agents, ThatJoinAFullCrowdMakeRoomAndTheWalkersWalkOn) {
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 10; ++i) agents.push_back(&NewAgent({-4, 0, i * 2.0f}, kDog));
  RunFrames();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(agents[i]->SetDestination({4, 0, i * 2.0f}));
  RunSeconds(1);
  // These join while the first ones walk.
  for (int i = 10; i < 40; ++i) agents.push_back(&NewAgent({-4, 0, i * 2.0f}, kDog));
  // The newcomers get a frame in the crowd before they are sent off, like the first ten.
  RunFrames();
  for (int i = 10; i < 40; ++i) ASSERT_TRUE(agents[i]->SetDestination({4, 0, i * 2.0f}));
  RunSeconds(8);
  for (int i = 0; i < 40; ++i) {
    EXPECT_TRUE(agents[i]->IsOnGround()) << i;
    EXPECT_THAT(agents[i]->object.Position(), IsNear(Vec3(4, 0, i * 2.0f), 0.2f)) << i;
  }
}

TEST_F(Agents, LetGoWhenDisabledAndWalkOnFromWhereTheyArePut) {
  NavAgent& agent = NewAgent({0, 0, 0}, kCat);
  agent.object.Add<Collider>(Block({0.2f, 0.3f, 0.4f}));
  RunFrames();
  agent.SetDestination({5, 0, 0});
  RunSeconds(0.5f);

  agent.SetEnabled(false);
  // Switching the agent off drops its destination, and nothing pulls the object back to the ground
  // while it is placed in mid-air.
  EXPECT_FALSE(agent.Destination());
  agent.object.SetPosition({0, 1.2f, -3});
  RunSeconds(1);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(0, 1.2f, -3), 0.001f));

  agent.object.SetPosition({0, 0.5f, -3});
  agent.SetEnabled(true);
  // Switching it on puts it on the ground below at once, with no frame in between.
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(0, 0, -3), 0.05f));
  ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
  WalkUntilStill(agent);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(0, 0, 3), 0.1f));
}

TEST_F(Agents, GoRoundAFreeBodyWhereTheObstaclesSayItIsInTheWayButNeverRoundThemselves) {
  NewWall(1.2f);
  // The crate is 1.6 long and the gap 1.2, so it leaves no way past on either side.
  NewLoose("Crate", {Block({0.4f, 0.5f, 1.6f})}, {0, 0, 0}, 20);
  // Here everything is in the way, the agents' own colliders too, as the filter sees it.
  Crowds::Of(floor).SetObstacles([](const Collider&) { return true; });
  NavAgent& cat = NewAgent({-3, 0, 0}, kCat, "Cat");
  cat.object.Add<Collider>(Block({0.2f, 0.3f, 0.4f}));
  // Time for the crate to come to rest and for the ground to take in the obstacles. The agent must
  // still have ground under it, though the filter counts its own collider too.
  RunSeconds(1);
  ASSERT_TRUE(cat.IsOnGround()) << "its own collider leaves no hole where it stands";
  cat.SetDestination({3, 0, 0});
  WalkUntilStill(cat);
  EXPECT_LT(cat.object.Position().x, -0.2f) << "the crate that rests in the gap stops it";
}

TEST_F(Agents, WarpOntoTheGroundOnlyWhereThereIsSome) {
  NavAgent& agent = NewAgent({0, 0, 0});
  RunFrames();
  agent.SetDestination({5, 0, 0});
  EXPECT_TRUE(agent.Warp({-3, 0.4f, 2}));
  // A warp also ends the walk, so the agent stays at its new place and does not set off for the
  // old goal.
  EXPECT_FALSE(agent.Destination());
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(-3, 0, 2), 0.05f));
  // The floor does not reach that far. A warp that fails leaves the agent where it was.
  EXPECT_FALSE(agent.Warp({300, 0, 0}));
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(-3, 0, 2), 0.05f));
  RunSeconds(1);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(-3, 0, 2), 0.05f));
}

TEST_F(Agents, OneThatMovesItselfIsOnlyToldWhereToGo) {
  NewWall(1);
  NavAgent& agent = NewAgent({-3, 0, 4});
  // The test moves the object from here on, and the agent only says which way it would go.
  agent.updatePosition = agent.updateRotation = false;
  RunFrames();
  agent.SetDestination({3, 0, 4});
  RunSeconds(0.5f);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(-3, 0, 4), 0.001f));
  // Around the wall, by the gap at z = 0.
  const Vec3 way = agent.DesiredVelocity();
  EXPECT_GT(way.x, 0);
  // From (-3, 4) to the gap the direction is about (0.6, -0.8), so most of it points along the
  // wall.
  EXPECT_LT(way.z, -0.5f * glm::length(way));

  agent.object.SetPosition({-1, 0, 0});
  RunSeconds(0.2f);
  EXPECT_GT(agent.DesiredVelocity().x, 0.9f * glm::length(agent.DesiredVelocity()));
  // 1 m to the gap, then 3 across and 4 along, which is 5 m. The agent has taken up the place the
  // object was put at.
  EXPECT_NEAR(agent.RemainingDistance(), glm::distance(Vec3(-1, 0, 0), Vec3(0, 0, 0)) + 5, 0.6f);
}

TEST_F(Agents, FindTheirWayAgainWhenTheGroundChanges) {
  // The fence spans the whole floor, so there is no way round and the agent stops on its own side.
  NewFixed("Fence", {Block({0.2f, 2, 200})});
  NavAgent& agent = NewAgent({-3, 0, 0});
  RunFrames();
  agent.SetDestination({3, 0, 0});
  WalkUntilStill(agent);
  EXPECT_LT(agent.object.Position().x, 0);

  Object& fence = *agent.object.Parent()->TryFind("Fence");
  // Only a box around the origin is reported as changed below, which is where the straight way
  // from -3 to 3 crosses the line of the fence.
  fence.SetActive(false);
  // However often it is told in one frame, the way is found again once.
  for (int i = 0; i < 50; ++i) Crowds::Of(agent.object).Invalidate({{-1, -1, -1}, {1, 3, 1}});
  agent.SetDestination({3, 0, 0});
  WalkUntilStill(agent);
  EXPECT_THAT(agent.object.Position(), IsNear(Vec3(3, 0, 0), 0.1f));
}

// Smooth steps between two of the crowd's are only for the eye.
TEST_F(Agents, OutOfSightKeepUpInStridesAndStandWhereTheyStopWhileNothingMovesThem) {
  NavAgent& agent = NewAgent({-6, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = {Vec3(-0.2f), Vec3(0.2f)};
  // The range decides what counts as in sight. With the eye at x = 40 the agent is never nearer
  // than about 34, and with the eye at 10 never further than about 16.
  agent.object.AddChild("Figure").Add<MeshRenderer>(mesh).range = 20;
  // A reference to the live counter, so it can be read before and after a pause.
  const int& moves = agent.object.Add<MoveCounter>().moves;
  Object& eye = NewObject("Eye");
  eye.Add<Camera>();
  const auto walkTo = [&](Vec3 goal) {
    EXPECT_TRUE(agent.SetDestination(goal));
    float longest = 0;
    float shortest = 100;
    // The remaining distance is part of the sum because the speed is still 0 at the start, which
    // would end the loop at once. The count of frames stops an agent that never arrives.
    for (int frame = 0; frame < 600 && glm::length(agent.Velocity()) + agent.RemainingDistance() > 0.01f;
         ++frame) {
      const Vec3 before = agent.object.Position();
      RunFrames();
      const float stride = glm::distance(before, agent.object.Position());
      longest = std::max(longest, stride);
      // The last one, as it stops, is however long it takes.
      if (stride > 0 && glm::length(agent.Velocity()) > 0.01f) shortest = std::min(shortest, stride);
    }
    EXPECT_THAT(agent.object.Position(), IsNear(goal, 0.1f));
    return std::pair(shortest, longest);
  };
  for (const bool isSeen : {false, true}) {
    eye.SetPosition({isSeen ? 10.0f : 40.0f, 0, 0});
    RunFrames();
    const auto [shortest, longest] = walkTo({isSeen ? -6.0f : 6.0f, 0, 0});
    if (isSeen) {
      EXPECT_LT(longest, 0.1f) << "it walks smoothly in sight";
    } else {
      // Frames in which it did not move are left out, so this is the shortest real stride.
      EXPECT_GT(shortest, 0.4f) << "out of sight it keeps up in strides";
      EXPECT_LT(longest, 0.6f);
    }
    const int before = moves;
    RunSeconds(1);
    EXPECT_EQ(moves, before) << "standing, it is left where it is";
  }
}

}  // namespace
}  // namespace engine
