/*
 * Hands steps to a world's systems by index, since a system may ask for a new one meanwhile.
 */
#include "engine/scene/world.h"

#include "engine/scene/stage.h"

namespace engine {

void World::OnCreate() { Stage::Instance->AddWorld(*this); }

void World::StepSystems(float dt) {
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(dt);
}

void World::BlendSystems(float stepFraction) {
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->Blend(stepFraction);
}

}  // namespace engine
