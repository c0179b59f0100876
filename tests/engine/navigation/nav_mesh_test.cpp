/*
 * Builds walking ground from the colliders of a physics world and asks it for paths and nearest
 * points. The ground does not follow the world by itself: after something moves or vanishes, the
 * tests call Invalidate before they ask again. To show that a path can really be walked, Follow
 * steers a character along its corners and tells where it ends up.
 */
#include "engine/navigation/nav_mesh.h"

#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

class Navigation : public PhysicsTestBase {
 protected:
  // In the space of the house: the upper floor begins at 2.5 and is 0.2 thick, so its top is at
  // 2.7.
  static constexpr Vec3 kUpstairs{2, 2.7f, -2};

  /// Ten metres square, with a 0.85 m doorway in the middle of its -Z side and stairs to a second floor.
  Object& NewHouse(Vec3 position, float yaw = 0) {
    // The two front pieces are 4.575 wide with their centres 2.7125 from the middle, so each ends
    // at 0.425 and the doorway between them is 0.85 wide.
    std::vector<ColliderPiece> pieces{Block({4.575f, 5, 0.1f}, {-2.7125f, 0, -5}),
                                      Block({4.575f, 5, 0.1f}, {2.7125f, 0, -5}),
                                      Block({1, 2.95f, 0.1f}, {0, 2.05f, -5}),
                                      Block({10, 5, 0.1f}, {0, 0, 5}),
                                      Block({0.1f, 5, 10}, {-5, 0, 0}),
                                      Block({0.1f, 5, 10}, {5, 0, 0}),
                                      Block({8.8f, 0.2f, 10}, {0.6f, 2.5f, 0}),
                                      Block({1.2f, 0.2f, 3.125f}, {-4.4f, 2.5f, 3.4375f})};
    // Each step is a block that reaches down to the ground. The fifteenth is 15 x 0.18 = 2.7 high,
    // level with the upper floor, and ends at z = 1.875, where that floor begins.
    for (float step = 1; step <= 15; ++step)
      pieces.push_back(Block({1.2f, 0.18f * step, 0.25f}, {-4.4f, 0, 0.25f * step - 2}));
    Object& house = NewFixed("House", pieces, position);
    house.SetRotation(Euler(kUp * yaw));
    return house;
  }

  /// Where a character ends up that steers from corner to corner.
  Vec3 Follow(const NavPath& path) {
    CharacterController& character = NewCharacter(path.corners.front());
    for (const Vec3& corner : path.corners) {
      // A character that gets stuck gives up on a corner after this many frames, so the test fails
      // on the final position and does not hang.
      for (int frame = 0; frame < 2000; ++frame) {
        const Vec3 ahead = ProjectOnPlane(corner - character.object.Position(), kUp);
        if (glm::length(ahead) < 0.15f) break;
        // The downward part keeps it on the ground and on the stairs. The distance to a corner is
        // measured flat, so height plays no part in reaching it.
        character.Move(Normalized(ahead) * 0.05f - kUp * 0.08f);
      }
    }
    // Put away so that it does not stand in the way of the next one. Its position can still be
    // read.
    character.object.SetActive(false);
    return character.object.Position();
  }

  const NavOptions smallArea{.bounds = {{-20, -1, -20}, {20, 10, 20}}};
};

TEST_F(Navigation, ACharacterCanFollowThePathThroughADoorwayAndUpTheStairs) {
  Object& house = NewHouse({});
  NavMesh mesh(physics, smallArea);
  for (float turn = 0; turn < 16; ++turn) {
    // Four right angles first, then slanted ones from 60 to 225 degrees. The house also shifts
    // each time, so its walls lie differently on the ground.
    house.SetPose({Vec3(0.37f, 0, 0.23f) * turn, Euler(kUp * (turn < 4 ? 90 * turn : 15 * turn))});
    mesh.Invalidate();
    const Vec3 goal = house.ToWorld(kUpstairs);
    const NavPath path = mesh.FindPath(house.ToWorld({1, 0, 9}), goal);
    ASSERT_TRUE(path.isComplete) << turn;
    EXPECT_LT(path.Length(), 50) << turn;
    EXPECT_THAT(Follow(path), IsNear(goal, 0.2f)) << turn;
  }
}

