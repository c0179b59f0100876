/*
 * Keeps the list of shown cameras and turns between world points and pixels of a camera's picture.
 * OnShow and OnHide keep one list for all worlds, in the order of showing, which OnScreen and
 * AnyWithin walk. RayThrough and Project use the same projection in opposite directions, with
 * pixels counted from the top left.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The cameras of all worlds share one screen, so their list is kept in the world that outlives the others.
struct ShownCameras : WorldSystem {
  static std::vector<Camera*>& List() {
    return World::Of(Stage::Instance->Lasting()).System<ShownCameras>().cameras;
  }

  std::vector<Camera*> cameras;
};

}  // namespace

Camera::Camera(Object& object, const DataNode& node) : Component(object) {
  fieldOfView = node.Get("fov", fieldOfView);
  nearPlane = node.Get("near", nearPlane);
  farPlane = node.Get("far", farPlane);
  orthographicHeight = node.Get("orthographic-height", orthographicHeight);
  layers = LayerMask::Read(node, "layers", layers);
  overlayLayers = LayerMask::Read(node, "overlay", overlayLayers);
  if (fieldOfView <= 0 || fieldOfView >= 180) node.Fail("fov", "must lie between 0 and 180");
  if (nearPlane <= 0 || farPlane <= nearPlane) node.Fail("near must be above 0, and far beyond it");
  SetEnabled(node.Get("enabled", true));
}

Camera* Camera::OnScreen() {
  Camera* last = nullptr;
  for (Camera* camera : AllShown()) {
    if (!camera->target) last = camera;
  }
  return last;
}

// The span looks into the list itself, so it must not be held while a camera is shown or hidden.
std::span<Camera* const> Camera::AllShown() { return ShownCameras::List(); }

bool Camera::AnyWithin(Vec3 place, float range) {
  const std::span<Camera* const> cameras = AllShown();
  // Without cameras every place counts as near.
  return cameras.empty() || std::ranges::any_of(cameras, [&](const Camera* camera) {
           return glm::distance(camera->object.Position(), place) <= range;
         });
}

void Camera::OnShow() { ShownCameras::List().push_back(this); }

void Camera::OnHide() { std::erase(ShownCameras::List(), this); }

glm::ivec2 Camera::PictureSize() const { return target ? target->Size() : Display::Instance->size; }

Mat4 Camera::ViewMatrix() const {
  const Quat back = glm::conjugate(object.Rotation());
  return ComposeMatrix(back * -object.Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 size = PictureSize();
  if (orthographicHeight <= 0) {
    return glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearPlane, farPlane);
  }
  // A height of 10 on a picture of 200 by 100 gives half sizes of 10 and 5.
  const Vec2 half = size * (0.5f * orthographicHeight / size.y);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::RayThrough(Vec2 point) const {
  const Mat4 projection = ProjectionMatrix();
  // On a picture of 200 by 100 the pixel (150, 25) becomes (0.5, 0.5), right of the middle and
  // above it, since pixels count downwards.
  const Vec2 clip = (point / Vec2(PictureSize()) - 0.5f) * Vec2(2, -2);
  // Dividing by the projection's scale gives the offset one unit ahead, or for an orthographic
  // camera the offset at any distance.
  const Vec3 aside(clip.x / projection[0][0], clip.y / projection[1][1], 0);
  if (orthographicHeight > 0) return {object.Position() + object.Rotation() * aside, object.Forward()};
  return {object.Position(), object.Rotation() * glm::normalize(aside + kForward)};
}

std::optional<Vec2> Camera::Project(Vec3 worldPoint) const {
  const Vec4 seen = ViewMatrix() * Vec4(worldPoint, 1);
  // Points behind the camera or level with it have no pixel, and dropping them keeps the division
  // by w from meeting 0.
  if (seen.z <= 0) return std::nullopt;
  const Vec4 clip = ProjectionMatrix() * seen;
  return (Vec2(clip) / clip.w * Vec2(0.5f, -0.5f) + 0.5f) * Vec2(PictureSize());
}

}  // namespace engine
