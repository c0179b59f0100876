#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct PlacedMesh {
  std::shared_ptr<const Mesh> mesh;
  Mat4 matrix{1};
};

/// The front (+Z), from above and a little aside.
inline constexpr Vec3 kStudioViewpoint{-0.55f, 0.5f, 1};

/// The meshes under soft lights on a clear ground, framed to fit, seen from that side.
/// It is drawn at its first use, which needs a `Renderer`.
Picture StudioPicture(std::vector<PlacedMesh> meshes, glm::ivec2 size, Vec3 viewpoint = kStudioViewpoint);

/// The meshes from straight above, without perspective and with +Z up: so many metres along X and Z, about a
/// middle. It too is drawn at its first use, and is lit the same at every hour.
Picture PlanPicture(std::vector<PlacedMesh> meshes, Vec3 center, Vec2 metres, float pixelsPerMetre);

}  // namespace engine
