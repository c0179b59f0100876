/*
 * Brings the player to a thing by working the on-screen controls. WalkTo plans a path on freshly
 * built ground and follows it until it ends, a shut door is close or progress stops. It then opens
 * the door or counts a stumble, and plans again. Paths may lead through doors that can be opened,
 * which is why following one has to watch for them. The helpers reach the player through
 * PlayerController::Instance, so a player must exist before they run.
 */
#include "tools/playtest/walker.h"

#include <cmath>
#include <span>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "home/house/door.h"
#include "player/player_controller.h"
#include "player/town/place.h"
#include "player/walking/camera_controller.h"
#include "tools/playtest/aim.h"
#include "tools/playtest/thumbs.h"

namespace playtest {
namespace {

using engine::kUp;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using player::PlayerController;

constexpr float kAtCorner = 0.16f;
constexpr float kRunsBeyond = 1.6f;  // metres before a corner
constexpr float kWalkingPush = 0.55f;
constexpr float kDoorAhead = 1.5f;
constexpr float kNearEnough = 1.5f;  // to a thing, to need no step toward it
constexpr int kStuckFrames = 60;
constexpr int kMostStumbles = 3;
constexpr int kMostLegs = 20;

Object& Body() { return PlayerController::Instance->playerObj; }
Vec3 Eye() { return PlayerController::Instance->playerCamera.object.Position(); }
Vec2 ViewAngles() { return PlayerController::Instance->cameraController.DesiredAngles(); }
Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

std::string Here() {
  const Vec3 feet = Body().Position();
  return fmt::format("{:.2f} {:.2f} {:.2f}", feet.x, feet.y, feet.z);
}

/// The turn that is still to be made, the short way round.
Vec2 TurnLeft(Vec2 angles) {
  // From a yaw of 350 to one of 10 this gives 20, not -340. Pitch is a plain difference.
  return {angles.x - ViewAngles().x, engine::DeltaAngle(ViewAngles().y, angles.y)};
}

// False for a locked door and for an open one: both stay obstacles in PlayersGround, and neither
// ends a leg.
bool IsDoorToOpen(const Object& object) {
  const auto* door = object.Get<home::Door>();
  return door && !door->isLocked && !object.Require<engine::Animator>().GetBool("open");
}

/// A shut door across the next steps of a path.
const Object* DoorAhead(std::span<const Vec3> corners) {
  Vec3 from = Body().Position();
  float left = kDoorAhead;
  for (const Vec3& corner : corners) {
    // The distance is shared out along the path. With a corner 1.0 away and the next 2.0 beyond
    // it, the rays are 1.0 and 0.5 long.
    const float length = std::min(glm::distance(from, corner), left);
    const engine::Ray ahead{from + kUp, engine::Normalized(corner - from)};
    // A segment without length has no direction to normalise, and once the distance is used up
    // nothing more is cast.
    const auto hit = length > 0.01f ? engine::Physics::Of(Body()).Raycast(ahead, length,
                                                                          engine::LayerMask::Of({"Default"}))
                                    : std::nullopt;
    if (hit && IsDoorToOpen(*hit->object)) return &*hit->object;
    left -= length;
    from = corner;
  }
  return nullptr;
}

void AwaitControl(Game& game) {
  // Has to come before the wait, whose condition reads through Instance.
  if (!PlayerController::Instance) throw Failure("there is no player");
  if (!game.RunUntil(3, [] { return PlayerController::Instance->CanWalk(); }))
    throw Failure("the player cannot move");
  game.RunFrames();
}

void ComeToRest(Game& game) {
  const auto& body = Body().Require<engine::CharacterController>();
  game.RunFrames(2);
  // Running out of time is no failure here; the caller carries on regardless.
  game.RunUntil(1, [&] { return glm::length(body.Velocity()) < 0.01f; });
}

/// How one stretch of walking ended.
struct Leg {
  // With neither field set, the leg reached its last corner.
  const Object* door = nullptr;
  bool isStuck = false;
};

/// The stick points at the next corner whichever way the player faces, while the view turns to follow.
Leg Follow(Game& game, std::span<const Vec3> corners) {
  StickThumb stick(game);
  LookThumb look(game);
  float nearest = INFINITY;
  int framesWithoutGain = 0;
  while (!corners.empty()) {
    if (!PlayerController::Instance->CanWalk()) throw Failure("something stopped the player at {}", Here());
    const Vec3 way = Level(corners.front() - Body().Position());
    const float distance = glm::length(way);
    if (distance < kAtCorner) {
      corners = corners.subspan(1);
      // Any distance beats infinity, so the first look at the next corner counts as a gain and
      // clears the frame counter too.
      nearest = INFINITY;
      continue;
    }
    if (const Object* door = DoorAhead(corners)) return {.door = door};
    if (distance < nearest - 0.05f) nearest = distance, framesWithoutGain = 0;
    // Sixty frames may run without the player getting more than 0.05 closer to the corner. Smaller
    // gains do not reset the count, so creeping along a wall ends as stuck.
    if (++framesWithoutGain > kStuckFrames) return {.isStuck = true};

    // The body's own axes turn the way into a stick deflection, so the player can set off sideways
    // or backwards before the view has come round. Dividing by distance cannot hit zero, since
    // anything under kAtCorner was dealt with above.
    const Vec2 heading{glm::dot(way, Body().Right()), glm::dot(way, Body().Forward())};
    stick.Push(heading / distance * (distance > kRunsBeyond ? 1 : kWalkingPush));
    // Asks for 15 percent of the remaining turn each frame: 40 degrees off asks for 6. The pitch
    // is drawn to 0 in the same way.
    look.Turn(TurnLeft({0, AnglesAlong(way).y}) * 0.15f);
    game.RunFrames();
  }
  return {};
}

void Open(Game& game, const Object& door) {
  LookAt(game, door);
  // Running out of time passes silently here; the check after the press decides whether the door
  // opened.
  game.RunUntil(1, [&] { return door.Require<home::Door>().interactable; });
  game.RunFrames(2);
  PressButton(game, "E");
  game.RunSeconds(1);
  if (IsDoorToOpen(door)) throw Failure("{} did not open", door.Path());
}

std::vector<Vec3> FindWay(const Object& thing) {
  engine::NavMesh ground = PlayersGround(thing);
  // Spots are tried in the order given, and the first with a complete path wins. A path that stops
  // short is passed over.
  for (const Vec3& spot : SpotsBefore(thing, ground, Body().Position())) {
    engine::NavPath path = ground.FindPath(Body().Position(), spot);
    if (path.isComplete) return std::move(path.corners);
  }
  throw Failure("there is no way from {} to {}", Here(), thing.Path());
}

bool IsAtHand(const Object& thing, float reach) {
  // A place is stood at rather than aimed at, so reach plays no part.
  if (thing.Get<player::Place>()) return glm::distance(Body().Position(), thing.Position()) < 0.7f;
  return AimAt(thing, Eye(), reach).has_value();
}

}  // namespace

engine::NavMesh PlayersGround(const Object& goal) {
  const engine::LayerMask solid = engine::Layers::Instance->CollidingWith(Body().GetLayer());
  // Leaves out the player's own colliders and the doors that can be opened. A goal that is such a
  // door stays in, or a path could run through it instead of ending before it.
  const auto isObstacle = [solid, &goal](const engine::Collider& collider) {
    const Object& object = collider.object;
    return solid.Has(object.GetLayer()) && !object.IsWithin(Body()) &&
           (&object == &goal || !IsDoorToOpen(object));
  };
  return engine::NavMesh(engine::Physics::Of(Body()), {.filter = isObstacle});
}

void TurnTo(Game& game, Vec2 angles) {
  AwaitControl(game);
  {
    LookThumb look(game);
    // It ends by time when the pitch is beyond what the neck allows.
    const float seconds = 1 + std::abs(angles.y - ViewAngles().y) / 90;
    game.RunUntil(seconds, [&] {
      // Not wrapped, so the caller picks the way round. With the view at 350, a yaw of 370 turns
      // by 20, but 10 would turn by -340. LookAt therefore adds the short turn to the current
      // angles.
      const Vec2 left = angles - ViewAngles();
      if (glm::length(left) < 0.02f) return true;
      look.Turn(left);
      return false;
    });
  }
  // The thumb is gone by now, so the view can settle without further strokes.
  game.RunSeconds(0.25f);
}

void LookAt(Game& game, const Object& thing) {
  AwaitControl(game);
  // The thing may vanish while frames run. The Ref then tests false, and the loop ends before
  // thing is read again.
  const engine::Ref<const Object> target = thing;
  // Twice, since the head and the thing may both still be settling.
  for (int round = 0; round < 2 && target; ++round)
    TurnTo(game, ViewAngles() + TurnLeft(AnglesToward(thing)));
}

void WalkTo(Game& game, const Object& thing) {
  AwaitControl(game);
  const engine::Ref<const Object> target = thing;
  float reach = kNearEnough;
  // Being at hand is tested before the limits, so a third stumble that ends within reach still
  // counts as arriving.
  for (int legs = 0, stumbles = 0; !IsAtHand(thing, reach); ++legs) {
    if (stumbles == kMostStumbles || legs == kMostLegs)
      throw Failure("the player is stuck at {}, on the way to {}", Here(), thing.Path());
    const Leg leg = Follow(game, FindWay(thing));
    ComeToRest(game);
    if (leg.door) Open(game, *leg.door);
    if (leg.isStuck) ++stumbles, game.Print("stumbled at {}", Here());
    // The first leg aims to end close by. Once a leg has ended without a door, 2.9 will do, so a
    // thing that the path cannot bring nearer is still accepted.
    if (!leg.door) reach = 2.9f;
    // Has to come before the loop condition, which reads thing again.
    if (!target) throw Failure("what the player was walking to has gone");
  }
  LookAt(game, thing);
}

}  // namespace playtest
