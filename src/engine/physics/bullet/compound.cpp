/*
 * Turns a list of collider shapes, at an object's scale, into convex pieces with the scale and
 * each shape's pose worked into their points. Boxes, hulls and triangles get outer facets and a
 * smaller core with a margin around it; spheres and capsules are a segment with a radius. Once the
 * pieces are all there, Survey puts them in a tree and finds their common centre and extent.
 * CompoundCache shares a finished compound between users of the same list at the same rounded
 * scale, for as long as one of them holds it.
 */
#include "engine/physics/bullet/compound.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>

namespace engine {
namespace {

// How far a core is drawn in from the faces, at most; thin pieces get less.
constexpr float kCoreMargin = 0.004f;
// Nothing is thinner than this, so that every piece has an inside.
constexpr float kThinnest = 0.001f;
constexpr float kScaleStep = 1e-4f;

// Rounding lets tiny drift in a scale pass as no change: 1.00003 and 1 both give 10000, while
// 1.0002 gives 10002.
glm::ivec3 InSteps(Vec3 scale) { return glm::round(scale / kScaleStep); }

btVector3 Place(const Mat4& placement, Vec3 point) { return ToBullet(Vec3(placement * Vec4(point, 1))); }

// The length of each column is how far that local axis is stretched, whatever the rotation; a
// mirrored axis loses its sign.
Vec3 StretchOf(const Mat4& placement) {
  return {glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])};
}

float Least(Vec3 vector) { return std::min({vector.x, vector.y, vector.z}); }
float Greatest(Vec3 vector) { return std::max({vector.x, vector.y, vector.z}); }

/// Adds a face that looks away from a point inside, whichever way round its corners are given.
void AddFace(btConvexPolyhedron& facets, std::vector<int> corners, const btVector3& inside) {
  const btVector3& first = facets.m_vertices[corners[0]];
  btVector3 normal = (facets.m_vertices[corners[1]] - first).cross(facets.m_vertices[corners[2]] - first);
  // The normal must point away from the inside; the corners are reversed with it, so that their
  // order still agrees with it.
  if (normal.dot(first - inside) < 0) {
    normal = -normal;
    std::ranges::reverse(corners);
  }
  // Corners in one line give no normal, and normalizing zero would give NaN.
  normal = normal.isZero() ? btVector3(0, 1, 0) : normal.normalized();
  btFace& face = facets.m_faces.expand();
  for (const int corner : corners) face.m_indices.push_back(corner);
  // The plane is the normal and then minus its distance from the origin: a lid at y = 2 gives 0,
  // 1, 0, -2.
  std::ranges::copy(std::array{normal.x(), normal.y(), normal.z(), -normal.dot(first)}, face.m_plane);
}

/// The corners are those of the base, and then those of the lid in the same order.
btConvexPolyhedron Prism(std::span<const btVector3> corners) {
  btConvexPolyhedron facets;
  btVector3 middle(0, 0, 0);
  for (const btVector3& corner : corners) {
    facets.m_vertices.push_back(corner);
    middle += corner / static_cast<float>(corners.size());
  }
  const int sides = static_cast<int>(corners.size()) / 2;
  std::vector<int> base, lid;
  for (int side = 0; side < sides; ++side) {
    base.push_back(side);
    lid.push_back(sides + side);
  }
  AddFace(facets, lid, middle);
  AddFace(facets, base, middle);
  for (int side = 0; side < sides; ++side) {
    // The last side wraps round to the first corner: in a box, side 3 joins corners 3, 0, 4 and 7.
    const int next = (side + 1) % sides;
    AddFace(facets, {side, next, lid[next], lid[side]}, middle);
  }
  return facets;
}

std::vector<btVector3> BoxCorners(Vec3 half, const Mat4& placement) {
  std::vector<btVector3> corners;
  for (const float y : {-1.0f, 1.0f}) {
    // The corners go round the square, not row by row, because Prism joins each to the next; the
    // lower four come first, as its base.
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      corners.push_back(Place(placement, half * Vec3(side.x, y, side.y)));
    }
  }
  return corners;
}

}  // namespace

Compound::Compound(ColliderPieces source, Vec3 scale) : source(std::move(source)), scale(scale) {
  // An axis scaled to nearly 0 gets one step instead, since the shapes below divide by the
  // stretch. The member keeps the scale as given, for Fits to compare.
  const Vec3 safeScale = glm::mix(scale, Vec3(kScaleStep), glm::lessThan(glm::abs(scale), Vec3(kScaleStep)));
  const Mat4 scaling = ComposeMatrix({}, {}, safeScale);
  for (const ColliderPiece& piece : *this->source) {
    const Mat4 placement = scaling * ComposeMatrix(piece.pose.position, piece.pose.rotation);
    const std::size_t first = pieces.size();
    std::visit([&](const auto& shape) { Add(shape, placement); }, piece.shape);
    // One shape may add many pieces, as a mesh does, or none, so the tag goes to all that were
    // added since.
    for (std::size_t i = first; i < pieces.size(); ++i) pieces[i].tag = piece.tag;
  }
  if (!pieces.empty()) Survey();
}

bool Compound::Fits(Vec3 objectScale) const { return InSteps(objectScale) == InSteps(scale); }

void Compound::Add(const BoxShape& box, const Mat4& placement) {
  const Vec3 stretch = StretchOf(placement);
  // The least thickness holds after scaling, so it is divided by the stretch here: at a stretch of
  // 2, a flat side becomes 0.0005 locally and 0.001 once placed.
  const Vec3 half = glm::max(glm::abs(box.size), kThinnest / stretch) * 0.5f;
  // At most half of the smallest half-size, so that the core cannot turn inside out: a plate 0.004
  // thick gets a margin of 0.001.
  const float margin = std::min(kCoreMargin, Least(half * stretch) / 2);
  pieces.emplace_back(Prism(BoxCorners(half, placement)), BoxCorners(half - margin / stretch, placement),
                      margin);
}

