/*
 * Checks how the player walks, looks, jumps and falls, and that the whole town can be walked. Most
 * tests stand the player on a bare floor, push a simulated thumb or finger, let the game run, and
 * then measure the capsule, the head or the camera. A thumb or finger is let go when its variable
 * goes out of scope, so the inner blocks and lambdas decide when the input ends. The last test
 * leaves the bare floor and walks to every place and room.
 */
#include "player/walking/first_person_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/settings/settings_keys.h"
#include "home/house/door.h"
#include "player/player_controller.h"
#include "player/town/place.h"
#include "player/walking/camera_controller.h"
#include "player/walking/input_handler.h"
#include "tests/game_test_base.h"
#include "tools/playtest/thumbs.h"
#include "tools/playtest/walker.h"

namespace player {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using testing::StartsWith;

class Walking : public MainSceneTest {
 protected:
  /// Stands the player, facing north, on a wide bare floor high over the town.
  Object& StandOnFloor(std::string tag = "") {
    Object& floor = engine::SceneRoot().AddChild("Floor");
    floor.tag = std::move(tag);
    // Each call builds 10 higher than the one before, because earlier floors stay in the scene.
    // The first lies at 110.
    floorHeight += 10;
    // The box is 1 thick and placed by its middle, so half a unit down brings its top to
    // floorHeight exactly.
    floor.SetPosition({0, floorHeight - 0.5f, 0});
    floor.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{{200, 1, 200}}});
    body.SetPosition({0, floorHeight, 0});
    controller.cameraController.SetAngles({0, 0});
    // Gives the player time to settle, so that measurements start from rest.
    game.RunSeconds(1);
    return floor;
  }

  // The order of these members matters: body is taken from controller, and capsule from body.
  PlayerController& controller = *PlayerController::Instance;
  Object& body = controller.playerObj;
  const engine::CharacterController& capsule = body.Require<engine::CharacterController>();
  float floorHeight = 100;
};

TEST_F(Walking, TheStickSetsThePaceAndOnlyARunWidensTheViewAndShowsTheHands) {
  StandOnFloor();
  // A push of 0.6 still walks and 0.7 ahead runs. Straight back the pace is 2.3 * 0.75 = 1.725 and
  // straight aside 2.3 * 0.85 = 1.955, and even a full push in these directions does not run.
  const struct {
    Vec2 stick;
    float speed;
    bool runs;
  } cases[] = {{{0, 0.3f}, 2.3f, false},       {{0, 0.6f}, 2.3f, false},      {{0, 0.7f}, 5, true},
               {{0, -1}, 2.3f * 0.75f, false}, {{1, 0}, 2.3f * 0.85f, false}, {{0.6f, -0.7f}, 2.3f, false}};
  for (const auto& [stick, speed, runs] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", stick.x, stick.y));
    {
      // The thumb lives only in this block. Its end lifts it, and the second after it must bring
      // the player to a stop.
      playtest::StickThumb thumb(game);
      thumb.Push(stick);
      game.RunSeconds(1.5f);
      const Vec2 velocity{capsule.Velocity().x, capsule.Velocity().z};
      // The stick gives only the direction, so pushes of 0.3 and 0.6 ahead both expect (0, 2.3).
      // The player faces north, so stick x and y match world x and z.
      EXPECT_LT(glm::distance(velocity, glm::normalize(stick) * speed), 0.02f);
      EXPECT_EQ(controller.playerCamera.fieldOfView > 60, runs);
      EXPECT_EQ(body.Find<engine::Animator>("hands-man").GetBool("run"), runs);
    }
    game.RunSeconds(1);
    EXPECT_LT(glm::length(capsule.Velocity()), 0.001f);
  }
}

