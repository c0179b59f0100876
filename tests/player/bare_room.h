#pragma once

#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"
#include "tools/playtest/game.h"

namespace player {

/// How high over the town the bare room is.
inline constexpr float kBareRoomHeight = 200;

/// Stands the player, facing north, on a wide bare floor of that tag, with a wall 3 metres to the north.
inline void StandInBareRoom(playtest::Game& game, const std::string& floorTag = "Floor") {
  engine::Object& root = engine::SceneRoot();
  engine::Object& floor = root.AddChild("floor");
  floor.tag = floorTag;
  floor.SetPosition({0, kBareRoomHeight - 0.5f, 0});
  floor.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{{40, 1, 40}}});
  engine::Object& wall = root.AddChild("wall");
  wall.tag = "Wall";
  wall.SetPosition({0, kBareRoomHeight + 2, 3});
  wall.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{{40, 4, 0.2f}}});
  PlayerController::Instance->playerObj.SetPosition({0, kBareRoomHeight, 0});
  PlayerController::Instance->cameraController.SetAngles({0, 0});
  game.RunSeconds(0.5f);
}

}  // namespace player
