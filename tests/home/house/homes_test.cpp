/*
 * Walks a body through copies of the five home models to check doors, stairs and open ground.
 * Build() sets up a home, OuterDoors() lists its front doors, Swing() moves one, and WalkTo()
 * steers the walker straight at a goal and tells whether it arrived. The Visitor on the walker
 * notes the doorway triggers it touches on the way. One walker serves all doors of a test, so its
 * position and last side carry over from one door to the next.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/model/models.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "home/house/door.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using engine::Object;
using engine::Vec3;
using testing::StartsWith;

/// Remembers which side of a home's doorways it touched last.
class Visitor : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

  // Empty until the first doorway. Triggers with other names leave it as it is.
  std::string side;

 private:
  void OnTriggerEnter(Object& other) override {
    if (other.name == "entrance" || other.name == "exit") side = other.name;
  }
};

class Homes : public MainSceneTest {
 protected:
  /// Each on its own, well away from the town.
  static Object& Build(int number) {
    // Home 1 stands at x = 350 and home 5 at x = 550, so homes built in one test are 50 apart.
    return engine::Models::Instance->Get(fmt::format("home{}", number))
        .Copy(engine::SceneRoot(), {Vec3(300 + 50 * number, 0, 0), engine::Quat()});
  }

  // Doors with other names are left out. The pointers refer to doors inside the given home.
  static std::vector<Door*> OuterDoors(const Object& home) {
    std::vector<Door*> doors;
    home.ForEachBelow<Door>([&](Door& door) {
      if (door.object.name == "frontDoor") doors.push_back(&door);
    });
    return doors;
  }

  // Flips the flag, so a second call shuts the door again. It does not go through the lock, which
  // lets the tests open the locked doors of homes 2 to 5.
  void Swing(Door& door) {
    door.object.Require<engine::Animator>().ToggleBool("open");
    door.Interact();
    game.RunSeconds(0.8f);
  }

  /// Whether a straight walk gets there.
  bool WalkTo(Vec3 goal) {
    // 120 steps of 0.08 reach about 9.6 at most. The distance includes height, so standing right
    // below a goal does not count as arriving.
    for (int step = 0; step < 120 && glm::distance(walker.Position(), goal) > 0.2f; ++step) {
      const Vec3 ahead = (goal - walker.Position()) * Vec3(1, 0, 1);
      // The heading is level, and the small push downwards keeps the body on floors and steps.
      legs.Move(engine::Normalized(ahead) * 0.08f - engine::kUp * 0.05f);
      game.RunFrames();
    }
    return glm::distance(walker.Position(), goal) <= 0.2f;
  }

  // Members are set up in the order written, and the two below are added to the walker, so it has
  // to come first.
  Object& walker = engine::SceneRoot().AddChild("Walker");
  engine::CharacterController& legs =
      walker.Add<engine::CharacterController>(engine::CharacterController::Shape{});
  Visitor& visitor = walker.Add<Visitor>();
};

TEST_F(Homes, EveryOuterDoorBarsTheWayUntilItIsOpenAndNobodySlipsPastItsTriggers) {
  const std::size_t doorCounts[] = {1, 1, 1, 3, 2};
  for (int number = 1; number <= 5; ++number) {
    const std::vector<Door*> doors = OuterDoors(Build(number));
    EXPECT_EQ(doors.size(), doorCounts[number - 1]);
    for (Door* door : doors) {
      SCOPED_TRACE(door->object.Path());
      EXPECT_EQ(door->isLocked, number > 1);
      // The leaf reaches from its hinge along its own x axis, so 0.53 is about the middle of the
      // opening.
      const Vec3 middle = door->object.ToWorld({0.53f, 0, 0});
      const Vec3 out = door->object.Forward(), along = door->object.Right();
      walker.SetPosition(middle + out * 1.5f);
      // The way is 3 long, well within the reach of WalkTo(), so a failure here means that the
      // door blocks it.
      EXPECT_FALSE(WalkTo(middle - out * 1.5f));
      Swing(*door);
      EXPECT_TRUE(WalkTo(middle - out * 1.5f));
      EXPECT_EQ(visitor.side, "entrance");
      EXPECT_TRUE(WalkTo(middle + out * 0.45f));
      // Turns aside close to the wall, where one could miss the outer trigger. Where this walk
      // ends does not matter, just that it touched the exit.
      WalkTo(middle + out * 0.45f + along * 1.2f);
      EXPECT_EQ(visitor.side, "exit");
    }
  }
}

TEST_F(Homes, ADoorThatSwingsIntoSomeoneDoesNotTrapThem) {
  Door& door = *OuterDoors(Build(1)).front();
  const Vec3 inside = door.object.ToWorld({0.6f, 0, -1.6f}), outside = door.object.ToWorld({0.6f, 0, 1.5f});
  // Puts the walker just inside, close to the hinge, where the opening leaf sweeps.
  walker.SetPosition(door.object.ToWorld({0.1f, 0, -0.6f}));
  Swing(door);
  EXPECT_TRUE(WalkTo(inside));
  EXPECT_TRUE(WalkTo(outside));
}

TEST_F(Homes, ParcelsAndTheCarHaveFreeGround) {
  for (int number = 1; number <= 5; ++number) {
    Object& home = Build(number);
    game.RunFrames();
    const auto expectFree = [&](const std::string& mark, float radius) {
      // The ball starts 2 above the mark and travels 3 down. Whatever stands there is hit before
      // the ground and gives a height above the allowed 0 to 0.04. A parcel needs a radius of 0.5,
      // the car 1.5.
      const Vec3 above = home.Find(mark).Position() + engine::kUp * 2.0f;
      const auto hit = engine::Physics::Of(home).SphereCast({above, -engine::kUp}, radius, 3);
      ASSERT_TRUE(hit) << home.name << " " << mark;
      EXPECT_NEAR(hit->point.y, 0.02f, 0.02f) << home.name << " " << mark;
    };
    for (int point = 1; point <= 6; ++point) expectFree(fmt::format("delivery{}", point), 0.5f);
    expectFree("parking", 1.5f);
    EXPECT_TRUE(home.TryFind("doorbell"));
  }
}

TEST_F(Homes, TheTownHousesStairsLeadToItsGallery) {
  const Object& stairs = Build(3).Find("stairs");
  walker.SetPosition(stairs.ToWorld({3.75f, 0, 3.4f}));
  // Up the flight, across, and back along the gallery. The steering is level, so the steps
  // themselves must raise the walker by 3.06.
  for (const Vec3& stop : {Vec3(3.75f, 3.06f, -3.2f), Vec3(2.3f, 3.06f, -3.2f), Vec3(2.3f, 3.06f, 3.5f)})
    EXPECT_TRUE(WalkTo(stairs.ToWorld(stop)));
}

TEST_F(Homes, ADoorCreaksOpenBangsShutAndRestsAfterEachUse) {
  Door& door = *OuterDoors(Build(1)).front();
  for (const char* sound : {"doorCreack", "doorClose"}) {
    Swing(door);
    EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains(StartsWith(sound)));
    // Swing() has run 0.8 seconds, when the door still rests. It must take a press again by 0.95.
    EXPECT_FALSE(door.interactable);
    game.RunSeconds(0.15f);
    EXPECT_TRUE(door.interactable);
  }
}

}  // namespace
}  // namespace home
