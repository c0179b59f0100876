#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace playtest {

/// The active object nearest to the view that a THING such as `tag:atm` or `name:Kitchen` stands for, or
/// none.
engine::Object* FindThing(std::string_view thing);

}  // namespace playtest
