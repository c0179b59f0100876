#pragma once

#include "player/items/all_game_objets.h"
#include "player/ray/actions.h"

// What the player does with things.
namespace scenes {

player::AllGameObjets::GroupAdditions ItemGroupAdditions();
player::RayActions AllRayActions();
/// Gives the player the ray and the hand, with their screens.
void AddRay(engine::Object& root);

}  // namespace scenes
