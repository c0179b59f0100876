/*
 * Gathers quads between two draws, groups them by material, and draws each group with one call.
 * Add asks BatchFor for a batch and appends to lists that run side by side: quads, bounds, batchOf
 * and before share one index per quad. Batches stay where they were made, and `order` holds their
 * indices from the bottom up, so that a new one can slip in between others. Draw has Upload sort
 * the quads by batch, walks `order`, and then empties the lists for the next frame.
 */
#include "engine/ui/paint/quad_batches.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/render/gl/state.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/paint/paint_shaders.h"

namespace engine {
namespace {

using Vertex = QuadBatches::Vertex;

// The first two attributes span two neighbouring Vec2 fields each, position with uv and fromMiddle
// with halfSize, so those pairs must stay together in Vertex.
constexpr gl::Attribute kAttributes[] = {
    {0, 4, GL_FLOAT, offsetof(Vertex, position)},     {1, 4, GL_FLOAT, offsetof(Vertex, fromMiddle)},
    {2, 4, GL_FLOAT, offsetof(Vertex, radii)},        {3, 4, GL_FLOAT, offsetof(Vertex, edge)},
    {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, fill)}, {5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, edgeColor)},
};
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr const char* kDefinesByShading[] = {"", "", "#define TEXTURED\n",
                                             "#define TEXTURED\n#define SHAPED\n"};

// Made before the first frame; a canvas asks for more batches, one for each element made. The HUD takes
// under a thousand quads, the desktop more, and they keep what they grew to.
constexpr std::size_t kReservedBatches = 64;
constexpr std::size_t kReservedQuads = 4096;

// A box at (10, 20) of size (100, 40) gives (60, 40, 50, 20).
Vec4 MiddleAndReach(const Rect& box) { return {box.Center(), box.size * 0.5f}; }

}  // namespace

QuadBatches::QuadBatches() {
  ReserveBatches(kReservedBatches);
  quads.reserve(kReservedQuads);
  bounds.reserve(kReservedQuads);
  batchOf.reserve(kReservedQuads);
  before.reserve(kReservedQuads);
  allQuads.reserve(kReservedQuads);
  vertexArray.Read(vertices, sizeof(Vertex), kAttributes);
  IndexQuads();
  // A vertex array remembers the index buffer bound while it is current, so it is let go last and
  // later binds elsewhere cannot change it.
  glBindVertexArray(0);
}

void QuadBatches::ReserveBatches(std::size_t count) {
  batches.reserve(count);
  order.reserve(count);
}

// Boxes that merely touch do not overlap: one that ends at x = 10 leaves room for one that starts
// there. The bounds of the whole batch are tried first, which spares most walks along its chain of
// quads.
bool QuadBatches::LiesUnder(const Batch& batch, const Rect& area) const {
  const auto overlaps = [start = area.position, end = area.End()](const Vec4& other) {
    return start.x < other.z && start.y < other.w && other.x < end.x && other.y < end.y;
  };
  if (!overlaps(batch.allBounds)) return false;
  for (std::uint32_t quad = batch.last; quad != kNone; quad = before[quad]) {
    if (overlaps(bounds[quad])) return true;
  }
  return false;
}

void QuadBatches::Add(const Material& material, const Quad& quad, const Rect& box, Depth depth) {
  Batch& batch = BatchFor(material, box, depth);
  // An empty batch has no bounds yet, so the first quad's box stands in for them.
  const Vec4 all = batch.count == 0 ? Vec4(box.position, box.End()) : batch.allBounds;
  batch.allBounds = {glm::min(Vec2(all), box.position), glm::max(Vec2(all.z, all.w), box.End())};
  const auto index = static_cast<std::uint32_t>(quads.size());
  quads.push_back(quad);
  bounds.emplace_back(box.position, box.End());
  batchOf.push_back(static_cast<std::uint32_t>(&batch - batches.data()));
  // The new quad points back to the batch's former last one, then takes its place. Quads 0, 3 and
  // 5 in a batch give last = 5, before[5] = 3, before[3] = 0 and before[0] = kNone.
  before.push_back(batch.last);
  batch.last = index;
  ++batch.count;
}