TEST_F(Walking, AStrokeTurnsTheViewByTheSettings) {
  const auto stroke = [&](Vec2 pixels) {
    controller.cameraController.SetAngles({0, 0});
    {
      playtest::Finger finger(game, {640, 420});
      finger.SlideTo(finger.Position() + pixels, 10);
    }
    game.RunSeconds(0.2f);
    const Vec3 angles = engine::EulerAngles(controller.playerCamera.object.Rotation());
    // Euler angles may come as 275 where -85 is meant; DeltaAngle brings them to the short way
    // round.
    return Vec2(engine::DeltaAngle(0, angles.y), engine::DeltaAngle(0, angles.x));
  };
  // A third of 1280 pixels, 426 in whole numbers, turns by 90 degrees. The long stroke after it
  // shows that the view stops at 85 degrees instead of tipping over.
  EXPECT_NEAR(stroke({1280 / 3, 0}).x, 90, 1);
  EXPECT_NEAR(stroke({0, -2000}).y, -85, 1);

  foundation::kInvertHorizontal.key.Set(10);
  foundation::kInvertVertical.key.Set(5);
  // The keys are only stored above; the handler takes them up with this call.
  body.Require<InputHandler>().SetInput();
  controller.cameraController.sensSettings = 2;
  // Across, 100 pixels would turn about 21 degrees by the stroke above. The doubled sensitivity
  // makes it 42, and the setting reverses it.
  EXPECT_LT(glm::distance(stroke({100, 100}), Vec2(-42, 36)), 1);

  controller.Freeze();
  EXPECT_LT(glm::length(stroke({100, 100})), 1);
}

TEST_F(Walking, AJumpLandsOnceWithADipEvenIfThePlayerIsFrozenInTheAir) {
  StandOnFloor();
  const Object& head = body.Find("LookRig");
  const float eyeHeight = head.LocalPosition().y;
  Play("key Space");
  // Comes right after the jump, so the player is frozen while still in the air and has to land all
  // the same.
  controller.Freeze();

  float highest = 0, lowestHead = eyeHeight;
  for (int frame = 0; frame < 120; ++frame) {
    game.RunFrames();
    const float height = body.Position().y - floorHeight;
    highest = std::max(highest, height);
    lowestHead = std::min(lowestHead, head.LocalPosition().y);
    // During the rise the head must keep its height, so that the dip found later belongs to the
    // landing.
    if (frame < 20) {
      ASSERT_NEAR(lowestHead, eyeHeight, 0.001f) << "the take-off is no landing";
    }
    // From here on each frame must find the player on the floor, so a second hop would fail.
    if (frame > 45) {
      ASSERT_NEAR(height, 0, 0.01f);
    }
  }
  EXPECT_NEAR(highest, 0.75f, 0.1f);
  EXPECT_LT(lowestHead, eyeHeight - 0.05f);
  EXPECT_NEAR(head.LocalPosition().y, eyeHeight, 0.001f);
}

TEST_F(Walking, TheHeadBobsLessForStepsBackAndAsideAndComesToRestWhenThePlayerStands) {
  StandOnFloor();
  const Object& head = body.Find("LookRig");
  const float eyeHeight = head.LocalPosition().y;
  // The first second is left out, so that getting up to speed does not count. The bob is the span
  // between the lowest and highest head over 180 frames.
  const auto bobWhileWalking = [&](Vec2 stick) {
    playtest::StickThumb thumb(game);
    thumb.Push(stick);
    game.RunSeconds(1);
    float lowest = eyeHeight, highest = eyeHeight;
    for (int frame = 0; frame < 180; ++frame) {
      game.RunFrames();
      lowest = std::min(lowest, head.LocalPosition().y);
      highest = std::max(highest, head.LocalPosition().y);
    }
    return highest - lowest;
  };
  // 0.6 is still a walk, so all three bobs come from the same base pace and their ratios can be
  // compared.
  const float ahead = bobWhileWalking({0, 0.6f});
  EXPECT_GT(ahead, 0.01f);
  EXPECT_NEAR(bobWhileWalking({0, -1}) / ahead, 0.75f, 0.05f) << "by the speed backwards";
  EXPECT_NEAR(bobWhileWalking({1, 0}) / ahead, 0.85f, 0.05f) << "by the speed sideways";

  game.RunSeconds(1);
  EXPECT_NEAR(head.LocalPosition().y, eyeHeight, 0.001f);
  EXPECT_NEAR(head.LocalPosition().x, 0, 0.001f);
}

