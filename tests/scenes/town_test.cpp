/*
 * Checks the town as it is built in the main scene: its places, cars, homes and surfaces, and
 * where the player can get to on foot. The walking tests build a navigation mesh from the town's
 * colliders and look for paths from the spawn point, with the doors either all passable or solid
 * where locked. Paths that must not exist matter as much as those that must: homes for sale stay
 * shut, and the edge of the town holds.
 */
#include <map>
#include <set>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "home/house/door.h"
#include "player/town/item_info.h"
#include "player/town/place.h"
#include "tests/game_test_base.h"
#include "vehicles/car_trunk.h"

namespace scenes {
namespace {

using engine::Collider;
using engine::Object;
using engine::Vec3;
using player::Place;

class Town : public MainSceneTest {
 protected:
  /// Where the player can walk once every door is open, or every door that is not locked.
  engine::NavMesh Ground(bool throughLockedDoors = true) {
    // True for a collider that blocks the way. Things outside the town never do, and those inside
    // that belong to no door always do. A door's collider is left out when locked doors may be
    // passed; otherwise it blocks only if it is locked, so with Ground(false) an unlocked door
    // still lets the player through.
    const auto isInTheWay = [&, throughLockedDoors](const Collider& collider) {
      if (!collider.object.IsWithin(town)) return false;
      const home::Door* door = collider.object.GetAbove<home::Door>();
      return door && !throughLockedDoors ? door->isLocked : !door;
    };
    return engine::NavMesh(physics, {.bounds = {{-90, -2, -80}, {90, 12, 80}}, .filter = isInTheWay});
  }

