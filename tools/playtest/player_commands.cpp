#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "foundation/day/time_manager.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"
#include "tools/playtest/aim.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/needs.h"
#include "tools/playtest/things.h"
#include "tools/playtest/walker.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using player::PlayerController;

constexpr float kNearMetres = 10;

PlayerController& Player() {
  if (!PlayerController::Instance) throw Failure("there is no player");
  return *PlayerController::Instance;
}

Object& TakeThing(Arguments& arguments) {
  const std::string& word = arguments.Take("THING");
  Object* thing = FindThing(word);
  if (!thing) throw Failure("there is no {}", word);
  return *thing;
}

void Turn(Game& game, Arguments& arguments) {
  const float yaw = arguments.TakeNumber("YAW");
  TurnTo(game, Player().cameraController.DesiredAngles() + Vec2(arguments.TakeNumber("PITCH"), yaw));
}

void LookAtThing(Game& game, Arguments& arguments) { LookAt(game, TakeThing(arguments)); }

void WalkToThing(Game& game, Arguments& arguments) { WalkTo(game, TakeThing(arguments)); }

void Teleport(Game& game, Arguments& arguments) {
  PlayerController& player = Player();
  const Object& thing = TakeThing(arguments);
  engine::NavMesh ground = PlayersGround(thing);
  const std::vector<Vec3> spots = SpotsBefore(thing, ground, thing.Position() + thing.Forward() * 3.0f);
  if (spots.empty()) throw Failure("there is nowhere to stand before {}", thing.Path());
  player.playerObj.SetPosition(spots.front());
  game.RunSeconds(0.2f);
  player.cameraController.SetAngles(AnglesToward(thing));
  game.RunSeconds(0.2f);
}

void Need(Game&, Arguments& arguments) {
  float& need = NeedNamed(arguments.Take("NAME"));
  need = arguments.TakeNumber("VALUE");
}

void Near(Game& game, Arguments&) {
  const Vec3 feet = Player().playerObj.Position();
  for (const Object* thing : ThingsNear(feet, kNearMetres)) {
    game.Print("{:.1f} m {}", glm::distance(thing->Position(), feet), DescribeThing(*thing));
  }
}

void State(Game& game, Arguments&) {
  const PlayerController& player = Player();
  const Vec3 feet = player.playerObj.Position();
  const Vec2 view = player.cameraController.DesiredAngles();
  const foundation::TimeManager& clock = *foundation::TimeManager::Instance;
  game.Print("clock {} awake {:.2f}", clock.timeStr, clock.awakeTime);
  game.Print("{}", DescribeNeeds());
  game.Print("position {:.2f} {:.2f} {:.2f} yaw {:.0f} pitch {:.0f}", feet.x, feet.y, feet.z,
             engine::WrapAngle(view.y), view.x);
  game.Print("freezed {} paused {}", player.freezed, player.IsPaused());
  game.Print("sounds {}", fmt::join(engine::Audio::Instance->RecentSounds(), " "));
}

constexpr Command kCommands[] = {{"turn", Turn},         {"look-at", LookAtThing}, {"walk-to", WalkToThing},
                                 {"teleport", Teleport}, {"near", Near},           {"state", State},
                                 {"need", Need}};

}  // namespace

std::span<const Command> PlayerCommands() { return kCommands; }

}  // namespace playtest
