/*
 * Holds the script commands that move the player, place items before him and report on his state.
 * A handler takes its words in the order the script gives them, and throws a Failure when the
 * player, thing, item or floor it needs is missing. Those that change the scene then run some
 * frames, so that the next command finds the change in effect.
 */
#include <fmt/ranges.h>

#include "computer/coins/mining.h"
#include "engine/audio/audio.h"
#include "foundation/day/time_manager.h"
#include "player/bag/inventory.h"
#include "player/hand/elbow_room.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "player/walking/camera_controller.h"
#include "tools/playtest/aim.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/needs.h"
#include "tools/playtest/things.h"
#include "tools/playtest/walker.h"
#include "vehicles/car_manager.h"
#include "vehicles/enter_car_camera.h"
#include "vehicles/rear_wheel_drive.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using player::PlayerController;

constexpr float kNearMetres = 10;

// Turns a missing player into a Failure, so that the handlers can use the reference without a
// check of their own.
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
  // YAW comes first in the script but second in the angles, so it is taken in a statement of its
  // own. "turn 90 -10" adds -10 to the pitch, x, and 90 to the yaw, y.
  const float yaw = arguments.TakeNumber("YAW");
  TurnTo(game, Player().cameraController.DesiredAngles() + Vec2(arguments.TakeNumber("PITCH"), yaw));
}

void LookAtThing(Game& game, Arguments& arguments) { LookAt(game, TakeThing(arguments)); }

void WalkToThing(Game& game, Arguments& arguments) { WalkTo(game, TakeThing(arguments)); }

void Teleport(Game& game, Arguments& arguments) {
  PlayerController& player = Player();
  const Object& thing = TakeThing(arguments);
  engine::NavMesh ground = PlayersGround(thing);
  // The spots are sought around a point 3 m along the thing's forward axis, which is its front.
  const std::vector<Vec3> spots = SpotsBefore(thing, ground, thing.Position() + thing.Forward() * 3.0f);
  if (spots.empty()) throw Failure("there is nowhere to stand before {}", thing.Path());
  player.playerObj.SetPosition(spots.front());
  game.RunSeconds(0.2f);
  // Worked out only after the move has had 0.2 s to play, so the view is aimed from the new place
  // and not the old.
  player.cameraController.SetAngles(AnglesToward(thing));
  game.RunSeconds(0.2f);
}

void Need(Game&, Arguments& arguments) {
  float& need = NeedNamed(arguments.Take("NAME"));
  need = arguments.TakeNumber("VALUE");
}

const player::Item& TakeItem(Arguments& arguments) {
  const std::string& word = arguments.Take("THING");
  for (const player::Item& item : player::AllGameObjets::Instance->allItems) {
    // The first match in the catalogue's order wins, so "group:" with a group's name gives the
    // first item of that group.
    if (word == "item:" + item.itemName || word == "group:" + item.itemGroup) return item;
  }
  throw Failure("the catalogue has no {}", word);
}

void Spawn(Game& game, Arguments& arguments) {
  const Vec3 feet = Player().playerObj.Position();
  const float yaw = Player().cameraController.DesiredAngles().y;
  const player::Item& item = TakeItem(arguments);
  const int count = static_cast<int>(arguments.TakeNumberOr("COUNT", 1));
  const bool running = !arguments.IsEmpty() && arguments.Take("running") == "running";
  // The items stand in a block about as wide as it is deep: 5 of them make 3 a row, in rows of 3
  // and 2. A count of 0 gives 0 a row, but then the loop that divides by it never runs.
  const int perRow = static_cast<int>(std::ceil(std::sqrt(count)));
  const Vec3 cell = player::BoundsOf(item).Size() + 0.1f;
  for (int i = 0; i < count; ++i) {
    // In the player's own axes: x centres a row on his line of view, y starts 1 m above his feet,
    // and z leaves 1 m free before the first row. With 3 a row, item 4 is in column 1 of row 1: x
    // is 0, and z is 1 + 1.5 cells.
    const Vec3 offset{(i % perRow - (perRow - 1) / 2.0f) * cell.x, 1, 1 + (i / perRow + 0.5f) * cell.z};
    const engine::Ray down{feet + engine::Euler({0, yaw, 0}) * offset, -engine::kUp};
    // Starting 1 m above the feet and reaching 5 m down, the ray finds a floor from 1 m above them
    // to 4 m below.
    const auto floor = engine::Physics::Of(Player().playerObj).Raycast(down, 5, player::WorldLayers());
    if (!floor) throw Failure("there is no floor for {}", item.itemName);
    player::Parts& part =
        player::AllGameObjets::Instance->Spawn(item, {floor->point, engine::Euler({0, yaw + 180, 0})});
    player::MakeElbowRoom(part.object);
    part.builded = true;
    part.SaveItem();
    part.BuildCompleted(false);
    // An item without a miner gives null here, so "running" changes nothing for it.
    if (auto* miner = part.object.Get<computer::BTCMiner>(); miner && running) {
      miner->minerCode = computer::MinerManager::Instance->minerCode;
      miner->MinerInteract();
    }
  }
  game.RunFrames(2);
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
  const vehicles::RearWheelDrive& car = *vehicles::CarManager::Instance->rearWheelDrive;
  if (car.enterCarCamera->tryEnterCar) {
    const Vec3 at = car.object.Position();
    // The heading comes from x over z, not the usual y over x: a car facing +z reads 0, one facing
    // +x reads 90.
    const Vec3 ahead = car.object.Forward();
    game.Print("car {} at {:.2f} {:.2f} {:.2f} heading {:.0f} speed {:.0f} fuel {:.1f}", car.object.name,
               at.x, at.y, at.z, glm::degrees(std::atan2(ahead.x, ahead.z)), car.speed, car.fuel);
  }
  std::vector<std::string> bag;
  for (const player::Slot* slot : player::Inventory::Instance->inventorySlots) {
    // Empty slots are passed over, so the line tells what is carried but not in which slot.
    if (slot->myItem) bag.push_back(slot->myItem->itemName);
  }
  game.Print("bag {}", fmt::join(bag, " "));
  const auto& held = player.playerRay->hand.handedItem;
  game.Print("hand {}{}", held ? held->item.itemName : "empty",
             player.playerRay->building.buildableItem ? " placing" : "");
  game.Print("sounds {}", fmt::join(engine::Audio::Instance->RecentSounds(), " "));
}

constexpr Command kCommands[] = {
    {"turn", Turn}, {"look-at", LookAtThing}, {"walk-to", WalkToThing}, {"teleport", Teleport},
    {"near", Near}, {"state", State},         {"spawn", Spawn},         {"need", Need}};

}  // namespace

std::span<const Command> PlayerCommands() { return kCommands; }

}  // namespace playtest
