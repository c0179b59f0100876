/*
 * Turns placed forms into render meshes. Each added shape becomes a patch with its own vertices,
 * normals and pattern coordinates, already in the object's space, and taking the meshes joins the
 * patches and resets the mesher for the next object. While the triangle total is small, each shape
 * is also kept at the simpler levels, which end up attached to the one joined mesh. Once the total
 * passes the chunk limit those levels are dropped, and the patches are split by place instead.
 */
#include "engine/model/mesher.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

namespace engine {
namespace {

using Patches = std::ranges::subrange<std::deque<Mesh>::iterator>;

// A mesh is split while it has both more triangles and more metres than this.
constexpr std::size_t kChunkTriangles = 2500;
constexpr float kChunkReach = 12;
// A shape as long as a road would keep any chunk in sight, so such shapes stay among themselves.
constexpr float kSprawl = 40;

// Faces this small are dropped before their normal is divided by their area.
constexpr float kLeastArea = 1e-9f;
// Marks the end of a chain of indices.
constexpr std::uint32_t kNone = ~0u;

// Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, which
// is cut to 255 and still fits.
std::uint8_t ToByte(float fraction) { return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f); }

int LongestAxis(Vec3 size) { return size.x >= std::max(size.y, size.z) ? 0 : size.z >= size.y ? 2 : 1; }
float Reach(const Bounds& bounds) { return bounds.Size()[LongestAxis(bounds.Size())]; }

// Half of each cross product is a vector as long as the triangle's area, along its normal. Their
// sum gives area and normal of a flat face at once, with the direction set by the winding.
Vec3 AreaOf(const std::vector<Vec3>& points, std::span<const std::uint32_t> triangles) {
  Vec3 area;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 first = points[triangles[i]];
    area += glm::cross(points[triangles[i + 1]] - first, points[triangles[i + 2]] - first) / 2.0f;
  }
  return area;
}

/// A form in its place, with the normals that follow from its faces.
class PlacedForm {
 public:
  struct Face {
    std::span<const std::uint32_t> triangles;
    Vec3 normal;
    // The square of the area: a face of 2 counts 4 and a bevel of 0.1 counts 0.01, which is 400
    // times less.
    float weight;
  };

  // A mirroring placement reverses the winding and with it the area vector, hence the factor of
  // -1. Each entry of faceEnds is where a face stops in the triangle list, so ends of 6 and 12
  // mean corners 0 to 5 and 6 to 11.
  PlacedForm(const Polyhedron& form, const Mat4& placement, float crease)
      : isMirrored(glm::determinant(glm::mat3(placement)) < 0), leastCosine(std::cos(glm::radians(crease))) {
    points.reserve(form.points.size());
    for (const Vec3& point : form.points) bounds.Include(points.emplace_back(placement * Vec4(point, 1)));
    faces.reserve(form.faceEnds.size());
    for (std::uint32_t start = 0; const std::uint32_t end : form.faceEnds) {
      const auto triangles = std::span(form.triangles).subspan(start, end - start);
      const Vec3 area = AreaOf(points, triangles) * (isMirrored ? -1.0f : 1.0f);
      // Large faces outweigh their bevels by far, and so stay flat between round edges.
      if (const float size = glm::length(area); size > kLeastArea)
        faces.push_back({triangles, area / size, size * size});
      // Moves on for dropped faces too, or the next face would take in their triangles.
      start = end;
    }
    // With a crease of 0 there are no links, and NormalAt falls back to the face's own normal.
    if (crease > 0) LinkFaces(form.triangles.size());
  }

  // Blends the normals of the faces at the point that lie within the crease angle of this face, by
  // weight. The face has to be one of those at the point. Dividing by its weight does not change
  // the direction, but keeps the sum for tiny faces from becoming too small to normalize.
  Vec3 NormalAt(std::uint32_t point, const Face& face) const {
    if (links.empty()) return face.normal;
    Vec3 sum;
    for (std::uint32_t link = lastLinks[point]; link != kNone; link = links[link].earlier) {
      const Face& other = *links[link].face;
      if (glm::dot(other.normal, face.normal) >= leastCosine)
        sum += other.normal * (other.weight / face.weight);
    }
    return glm::normalize(sum);
  }