  // This must stay the first of the three members: physics and spawn are initialised from it, in
  // the order of declaration.
  Object& town = engine::SceneRoot().Find("town");
  engine::Physics& physics = engine::Physics::Of(town);
  const Vec3 spawn = town.Find("Spawn").Position();
};

TEST_F(Town, HasEveryPlaceAndCar) {
  // The whole maps are compared, so a place of a kind not listed here fails the test just as a
  // missing or doubled one does. A new kind of place needs its entry.
  std::map<std::string, int> expected = {{"zamazor", 3}, {"atm", 4}};
  for (const char* kind :
       {"house1",   "house2",      "house3",    "house4", "house5",   "dealer",     "pharmacy", "toilet",
        "icecream", "dog",         "cat",       "miner",  "jobpizza", "jobcashier", "jobtaxi",  "jobwaiter",
        "ubarjob",  "jobdelivery", "cardealer", "fuel",   "club",     "park"}) {
    expected[kind] = 1;
  }
  std::map<std::string, int> found;
  town.ForEachBelow<Place>([&](const Place& place) { ++found[place.kind]; });
  EXPECT_EQ(found, expected);

  // Every car has a seat to look out of, a door, and a trunk of its own.
  std::set<const vehicles::CarTrunk*> trunks;
  for (const char* name :
       {"dadyCar", "porscheCar", "vanCar", "suvCar", "japaneseCar", "classicCar", "roofCar"}) {
    SCOPED_TRACE(name);
    Object& car = town.Find(name);
    for (const char* part : {"driverView", "driverDoor", "steeringWheel"})
      EXPECT_TRUE(car.TryFind(part)) << part;
    trunks.insert(car.Find("trunk").Get<vehicles::CarTrunk>());
  }
  // A car whose trunk lacks the component puts a null into the set, and two cars with one trunk
  // put in a single entry. With the null taken out, either case leaves fewer than seven.
  trunks.erase(nullptr);
  EXPECT_EQ(trunks.size(), 7u);
}

TEST_F(Town, HomesHaveTheirTriggersPointsAndLocks) {
  const struct {
    const char* name;
    int lockedDoors;
  } homes[] = {{"home1", 0}, {"home2", 1}, {"home3", 1}, {"home4", 3}, {"home5", 2}};
  for (const auto& [name, lockedDoors] : homes) {
    SCOPED_TRACE(name);
    Object& house = town.Find(name);
    EXPECT_TRUE(house.Find<Collider>("entrance").IsTrigger());
    EXPECT_TRUE(house.Find<Collider>("exit").IsTrigger());
    EXPECT_TRUE(house.TryFind("parking"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(house.TryFind("delivery" + std::to_string(i))) << i;
    // Floors, walls and ceilings to build on.
    std::set<std::string> surfaces;
    house.ForEachBelow<Collider>([&](const Collider& collider) {
      // One collider can be made of several pieces, each with a tag of its own, so the tags are
      // gathered by piece.
      for (const auto& piece : collider.Pieces()) surfaces.insert(piece.tag);
    });
    EXPECT_THAT(surfaces, testing::IsSupersetOf({"Floor", "Wall", "Roof"}));

    // The opening keeps the first home's door shut for a while.
    if (lockedDoors == 0) continue;
    int locked = 0;
    house.ForEachBelow<home::Door>([&](const home::Door& door) { locked += door.isLocked; });
    EXPECT_EQ(locked, lockedDoors);
  }
}

TEST_F(Town, HasEveryFootstepSurface) {
  std::set<std::string> tags;
  town.ForEachBelow<Collider>([&](const Collider& collider) {
    for (const auto& piece : collider.Pieces()) tags.insert(piece.tag);
  });
  EXPECT_THAT(tags, testing::IsSupersetOf({"Grass", "Concrete", "Floor", "Metal", "Carpet"}));
}

TEST_F(Town, EverythingCanBeWalkedToAndTheFirstNeedsAreNear) {
  engine::NavMesh ground = Ground();
  std::map<std::string, float> nearest;
  town.ForEachBelow<Place>([&](const Place& place) {
    const engine::NavPath path = ground.FindPath(spawn, place.object.Position());
    EXPECT_TRUE(path.isComplete) << place.object.Path();
    // The first place of a kind sets the entry, and later ones can only lower it: lengths of 80,
    // 50 and 70 leave 50.
    float& length = nearest.try_emplace(place.kind, path.Length()).first->second;
    length = std::min(length, path.Length());
  });
  for (const char* kind : {"atm", "zamazor", "dealer", "pharmacy", "toilet", "icecream"}) {
    // at() throws for a kind that has no place, where [] would put in 0 and pass as very near.
    EXPECT_LT(nearest.at(kind), 120) << kind;
  }

  constexpr float kArmsReach = 2;
  town.ForEachBelow<player::ItemInfo>([&](const player::ItemInfo& fixture) {
    const engine::Bounds bounds = fixture.object.Require<Collider>().WorldBounds();
    // The centre of a fixture is seldom a spot to stand on, so the path may end within arm's reach
    // of it.
    EXPECT_TRUE(ground.FindPath(spawn, bounds.Center(), kArmsReach).isComplete) << fixture.object.Path();
  });
}

TEST_F(Town, EveryRoomOfEveryHomeCanBeWalkedInto) {
  engine::NavMesh ground = Ground();
  for (const char* name : {"home1", "home2", "home3", "home4", "home5"}) {
    town.Find(name).ForEachBelow<engine::Room>([&](const engine::Room& room) {
      // A room's position is its middle, so half its height is taken off to reach the floor: a
      // room 3 high at y = 2 has its floor at 0.5.
      const Vec3 floor = room.object.Position() - Vec3{0, room.size.y / 2, 0};
      EXPECT_TRUE(ground.FindPath(spawn, floor, 1.5f).isComplete) << room.object.Path();
    });
  }
}

TEST_F(Town, AHomeForSaleCannotBeEnteredPastItsLockedDoors) {
  // Locked doors are solid here. One room that can be reached by an unlocked door, or through a
  // gap in the walls, fails the test.
  engine::NavMesh ground = Ground(false);
  for (const char* name : {"home2", "home3", "home4", "home5"}) {
    town.Find(name).ForEachBelow<engine::Room>([&](const engine::Room& room) {
      const Vec3 floor = room.object.Position() - Vec3{0, room.size.y / 2, 0};
      EXPECT_FALSE(ground.FindPath(spawn, floor, 1.5f).isComplete) << room.object.Path();
    });
  }
}

TEST_F(Town, NoWayLeadsOut) {
  engine::NavMesh ground = Ground();
  // The meadow is one ring, but for the tunnel's road.
  for (const Vec3& outside : {Vec3{0, 0, 75}, Vec3{0, 0, -75}, Vec3{-70, 0, 3}}) {
    // There must be ground near the point, or the missing path below would prove nothing about the
    // barrier.
    ASSERT_TRUE(ground.NearestPoint(outside));
    EXPECT_FALSE(ground.FindPath(spawn, outside).isComplete);
  }
}

TEST_F(Town, HasGroundEverywhere) {
  for (float x = -65.1f; x < 66; x += 0.7f) {
    for (float z = -55.1f; z < 60; z += 0.7f) {
      // Each ray starts at a height of 20 and goes 20.2 down, so ground lower than -0.2 counts as
      // a hole. The grid has about 31,000 points; the assertion ends the test at the first hole,
      // which keeps the output short.
      ASSERT_TRUE(physics.Raycast({{x, 20, z}, -engine::kUp}, 20.2f)) << x << " " << z;
    }
  }
}

}  // namespace
}  // namespace scenes
