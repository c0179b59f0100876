#pragma once

#include "engine/render/passes/contact_shades.h"
#include "engine/render/passes/draft.h"
#include "engine/render/passes/effects.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/sight.h"
#include "engine/render/passes/silhouettes.h"
#include "engine/render/passes/sky.h"
#include "engine/render/passes/sparks.h"
#include "engine/render/passes/surfaces.h"

namespace engine {

/// The renderer's tools, and the lists that it fills anew for each camera without allocating.
struct Passes {
  Lighting lighting;
  Sight sight;

  Surfaces surfaces;
  Sky sky;
  Sparks sparks;
  ContactShades contactShades;
  Silhouettes silhouettes;
  Draft draft;
  Effects effects;
  Texture floorPicture{glm::ivec2(1)};
};

}  // namespace engine
