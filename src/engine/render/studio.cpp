/*
 * Takes pictures of meshes outside any world, either from a chosen side or straight down as a
 * plan. Both kinds hand a texture a function that owns the meshes and draws them. That function
 * sets up a view and studio lighting, draws into a draft, and copies the finished draft into the
 * texture. DrawMeshes is shared by both and uses the renderer's surfaces, so a Renderer must exist
 * by the time a picture is drawn.
 */
#include "engine/render/studio.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/state.h"
#include "engine/render/passes/passes.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kFilled = 0.92f;   // of the picture, along the side that fits worst
constexpr float kDistance = 4.5f;  // in radii of the subject
constexpr int kOversampling = 2;
constexpr float kPlanHeight = 100;

/// The box around every vertex, as seen through a matrix.
Bounds Outline(const std::vector<PlacedMesh>& meshes, const Mat4& through) {
  Bounds bounds;
  for (const auto& [mesh, matrix] : meshes) {
    const Mat4 whole = through * matrix;
    for (const Vertex& vertex : mesh->vertices) {
      // Dividing by w puts points seen through a perspective lens where they land in the picture;
      // for a plain placement w is 1 and nothing changes.
      const Vec4 seen = whole * Vec4(vertex.position, 1);
      bounds.Include(Vec3(seen) / seen.w);
    }
  }
  return bounds;
}

// Looks at the subject from the side that viewpoint points to; its length does not matter. The
// lens is then zoomed and shifted so that the vertices as seen, not their box in the world, fill
// the picture.
View Frame(const std::vector<PlacedMesh>& meshes, const Bounds& subject, Vec3 viewpoint,
           const gl::Target& target) {
  const float radius = glm::length(subject.Size()) * 0.5f;
  const Vec3 eye = subject.Center() + Normalized(viewpoint) * radius * kDistance;
  const Quat rotation = LookRotation(-viewpoint);
  const Mat4 toEye = glm::inverse(ComposeMatrix(eye, rotation));
  const float aspect = static_cast<float>(target.size.x) / static_cast<float>(target.size.y);
  // The eye is 4.5 radii from the centre, so the subject lies between 3.5 and 5.5 radii away, well
  // within the planes at 1 and 9.
  const Mat4 lens = glm::perspective(0.5f, aspect, radius, radius * kDistance * 2);

  const Bounds seen = Outline(meshes, lens * toEye);
  // Clip space is 2 across. A subject seen 0.5 wide and 0.4 high gets a zoom of 1.84 / 0.5 = 3.68,
  // so its width fills 92% of the picture and its height less.
  const float zoom = 2 * kFilled / glm::max(seen.Size().x, seen.Size().y);
  // The shift is applied before the zoom, so the centre lands on 0. It is scaled by w along with
  // the point, and so stays right after the perspective division.
  const Mat4 fit = glm::translate(glm::scale(Mat4(1), {zoom, zoom, 1}), Vec3(-Vec2(seen.Center()), 0));
  return View({eye, rotation}, fit * lens, target);
}

void DrawMeshes(const std::vector<PlacedMesh>& meshes, const View& view, const Lighting& lighting) {
  view.Begin(kClear);
  SurfaceLists lists;
  // Bound by reference because the items keep the address of each matrix; a copy would be gone
  // before the lists are drawn.
  for (const auto& [mesh, matrix] : meshes) {
    const float distance = glm::distance(mesh->bounds.Transformed(matrix).Center(), view.pose.position);
    lists.Add({.mesh = mesh.get(), .matrix = &matrix, .distance = distance, .reach = lighting.Everything()});
  }
  Surfaces& surfaces = Renderer::Instance->GetPasses().surfaces;
  surfaces.DrawSolid(lists, view, lighting);
  surfaces.DrawTranslucent(lists, view, lighting);
  gl::ResetState();
}

void Shoot(const std::vector<PlacedMesh>& meshes, Vec3 viewpoint, Texture& picture) {
  const Bounds subject = Outline(meshes, Mat4(1));
  // Without any extent the radius would be 0 and the framing would divide by zero, so the picture
  // is left undrawn.
  if (subject.IsEmpty() || subject.Size() == Vec3(0)) return;

  Draft draft;
  // A picture of 256 by 256 is drawn at 512 by 512, four draft pixels for each final one, on top
  // of the draft's own antialiasing.
  const View view = Frame(meshes, subject, viewpoint, draft.Begin(picture.Size() * kOversampling, true));
  DrawMeshes(meshes, view, Lighting::Studio(subject, view.pose.rotation));
  const gl::Target finished = draft.Finish();
  finished.CopyTo(picture.BeginDrawing());
}

void ShootPlan(const std::vector<PlacedMesh>& meshes, Vec3 center, Vec2 metres, Texture& picture) {
  const Vec2 half = metres * 0.5f;
  const Pose overhead{center + kUp * kPlanHeight, Euler({90, 0, 0})};
  // The eye is 100 above the centre and sees 200 deep, so whatever lies more than 100 above or
  // below the centre is cut off.
  const Mat4 lens = glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, kPlanHeight * 2);

  Draft draft;
  const View view(overhead, lens, draft.Begin(picture.Size(), true));
  DrawMeshes(meshes, view, Lighting::Studio({center - kPlanHeight, center + kPlanHeight}, overhead.rotation));
  const gl::Target finished = draft.Finish();
  finished.CopyTo(picture.BeginDrawing());
}

}  // namespace

// The meshes are moved into the function, which keeps them alive for as long as the texture holds
// it.
Picture StudioPicture(std::vector<PlacedMesh> meshes, glm::ivec2 size, Vec3 viewpoint) {
  auto picture = std::make_shared<Texture>(
      size, [meshes = std::move(meshes), viewpoint](Texture& texture) { Shoot(meshes, viewpoint, texture); });
  picture->mipmapped = true;
  return picture;
}

Picture PlanPicture(std::vector<PlacedMesh> meshes, Vec3 center, Vec2 metres, float pixelsPerMetre) {
  // Fractions of a pixel are cut off: 2.55 metres at 10 pixels per metre gives 25 pixels.
  auto picture = std::make_shared<Texture>(glm::ivec2(metres * pixelsPerMetre),
                                           [meshes = std::move(meshes), center, metres](Texture& texture) {
                                             ShootPlan(meshes, center, metres, texture);
                                           });
  picture->mipmapped = true;
  return picture;
}

}  // namespace engine
