#pragma once

#include <memory>
#include <optional>

#include "engine/scene/world.h"

namespace engine {

class ComponentKinds;
class Space2D;

struct Hit2D {
  Ref<Object> object;
  Vec2 point;
  Vec2 normal;
  /// How far along the cast it lies, from 0 at its start to 1 at its end.
  float fraction = 0;
};

/// The flat physics of one world, for the games that play on a plane: its x and y, and turns about its z.
/// There is no gravity unless it is set. Casts and queries pass through triggers and see objects where they
/// are now.
class Physics2D : public WorldSystem {
 public:
  static Physics2D& Of(const Object& member) { return World::Of(member).System<Physics2D>(); }

  Physics2D();
  ~Physics2D() override;

  Vec2 Gravity() const;
  void SetGravity(Vec2 value);

  /// The nearest solid collider on those layers that the line from one point to the other meets. One that
  /// it starts in is not met.
  std::optional<Hit2D> Raycast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
  /// The object of a solid collider on those layers that holds the point, or none.
  Object* SolidAt(Vec2 point, LayerMask layers = LayerMask::All());

 private:
  friend class Space2D;

  void FixedStep(float dt) override;
  void Blend(float stepFraction) override;

  std::unique_ptr<Space2D> space;
};

/// Lets data name `<body2d>` and `<collider2d>`.
void DefinePhysics2DKinds(ComponentKinds& kinds);

}  // namespace engine
