/*
 * Chooses the collider pieces for a placed form and appends them to the caller's list, each with
 * the finish's tag. Boxes, spheres and capsules take their size from the matrix's scale and leave
 * the rest to a pose. Hulls and meshes work the matrix into their points instead, so they can
 * follow a skew.
 */
#include "engine/model/collider_fit.h"

#include <algorithm>

#include "engine/model/forms.h"
#include "engine/model/placement.h"

namespace engine {
namespace {

using Fit = Finish::Fit;

float Largest(Vec3 size) { return std::max({size.x, size.y, size.z}); }

// The points take on rotation, scale and skew, and the piece's pose only the offset.
ColliderPiece HullAround(std::vector<Vec3> points, const Mat4& matrix) {
  for (Vec3& point : points) point = glm::mat3(matrix) * point;
  return {HullShape{std::move(points)}, {matrix[3]}};
}

ColliderPiece BoxAround(const Bounds& box, const Mat4& matrix) {
  const Mat4 centered = matrix * Moved(box.Center());
  const Placement placement(centered);
  // A size and a pose cannot express a skew, so the eight corners become a hull.
  if (placement.isSkewed) return HullAround(BoxForm(box.Size(), 0).points, centered);
  return {BoxShape{box.Size() * placement.scale}, placement.pose};
}

ColliderPiece SphereAround(const Bounds& box, const Mat4& matrix) {
  const Placement placement(matrix * Moved(box.Center()));
  return {SphereShape{Largest(box.Size() * placement.scale) / 2}, placement.pose};
}

// The capsule runs along y, so a longer side is turned onto it. A box of 4 × 1 × 2 turns about z
// and counts as 1 × 4 × 2, which gives a radius of 1 and a length of 4.
ColliderPiece CapsuleAround(const Bounds& box, const Mat4& matrix) {
  Placement placement(matrix * Moved(box.Center()));
  Vec3 size = box.Size() * placement.scale;
  if (size.y < Largest(size)) {
    const bool liesAlongX = size.x > size.z;
    placement.pose.rotation *= Euler(liesAlongX ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
    std::swap(size.y, liesAlongX ? size.x : size.z);
  }
  return {CapsuleShape{std::max(size.x, size.z) / 2, size.y}, placement.pose};
}

ColliderPiece MeshOf(const Polyhedron& form, const Mat4& matrix) {
  MeshShape mesh;
  for (const std::uint32_t point : form.triangles)
    mesh.corners.push_back(matrix * Vec4(form.points[point], 1));
  // Mirroring turns triangles inside out. Reversing the whole list keeps the threes together and
  // flips each: a b c, d e f becomes f e d, c b a.
  if (Placement(matrix).isMirrored) std::ranges::reverse(mesh.corners);
  return {std::move(mesh)};
}

ColliderPiece SinglePiece(const Polyhedron& form, const Mat4& matrix, Fit fit) {
  const Vec3 scale = Placement(matrix).scale;
  // A ball stays one only under an even scale; stretched, it falls through to the hull.
  if (fit == Fit::natural && form.ballRadius > 0 && glm::distance(scale, Vec3(scale.x)) < 1e-3f)
    return SphereAround({Vec3(-form.ballRadius), Vec3(form.ballRadius)}, matrix);
  if (fit == Fit::box) return BoxAround(form.GetBounds(), matrix);
  if (fit == Fit::sphere) return SphereAround(form.GetBounds(), matrix);
  if (fit == Fit::capsule) return CapsuleAround(form.GetBounds(), matrix);
  return fit == Fit::mesh ? MeshOf(form, matrix) : HullAround(form.points, matrix);
}

}  // namespace

void FitCollider(const Polyhedron& form, const Mat4& matrix, const Finish& finish,
                 std::vector<ColliderPiece>& pieces) {
  const auto add = [&](ColliderPiece piece) { pieces.emplace_back(std::move(piece)).tag = finish.tag; };
  // A form's own boxes serve only a natural or box fit. Any other fit takes the form as one piece.
  if (form.boxes.empty() || (finish.fit != Fit::natural && finish.fit != Fit::box))
    return add(SinglePiece(form, matrix, finish.fit));
  for (const Bounds& box : form.boxes) add(BoxAround(box, matrix));
}

}  // namespace engine