  const bool isMirrored;
  // In the order of the form's points, so the form's indices hold here too.
  std::vector<Vec3> points;
  std::vector<Face> faces;
  Bounds bounds;

 private:
  /// One of the faces at a point.
  struct Link {
    // Points into `faces`, which must not grow once the links are made.
    const Face* face;
    std::uint32_t earlier;
  };

  void LinkFaces(std::size_t cornerCount) {
    lastLinks.assign(points.size(), kNone);
    links.reserve(cornerCount);
    for (const Face& face : faces) {
      for (const std::uint32_t point : face.triangles) {
        // Faces are linked one after another, so a look at the newest link is enough to find a
        // repeat. Without it a point on the diagonal of a quad would count that face twice.
        if (lastLinks[point] != kNone && links[lastLinks[point]].face == &face) continue;
        links.push_back({&face, lastLinks[point]});
        lastLinks[point] = static_cast<std::uint32_t>(links.size() - 1);
      }
    }
  }

  float leastCosine;
  std::vector<Link> links;
  std::vector<std::uint32_t> lastLinks;
};

bool IsHidden(const Polyhedron& form, const PlacedForm::Face& face, ShapeSides hidden) {
  constexpr float kSquarely = 0.8f;  // a bevel belongs to neither of its sides
  if (hidden.none()) return false;
  // Sides are meant before placement, so this takes the form's own points. A bevel at 45 degrees
  // reaches a cosine of about 0.71 and stays visible.
  const Vec3 normal = glm::normalize(AreaOf(form.points, face.triangles));
  for (std::size_t side = 0; side < hidden.size(); ++side) {
    if (hidden[side] && glm::dot(normal, kShapeSides[side].value) > kSquarely) return true;
  }
  return false;
}

/// Lays a pattern onto a face: level on walls and roofs, along the shape's own X on floors. It is measured
/// from the object's origin, so it runs on from one shape to the next.
glm::mat3x2 PatternProjection(Vec3 normal, const Mat4& placement, const Finish& finish) {
  // All coordinates become 0, so they never keep two faces from sharing a vertex.
  if (finish.pattern == Pattern::none) return glm::mat3x2(0);
  Vec3 across = glm::cross(normal, kUp);
  // A normal within about one degree of the vertical has no usable level direction. The shape's X
  // takes over, or its Z where X itself runs along the normal.
  if (glm::length(across) < 0.02f) across = ProjectOnPlane(placement[0], normal);
  if (glm::length(across) < 1e-4f) across = ProjectOnPlane(placement[2], normal);
  across = Normalized(across);
  if (finish.grain != 0) across = glm::angleAxis(glm::radians(finish.grain), normal) * across;
  // Transposed, the two directions become rows, so the product with a point is its distance along
  // each, counted in pattern sizes: 3 along a pattern of size 2 gives 1.5.
  return glm::transpose(
      glm::mat2x3(across / finish.patternSize.x, glm::cross(across, normal) / finish.patternSize.y));
}

Vertex Painted(Vec3 position, const Bounds& bounds, const Finish& finish) {
  const float height = bounds.Size().y > 1e-4f ? InverseLerp(bounds.min.y, bounds.max.y, position.y) : 1;
  const Color color = finish.shade < 1 ? finish.color.Shaded(Lerp(finish.shade, 1.0f, height)) : finish.color;
  return {.position = position,
          .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
          .pattern = finish.pattern,
          .glow = ToByte(finish.glow),
          .nightGlow = ToByte(finish.nightGlow),
          .gloss = ToByte(finish.gloss)};
}

std::size_t TriangleCount(Patches patches) {
  std::size_t corners = 0;
  for (const Mesh& patch : patches) corners += patch.solid.size() + patch.transparent.size();
  return corners / 3;
}