// Walks down from the top and stops at the first batch with something under the box, as going
// beneath it would change the picture. That batch itself may still be joined, for its quads are
// drawn in the order they came. With A, B, C from the bottom up, a quad of A's material that
// overlaps B gets a new batch between B and C.
QuadBatches::Batch& QuadBatches::BatchFor(const Material& material, const Rect& box, Depth depth) {
  Batch* found = nullptr;
  auto place = order.end();
  for (; place != order.begin(); --place) {
    Batch& batch = batches[place[-1]];
    if (batch.material == material) found = &batch;
    if ((found && depth == Depth::nearest) || place - 1 == order.begin() || LiesUnder(batch, box)) break;
  }
  if (found) return *found;

  const auto index = static_cast<std::uint32_t>(batches.size());
  order.insert(place, index);
  return batches.emplace_back(Batch{.material = material});
}

void QuadBatches::Draw(const gl::Target& target) {
  if (order.empty()) return;
  target.Bind();
  gl::ResetState();
  Upload();

  std::size_t firstIndex = 0;
  for (const std::uint32_t index : order) {
    const Batch& batch = batches[index];
    Use(batch.material, target);
    // Six indices for each quad, so batches of 3 and 2 quads draw 18 indices from the start and
    // then 12 from index 18, which is byte 72.
    const std::size_t count = batch.count * std::size(kQuadIndices);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    Window::Instance->counts.Add(count / 3);
    firstIndex += count;
  }
  batches.clear();
  order.clear();
  quads.clear();
  bounds.clear();
  batchOf.clear();
  before.clear();
  glBindVertexArray(0);
  gl::ResetState();
}

// Each batch's quads in the order they came, the batches from the bottom up. A batch's `last` becomes
// where its next quad goes.
void QuadBatches::Upload() {
  std::uint32_t start = 0;
  for (const std::uint32_t index : order) {
    Batch& batch = batches[index];
    batch.last = start;
    start += batch.count;
  }
  allQuads.resize(quads.size());
  // Batches of 2 and 3 quads start at 0 and 2, and each quad moves its batch's place on by one.
  // `last` no longer leads into the chain after this, so the batches must be cleared before the
  // next Add.
  for (std::size_t i = 0; i < quads.size(); ++i) allQuads[batches[batchOf[i]].last++] = quads[i];
  vertexArray.Bind();
  vertices.Fill(allQuads, GL_STREAM_DRAW);
  if (indexedQuads < allQuads.size()) IndexQuads();
}

void QuadBatches::IndexQuads() {
  // Goes by capacity and not by size, so the indices are made anew only when the list has outgrown
  // them. Quad 2 gets 8, 9, 10, 8, 10, 11.
  indexedQuads = allQuads.capacity();
  std::vector<GLuint> corners;
  corners.reserve(indexedQuads * std::size(kQuadIndices));
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) corners.push_back(quad * 4 + corner);
  }
  indices.Fill(corners);
}

void QuadBatches::Use(const Material& material, const gl::Target& target) {
  if (material.texture) material.texture->Bind();
  if (material.shading == Shading::opaque) {
    glDisable(GL_BLEND);
  } else {
    gl::EnableBlending();
  }

  const int shading = static_cast<int>(material.shading);
  std::optional<gl::Program>& program = programs[shading][material.mask.has_value()];
  if (!program) {
    program.emplace(kPaintVertexShader, kPaintFragmentShader,
                    std::string(kDefinesByShading[shading]) + (material.mask ? "#define MASKED\n" : ""));
  }
  program->Use();
  // For a target of 800 by 600 whose Up() is 1 this is (0.0025, -0.0033): pixels count downward,
  // clip space upward.
  program->Set("pixelsToClip", Vec2(2, -2 * target.Up()) / Vec2(target.size));
  if (!material.mask) return;
  program->Set("clipBox", MiddleAndReach(material.mask->clip));
  program->Set("roundBox", MiddleAndReach(material.mask->roundClip));
  program->Set("roundRadii", material.mask->roundRadii);
  program->Set("sweepPivot", material.mask->sweepPivot);
  program->Set("sweepSides", material.mask->sweepSides);
}

}  // namespace engine
