#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery.h"
#include "engine/render/texture.h"
#include "engine/scene/animated.h"

namespace engine {

/// A look that takes the place of a mesh's own colours and patterns.
struct Material {
  /// A picture at full glow is shown exactly as it is: no light, fog or grade touches it, and it is opaque.
  bool IsScreen() const { return picture && glow >= 1 && color.a >= 1; }
  /// Whether what lies behind shows through: by its colour, or by the clear parts of its picture.
  bool IsTranslucent() const { return color.a < 1 || (picture && !IsScreen()); }

  Color color;
  float glow = 0;
  Picture picture;
};

/// Draws a mesh where its object is. Renderers that share a mesh are drawn in one call.
class MeshRenderer : public Component, public Animated {
 public:
  MeshRenderer(Object& object, std::shared_ptr<const Mesh> mesh);

  const Mesh& GetMesh() const { return *mesh; }
  const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
  Bounds WorldBounds() const { return mesh->bounds.Transformed(object.Matrix()); }
  /// Clips can key "glow".
  Setter AnimatedProperty(std::string_view name) override;

  std::optional<Material> material;
  /// Scales the glow of the mesh's vertices: a lamp's shade goes dark with its light.
  float glow = 1;
  /// It is not drawn from farther away than this; 0 lets its size on the screen decide.
  float range = 0;
  bool castsShadow = true;
  /// Lays a soft dark patch on what it stands on.
  bool contactShade = false;
  /// Grass and the like, which the player can switch off.
  bool isDetail = false;

 private:
  friend class Scenery;

  void OnShow() override;
  void OnHide() override;
  void OnMoved() override;
  void OnRearranged() override;

  std::shared_ptr<const Mesh> mesh;
  Scenery* scenery = nullptr;
  std::size_t slot = 0;  // among the scenery's drawables
};

/// How near to the place a camera must come to draw any of the renderers below the object, as far as their
/// ranges and their reach from the place go; none where one of them is drawn from any distance, and 0 where
/// nothing is drawn.
std::optional<float> DrawnRange(const Object& object, Vec3 place);

/// Swaps the look of all that is drawn in an object's tree; none gives each its own back.
void SetMaterial(Object& object, const std::optional<Material>& material);

/// While enabled, draws a line around all that is drawn in its object's tree. It starts disabled.
class Outline : public SceneryMember<Outline, &Scenery::outlines> {
 public:
  explicit Outline(Object& object);

  Color color;
};

}  // namespace engine