/// Leaves the patches empty, so that a town is never in memory twice.
std::shared_ptr<Mesh> Join(Patches patches) {
  auto mesh = std::make_shared<Mesh>();
  std::size_t vertexCount = 0;
  for (const Mesh& patch : patches) vertexCount += patch.vertices.size();
  mesh->vertices.reserve(vertexCount);
  mesh->solid.reserve(3 * TriangleCount(patches));
  for (Mesh& patch : patches) {
    // Taken before the patch's vertices are appended. Its indices count from 0, so after 100
    // joined vertices its index 5 becomes 105.
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (const std::uint32_t index : patch.solid) mesh->solid.push_back(first + index);
    for (const std::uint32_t index : patch.transparent) mesh->transparent.push_back(first + index);
    mesh->vertices.insert(mesh->vertices.end(), patch.vertices.begin(), patch.vertices.end());
    mesh->bounds.Include(patch.bounds);
    patch = Mesh();
  }
  return mesh;
}

// Halves the patches at the middle of their centers, along the longest axis, until a part is small
// enough in triangles or reach. A part that is split has centers more than kChunkReach apart, so
// both halves get some and the recursion ends.
void JoinInChunks(Patches patches, std::vector<std::shared_ptr<const Mesh>>& chunks) {
  if (patches.empty()) return;
  Bounds centers;
  for (const Mesh& patch : patches) centers.Include(patch.bounds.Center());
  if (TriangleCount(patches) <= kChunkTriangles || Reach(centers) <= kChunkReach)
    return chunks.push_back(Join(patches));

  const int axis = LongestAxis(centers.Size());
  const auto middle = std::stable_partition(patches.begin(), patches.end(), [&](const Mesh& patch) {
    return patch.bounds.Center()[axis] < centers.Center()[axis];
  });
  JoinInChunks({patches.begin(), middle}, chunks);
  JoinInChunks({middle, patches.end()}, chunks);
}

}  // namespace

void Mesher::Add(const Polyhedron& form, const Mat4& placement, const Finish& finish,
                 std::span<const Polyhedron> simplerForms) {
  Mesh patch = Patch(form, placement, finish);
  if (patch.solid.empty() && patch.transparent.empty()) return;
  triangleCount += (patch.solid.size() + patch.transparent.size()) / 3;
  // Once false this stays false until TakeMeshes, however small the later shapes are.
  makesSimpler &= triangleCount <= kChunkTriangles;
  if (!makesSimpler) {
    simpler.clear();
  } else {
    Simpler& shape = simpler.emplace_back();
    shape.size = Reach(patch.bounds);
    const float scale =
        std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    for (std::size_t level = 0; level < kLevels; ++level) {
      // The span is either empty or holds a form for each level. A shape without simpler forms
      // goes into each level unchanged, with a stray of 0.
      if (simplerForms.empty()) {
        shape.patches[level] = patch;
      } else {
        shape.patches[level] = Patch(simplerForms[level], placement, finish);
        // The stray is measured in the form, so it grows with the placement's largest scale: 0.02
        // stretched by 1, 3 and 1 becomes 0.06.
        shape.strays[level] = simplerForms[level].stray * scale;
      }
    }
  }
  patches.push_back(std::move(patch));
}

