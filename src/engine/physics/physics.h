#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Collider;
class ComponentKinds;
class Simulation;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct Hit {
  Ref<Object> object;
  std::string_view tag;  // of the piece that was hit, else of its object
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// A convex piece of a collider as it stands in the world: what lies within the bounds and behind every
/// plane. A plane is its outward normal and, in w, the height of the world's origin over it.
struct Solid {
  Bounds bounds;
  std::vector<Vec4> planes;
};

using ColliderFilter = std::function<bool(const Collider&)>;

/// The physics of one world. Casts pass through triggers and through a shape that they start in, see
/// objects where they are now, and never allocate.
class Physics : public WorldSystem {
 public:
  static Physics& Of(const Object& member) { return World::Of(member).System<Physics>(); }

  Physics();
  ~Physics() override;

  std::optional<Hit> Raycast(const Ray& ray, float reach, LayerMask layers = LayerMask::All());
  std::optional<Hit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());
  std::optional<Hit> SphereCast(const Ray& ray, float radius, float reach,
                                LayerMask layers = LayerMask::All(), const ColliderFilter& filter = {});

  /// The shortest move that takes a shown collider out of the solid on these layers in which it is stuck
  /// deepest. Zero when it is free.
  Vec3 WayOut(const Collider& collider, LayerMask layers);

  /// Holds every collider.
  Bounds Extent();
  /// The pieces near a place, of the solid colliders that pass the filter. A round piece comes as a box.
  std::vector<Solid> SolidsWithin(const Bounds& bounds, const ColliderFilter& filter = {});

 private:
  friend class Simulation;

  void FixedStep(float dt) override;
  void Blend(float stepFraction) override;

  std::unique_ptr<Simulation> simulation;
};

/// Lets data name `<body>`.
void DefinePhysicsKinds(ComponentKinds& kinds);

}  // namespace engine
