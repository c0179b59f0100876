/*
 * Registers six component types under the names that data uses; all but ParticleEffect, which is
 * "particles", go by their own name in lower case.
 */
#include "engine/render/render_kinds.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/component_kinds.h"

namespace engine {

void DefineRenderKinds(ComponentKinds& kinds) {
  kinds.Define<Camera>("camera");
  kinds.Define<Light>("light");
  kinds.Define<Sun>("sun");
  kinds.Define<Room>("room");
  kinds.Define<ParticleEffect>("particles");
  kinds.Define<Trail>("trail");
}

}  // namespace engine