TEST_F(Navigation, AShutDoorGivesAPartialPathUnlessItIsLeftOutOrTakenAway) {
  NewHouse({});
  Object& door = NewFixed("Door", {Block({0.85f, 2, 0.04f})}, {0, 0, -5});
  const Vec3 street{0, 0, -15};
  const Vec3 hall{3, 0, 0};
  NavMesh mesh(physics, smallArea);
  const NavPath partial = mesh.FindPath(street, hall);
  EXPECT_FALSE(partial.isComplete);
  // The path ends at the reachable point nearest to the goal in a straight line, outside the +X
  // wall and not at the door: 2.33 m against 5.
  EXPECT_THAT(partial.corners.back(), IsNear(Vec3(5.33f, 0, 0), 0.1f));

  NavMesh throughDoors(physics,
                       {.filter = [&](const Collider& collider) { return &collider.object != &door; }});
  EXPECT_TRUE(throughDoors.FindPath(street, hall).isComplete);

  door.SetActive(false);
  // Only the ground around the door is given as changed, which is enough to open the way.
  mesh.Invalidate(door.Require<Collider>().WorldBounds());
  EXPECT_TRUE(mesh.FindPath(street, hall).isComplete);
}

TEST_F(Navigation, FindsALongWayRoundAndThingsOnTables) {
  NewFixed("Fence", {Block({70, 1, 0.02f}, {0, 0, 5})});
  NewDesk({0, 0, 10});
  const NavPath path = NavMesh(physics).FindPath({}, {0, kDeskHeight, 10.1f}, 1);
  ASSERT_TRUE(path.isComplete);
  // The fence ends 35 m to either side, so the way there and back is about 71 m, and a little more
  // for keeping clear of the corner. It ends on the floor beside the desk, although the goal is on
  // top.
  EXPECT_NEAR(path.Length(), 74, 4);
  EXPECT_THAT(path.corners.back(), IsNear(Vec3(0, 0, 10.68f), 0.1f));
}

TEST_F(Navigation, SearchesAlikeAgainAndAgainOverGroundOfManyPieces) {
  // Pillars cut the ground into many more polygons than a search keeps room for at first.
  std::vector<ColliderPiece> pillars;
  for (int x = -9; x <= 9; ++x) {
    for (int z = -9; z <= 9; ++z) pillars.push_back(Block({0.5f, 2, 0.5f}, {x * 2.0f, 0, z * 2.0f}));
  }
  NewFixed("Pillars", pillars);
  NavMesh ground(physics, smallArea);
  const Vec3 from{-19, 0, -19}, to{19, 0, 19}, aside{19, 0, -19};
  const NavPath first = ground.FindPath(from, to);
  ASSERT_TRUE(first.isComplete);
  EXPECT_NEAR(first.Length(), glm::distance(from, to), 6);
  for (int again = 0; again < 3; ++again) {
    // A search for another goal in between would leave its traces in the next one if anything were
    // carried over. The corners must then come out exactly equal.
    EXPECT_TRUE(ground.FindPath(from, aside).isComplete);
    const NavPath path = ground.FindPath(from, to);
    EXPECT_TRUE(path.isComplete);
    EXPECT_EQ(path.corners, first.corners);
  }
}

TEST_F(Navigation, NobodyStandsInsideASolidOrOnASteepSlope) {
  NewFixed("Block", {Block(Vec3(6))});
  NewFixed("Roof", {{BoxShape{{6, 0.1f, 12}}, {{10, 4, 0}, Euler({60, 0, 0})}}});
  NavMesh mesh(physics, smallArea);
  EXPECT_FALSE(mesh.NearestPoint({}));
  EXPECT_FALSE(mesh.NearestPoint({10, 4, 0}));
  // Half of the block is 3, and the rest is the room a body needs beside it.
  EXPECT_THAT(mesh.NearestPoint({2.5f, 0, 0}).value(), IsNear(Vec3(3.28f, 0, 0), 0.08f));
  // The start is inside the block, so there is no path at all, not even a partial one.
  EXPECT_TRUE(mesh.FindPath({}, {9, 0, 9}).corners.empty());
}

}  // namespace
}  // namespace engine