TEST_F(Walking, AStepAsideLeansTheViewThatWayAndStandingLevelsIt) {
  StandOnFloor();
  const Object& camera = controller.playerCamera.object;
  // The camera's up along the body's right is the sine of the lean: 0 when level, positive when
  // the top leans right. The limit of 0.005 below is about 0.3 degrees.
  const auto rollAfterStepping = [&](float sideways) {
    playtest::StickThumb thumb(game);
    thumb.Push({sideways, 0});
    game.RunSeconds(1);
    return glm::dot(camera.Up(), body.Right());
  };
  const float right = rollAfterStepping(1);
  EXPECT_GT(right, 0.005f) << "its top leans to the right";
  // The thumb was lifted when the lambda returned, so this second is spent standing.
  game.RunSeconds(1);
  EXPECT_NEAR(glm::dot(camera.Up(), body.Right()), 0, 0.001f);
  EXPECT_NEAR(rollAfterStepping(-1), -right, 0.002f);
}

TEST_F(Walking, StepsSoundLikeTheGround) {
  // "Table" stands for a tag without a step sound of its own, which falls back to concrete.
  const std::pair<const char*, const char*> cases[] = {{"Grass", "stepGrass"},   {"Concrete", "stepConcrete"},
                                                       {"Floor", "stepWood"},    {"Metal", "stepMetal"},
                                                       {"Carpet", "stepCarpet"}, {"Table", "stepConcrete"}};
  for (const auto& [tag, sound] : cases) {
    StandOnFloor(tag);
    Play("stick 0 0.5 0.1");
    EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains(StartsWith(sound))) << tag;
  }
}

TEST_F(Walking, WhoeverFallsOutOfTheWorldIsPutBack) {
  const Vec3 start = body.Position();
  // Below the ground of the town, with nothing to land on. Within three seconds the player must be
  // back where the test began.
  body.SetPosition({0, -3, 0});
  game.RunSeconds(3);
  EXPECT_LT(glm::distance(body.Position(), start), 0.05f);
}

TEST_F(Walking, EveryRoomAndPlaceIsReachedWithoutStumbling) {
  // Waits until the game itself has unlocked the front door. The doors of the town are then opened
  // by hand, so that no lock bars the way to a goal.
  ASSERT_TRUE(
      game.RunUntil(60, [] { return !engine::SceneRoot().Find<home::Door>("home1/frontDoor").isLocked; }));
  Object& town = engine::SceneRoot().Find("town");
  town.ForEachBelow<home::Door>([](home::Door& door) { door.isLocked = false; });

  std::vector<const Object*> goals;
  for (const Place* place : engine::FindAll<Place>()) goals.push_back(&place->object);
  for (const engine::Room* room : engine::FindAll<engine::Room>()) {
    Object& overTheFloor = room->object.AddChild("goal");
    // A room's origin is its middle, so the floor lies half its height below. In a room 4 high the
    // goal is at 1.5 - 2 = -0.5, which is 1.5 over the floor.
    overTheFloor.SetLocalPosition({0, 1.5f - room->size.y / 2, 0});
    goals.push_back(&overTheFloor);
  }
  // Drops what was printed before the walks, since the last check wants nothing printed during
  // them.
  printed.str("");
  for (const Object* goal : goals) {
    // Caught for each goal, so that one that cannot be reached is reported and the rest are still
    // tried.
    try {
      playtest::WalkTo(game, *goal);
    } catch (const playtest::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
  EXPECT_EQ(printed.str(), "");
}

}  // namespace
}  // namespace player
