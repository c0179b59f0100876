#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace playtest {

/// The active object nearest to the view that a THING such as `tag:atm` or `name:Kitchen` stands for, or
/// none.
engine::Object* FindThing(std::string_view thing);

/// The things that are more than a name, the nearest first.
std::vector<engine::Object*> ThingsNear(engine::Vec3 point, float metres);
/// Every THING that it answers to: "name:FrontDoor tag:door".
std::string DescribeThing(const engine::Object& object);

}  // namespace playtest
