/*
 * Turns a frame's items into instanced draw calls. Items are added, then `Merge` sorts them so
 * that equal looks are neighbours, and uploads their instances in that same order; each batch is
 * thus one unbroken run in the buffer. Batches point into the list of items, so nothing may be
 * added or cleared between `Merge` and the last `Draw`. A mesh's own buffers are kept with the
 * mesh and shared by its draws.
 */
#include "engine/render/passes/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/window.h"

namespace engine {
namespace {

constexpr gl::Attribute kVertexAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(Vertex, position)},
    {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, 2, GL_FLOAT, offsetof(Vertex, uv)},
    {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, pattern)},
};

// Three rows of the matrix, then the normal's scale with the glow packed in as its fourth number,
// as `Instance` lays them out.
constexpr gl::Attribute kInstanceAttributes[] = {
    {5, 4, GL_FLOAT, 0}, {6, 4, GL_FLOAT, 16}, {7, 4, GL_FLOAT, 32}, {8, 4, GL_FLOAT, 48}};

// Pictures are compared by address, so equal pictures in two textures do not merge.
auto Describe(const Material& material) {
  const Color& color = material.color;
  return std::tuple(material.picture.get(), color.r, color.g, color.b, color.a, material.glow);
}

/// Equivalent for items that one call can draw.
std::partial_ordering CompareLooks(const DrawItem& a, const DrawItem& b) {
  // Whether there is a material is compared first, so when these are equal and a has one, b has
  // one too and both can be read.
  const auto order =
      std::tuple(a.mesh, a.isMirrored, !a.material) <=> std::tuple(b.mesh, b.isMirrored, !b.material);
  return order != 0 || !a.material ? order : Describe(*a.material) <=> Describe(*b.material);
}

}  // namespace

const MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
  // Made at first use, and made anew once the vertex array is no longer alive.
  if (!mesh.buffers || !mesh.buffers->array.IsAlive()) mesh.buffers = std::make_shared<MeshBuffers>(mesh);
  return *mesh.buffers;
}

void MeshBuffers::Ready(const Mesh& mesh) {
  Of(mesh);
  for (const Mesh::Simpler& level : mesh.simpler) Of(*level.mesh);
}

MeshBuffers::MeshBuffers(const Mesh& mesh)
    : hasPattern(std::ranges::any_of(mesh.vertices,
                                     [](const Vertex& vertex) { return vertex.pattern != Pattern::none; })) {
  vertices.Fill(mesh.vertices);
  array.Read(vertices, sizeof(Vertex), kVertexAttributes);
  // Both kinds share one index buffer, solid first; `Draw` finds its part by that order.
  std::vector<std::uint32_t> all = mesh.solid;
  all.insert(all.end(), mesh.transparent.begin(), mesh.transparent.end());
  indices.Fill(all);
}

DrawItem DrawItem::Of(const MeshRenderer& renderer) {
  return {.mesh = &renderer.GetMesh(),
          .matrix = &renderer.object.Matrix(),
          .material = renderer.material ? &*renderer.material : nullptr,
          .glow = renderer.glow};
}

DrawList::DrawList() {
  constexpr std::size_t kUsualItems = 1024;
  items.reserve(kUsualItems);
  batches.reserve(kUsualItems);
  instances.reserve(kUsualItems);
}

void DrawList::Add(DrawItem item) {
  // A negative determinant means that the matrix mirrors, which turns the triangles' winding
  // round.
  item.isMirrored = glm::determinant(glm::mat3(*item.matrix)) < 0;
  items.push_back(item);
}

std::span<const DrawList::Batch> DrawList::Merge(Order order) {
  const float sign = order == Order::nearestFirst ? 1 : -1;
  std::ranges::sort(items, [sign](const DrawItem& a, const DrawItem& b) {
    const auto looks = CompareLooks(a, b);
    return looks != 0 ? looks < 0 : a.distance * sign < b.distance * sign;
  });
  batches.clear();
  for (const DrawItem& item : items) {
    if (batches.empty() || CompareLooks(*batches.back().look, item) != 0)
      batches.push_back({&item, 0, item.reach});
    ++batches.back().count;
    batches.back().reach |= item.reach;
  }
  // A batch is placed by its first item, the nearest or farthest of its look. Nearest first, A at
  // 2 and 9 goes before B at 5. The items themselves must stay as sorted.
  std::ranges::sort(batches, {}, [sign](const Batch& batch) { return batch.look->distance * sign; });
  if (!items.empty()) Upload();
  return batches;
}

void DrawList::Upload() {
  instances.clear();
  for (const DrawItem& item : items) {
    const Mat4& matrix = *item.matrix;
    Vec3 squaredScale;
    // A column's squared length is the squared scale of that axis. At a scale of 2 the normal is
    // given 1/4, which the matrix's own 2 turns into the 1/2 it needs. The floor keeps a flattened
    // axis from dividing by zero.
    for (int axis = 0; axis < 3; ++axis) squaredScale[axis] = glm::dot(matrix[axis], matrix[axis]);
    instances.push_back(
        {glm::mat3x4(glm::transpose(matrix)), 1.0f / glm::max(squaredScale, 1e-12f), item.glow});
  }
  instanceBuffer.Fill(instances, GL_STREAM_DRAW);
}

void DrawList::Draw(const Batch& batch, Part part, float up) const {
  const Mesh& mesh = *batch.look->mesh;
  // With 300 solid and 60 transparent indices, the transparent part runs from 300 to 360, and the
  // whole from 0.
  const std::size_t first = part == Part::transparent ? mesh.solid.size() : 0;
  const std::size_t end = mesh.solid.size() + (part == Part::solid ? 0 : mesh.transparent.size());
  const auto corners = static_cast<GLsizei>(end - first);

  // OpenGL ES 3.0 cannot start a draw at a later instance, so the attributes are pointed at the
  // batch's first one instead.
  const std::size_t firstInstance = batch.look - items.data();
  MeshBuffers::Of(mesh).array.Read(instanceBuffer, sizeof(Instance), kInstanceAttributes, true,
                                   firstInstance * sizeof(Instance));
  // A flipped target and a mirrored matrix each reverse the winding; together they cancel out.
  glFrontFace((up > 0) != batch.look->isMirrored ? GL_CW : GL_CCW);
  glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), batch.count);
  Window::Instance->counts.Add(corners / 3 * batch.count);
}

}  // namespace engine
