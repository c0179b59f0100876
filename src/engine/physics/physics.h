#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/world.h"

namespace engine {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct Hit {
  Ref<Object> object;
  std::string_view tag;  // of the piece that was hit, else of its object
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The physics of one world. Casts pass through triggers and through a shape that they start in, see
/// objects where they are now, and never allocate.
class Physics : public WorldSystem {
 public:
  static Physics& Of(const Object& member) { return World::Of(member).System<Physics>(); }

  std::optional<Hit> Raycast(const Ray& ray, float reach, LayerMask layers = LayerMask::All());
  std::optional<Hit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());
  std::optional<Hit> SphereCast(const Ray& ray, float radius, float reach,
                                LayerMask layers = LayerMask::All());
};

class ComponentKinds;
/// Lets data name `<body>`.
void DefinePhysicsKinds(ComponentKinds& kinds);

}  // namespace engine
