#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/scene/component_kinds.h"

namespace engine {

void DefinePhysicsKinds(ComponentKinds& kinds) { kinds.Define<Body>("body"); }

}  // namespace engine