Mesh Mesher::Patch(const Polyhedron& form, const Mat4& placement, const Finish& finish) {
  // An unset `smooth` keeps the form's own crease, true takes the soft one and false gives flat
  // faces.
  const float crease = !finish.smooth ? form.crease : *finish.smooth ? Polyhedron::kSoftCrease : 0;
  const PlacedForm placed(form, placement, crease);
  const bool showsPicture = finish.pattern == Pattern::none && !form.pictureUvs.empty();
  Mesh patch{.bounds = placed.bounds};
  // The alpha of the finish decides for the whole patch.
  auto& indices = finish.color.a < 1 ? patch.transparent : patch.solid;
  indices.reserve(form.triangles.size());
  vertices.clear();

  // The vertices that were made of each point, as chains, so that faces which agree share them.
  std::vector<std::uint32_t> latest(form.points.size(), kNone), earlier;
  earlier.reserve(form.triangles.size());
  const auto vertexFor = [&](std::uint32_t point, Vec3 normal, Vec2 uv) {
    // Reuses a vertex only if its uv is equal and its normal within about 2.6 degrees, so hard
    // edges and seams keep separate vertices.
    for (std::uint32_t made = latest[point]; made != kNone; made = earlier[made]) {
      if (vertices[made].uv == uv && glm::dot(vertices[made].normal, normal) > 0.999f) return made;
    }
    Vertex& vertex = vertices.emplace_back(Painted(placed.points[point], placed.bounds, finish));
    vertex.normal = normal;
    vertex.uv = uv;
    // Grows in step with `vertices`, so the last index is the same in both.
    earlier.push_back(latest[point]);
    return latest[point] = static_cast<std::uint32_t>(earlier.size() - 1);
  };

  for (const PlacedForm::Face& face : placed.faces) {
    if (IsHidden(form, face, finish.hidden)) continue;
    const glm::mat3x2 projection = PatternProjection(face.normal, placement, finish);
    for (std::size_t i = 0; i < face.triangles.size(); i += 3) {
      if (AreaOf(placed.points, face.triangles.subspan(i, 3)) == Vec3(0)) continue;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        // Mirroring turns triangles inside out, and taking corners 2, 1, 0 turns them back.
        const std::uint32_t point = face.triangles[i + (placed.isMirrored ? 2 - corner : corner)];
        const Vec2 uv = showsPicture ? form.pictureUvs[point] : projection * placed.points[point];
        indices.push_back(vertexFor(point, placed.NormalAt(point, face), uv));
      }
    }
  }
  // Copied, so that the buffer keeps its memory for the next shape.
  patch.vertices = vertices;
  return patch;
}

std::vector<std::shared_ptr<const Mesh>> Mesher::TakeMeshes() {
  std::vector<std::shared_ptr<const Mesh>> meshes;
  if (makesSimpler && !patches.empty()) {
    auto mesh = Join(patches);
    AddSimpler(*mesh);
    meshes.push_back(std::move(mesh));
  } else {
    // A small object is not worth a second mesh, so its long shapes stay with the rest.
    const bool isSmall = TriangleCount(patches) <= kChunkTriangles;
    const auto sprawling = std::stable_partition(patches.begin(), patches.end(), [&](const Mesh& patch) {
      return isSmall || Reach(patch.bounds) < kSprawl;
    });
    JoinInChunks({patches.begin(), sprawling}, meshes);
    JoinInChunks({sprawling, patches.end()}, meshes);
  }
  patches.clear();
  simpler.clear();
  triangleCount = 0;
  makesSimpler = true;
  return meshes;
}

// Each level leaves out the shapes that are no larger across than how far its round ones stray anyway.
void Mesher::AddSimpler(Mesh& mesh) {
  constexpr float kLeastSaving = 0.75f;  // a level has at most this share of the triangles of the one before
  std::size_t fewest = (mesh.solid.size() + mesh.transparent.size()) / 3;
  for (std::size_t level = 0; level < kLevels; ++level) {
    // The worst stray of any shape stands for the whole level.
    float stray = 0;
    for (const Simpler& shape : simpler) stray = std::max(stray, shape.strays[level]);
    std::deque<Mesh> kept;
    for (Simpler& shape : simpler) {
      if (shape.size > stray) kept.push_back(std::move(shape.patches[level]));
    }
    const std::size_t count = TriangleCount(kept);
    // From 1000 triangles, a level of 700 is kept as it is within 750. A next one of 600 is
    // skipped, as the limit is then 525.
    if (kept.empty() || count > fewest * kLeastSaving) continue;
    fewest = count;
    mesh.simpler.push_back({Join(kept), stray});
  }
}

}  // namespace engine
