#pragma once

#include <optional>
#include <span>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

/// Looks along its object's forward into its object's world. Of the cameras with no target, the one shown
/// last draws the screen. In data: `<camera fov="60" enabled="false"/>`.
class Camera : public Component {
 public:
  explicit Camera(Object& object) : Component(object) {}
  Camera(Object& object, const DataNode& node);

  /// The one that draws the screen, or none.
  static Camera* OnScreen();
  /// Those of every world, in the order in which they were shown.
  static std::span<Camera* const> AllShown();
  /// Whether a shown camera stands within the range of the place, or none is shown to say otherwise.
  static bool AnyWithin(Vec3 place, float range);

  /// Points are in pixels from the top left.
  Ray RayThrough(Vec2 point) const;
  /// None for a point behind it.
  std::optional<Vec2> Project(Vec3 worldPoint) const;
  /// For a camera that does not draw every frame: its target gets one new picture.
  void RequestPicture() { pictureRequested = true; }

  /// Of its target, or else of the screen.
  glm::ivec2 PictureSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  float fieldOfView = 60;  // vertical
  float nearPlane = 0.05f;
  float farPlane = 250;
  /// Above 0 it looks without perspective, and sees this many metres from top to bottom.
  float orthographicHeight = 0;
  LayerMask layers = LayerMask::All();
  /// These are drawn over everything else, so that what is held never sinks into a wall.
  LayerMask overlayLayers;
  Picture target;
  bool drawsEveryFrame = true;
  bool postProcessing = true;

 private:
  friend class Renderer;

  void OnShow() override;
  void OnHide() override;

  bool pictureRequested = false;
};

}  // namespace engine