void Compound::Add(const SphereShape& sphere, const Mat4& placement) {
  const btVector3 center = Place(placement, {});
  // A sphere stays round under uneven scale and takes the greatest stretch: radius 0.5 at (1, 2,
  // 1) becomes 1.
  pieces.emplace_back(center, center, sphere.radius * Greatest(StretchOf(placement)));
}

void Compound::Add(const CapsuleShape& capsule, const Mat4& placement) {
  const Vec3 stretch = StretchOf(placement);
  const float radius = capsule.radius * std::max(stretch.x, stretch.z);
  // The height includes the round ends, and the radius is already scaled, so it is brought back to
  // local length. Height 2 and radius 0.5 at a Y scale of 2 put the end at 0.75, which is placed
  // at 1.5; with the radius that makes 2, half of the scaled height. One too short for its radius
  // becomes a ball.
  const Vec3 end = kUp * std::max(capsule.height / 2 - radius / stretch.y, 0.0f);
  pieces.emplace_back(Place(placement, -end), Place(placement, end), radius);
}

void Compound::Add(const HullShape& hull, const Mat4& placement) {
  Bounds bounds;
  for (const Vec3& point : hull.points) bounds.Include(point);
  if (bounds.IsEmpty()) return;
  const Vec3 half = bounds.Size() * StretchOf(placement) * 0.5f;
  // Too few points or too flat a cloud encloses no volume to build facets from, so its bounding
  // box stands in.
  if (hull.points.size() < 4 || Least(half) < kThinnest) {
    return Add(BoxShape{bounds.Size()}, placement * ComposeMatrix(bounds.Center(), {}));
  }

  const float margin = std::min(kCoreMargin, Least(half) / 2);
  btConvexHullShape wrap;
  for (const Vec3& point : hull.points) wrap.addPoint(Place(placement, point), false);
  wrap.initializePolyhedralFeatures();
  const btConvexPolyhedron& facets = *wrap.getConvexPolyhedron();
  // Read from the right: back to local space, shrunk about the middle of the bounds, and placed
  // again. With a half-size of 0.5 and a margin of 0.004 the factor is 0.992, so an outermost
  // point moves in by just the margin.
  const Mat4 shrinking = placement * ComposeMatrix(bounds.Center(), {}, 1.0f - margin / half) *
                         ComposeMatrix(-bounds.Center(), {}) * glm::inverse(placement);
  std::vector<btVector3> core;
  for (int i = 0; i < facets.m_vertices.size(); ++i) {
    core.push_back(Place(shrinking, FromBullet(facets.m_vertices[i])));
  }
  pieces.emplace_back(facets, std::move(core), margin);
}

// Each triangle becomes a thin plate, so that everything else has only convex pieces to deal with.
void Compound::Add(const MeshShape& mesh, const Mat4& placement) {
  for (std::size_t i = 0; i + 2 < mesh.corners.size(); i += 3) {
    const btVector3 a = Place(placement, mesh.corners[i]);
    const btVector3 b = Place(placement, mesh.corners[i + 1]);
    const btVector3 c = Place(placement, mesh.corners[i + 2]);
    const btVector3 normal = (b - a).cross(c - a);
    // A triangle without area has no normal to thicken it along.
    if (normal.fuzzyZero()) continue;
    const btVector3 lift = normal.normalized() * kThinnest;
    const std::vector<btVector3> corners{a - lift, b - lift, c - lift, a + lift, b + lift, c + lift};
    pieces.emplace_back(Prism(corners), std::vector{a, b, c}, kThinnest);
  }
}

void Compound::Survey() {
  float bulk = 0;
  for (Convex& piece : pieces) {
    // The tree keeps pointers into the list of pieces, so nothing may be added to it after this.
    tree.insert(piece.Extent(), &piece);
    // Grown a little so that even a piece without size has some bulk, and the division below is
    // not by 0.
    const btVector3 size = Grown(piece.Extent(), kThinnest).Lengths();
    const float pieceBulk = size.x() * size.y() * size.z();
    // Weighs each piece by its bounding box: a bulk of 1 at x = 0 and of 3 at x = 4 balance at x =
    // 3.
    centerOfMass += piece.Extent().Center() * pieceBulk;
    bulk += pieceBulk;
  }
  centerOfMass /= bulk;
  Balance(tree);
  extent = tree.m_root->volume;
}

std::shared_ptr<const Compound> CompoundCache::Get(const ColliderPieces& pieces, Vec3 scale) {
  // Sweeps only once the entries have more than doubled since the last sweep, so its cost is
  // spread over many calls: after 10 were left, it runs at 21.
  if (compounds.size() > 2 * sizeAfterSweep) {
    std::erase_if(compounds, [](const auto& entry) { return entry.second.expired(); });
    sizeAfterSweep = compounds.size();
  }
  const glm::ivec3 steps = InSteps(scale);
  // The address of the list is a sound key because a living compound holds its source; if the
  // address is used again later, the old entry has expired and is replaced.
  std::weak_ptr<const Compound>& known = compounds[{pieces.get(), steps.x, steps.y, steps.z}];
  std::shared_ptr<const Compound> compound = known.lock();
  // The entry is weak, so the caller must keep the result, or the next call builds it anew.
  if (!compound) known = compound = std::make_shared<const Compound>(pieces, scale);
  return compound;
}

}  // namespace engine
