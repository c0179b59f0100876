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

constexpr gl::Attribute kAttributes[] = {
    {0, 4, GL_FLOAT, offsetof(Vertex, position)},     {1, 4, GL_FLOAT, offsetof(Vertex, fromMiddle)},
    {2, 4, GL_FLOAT, offsetof(Vertex, radii)},        {3, 4, GL_FLOAT, offsetof(Vertex, edge)},
    {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, fill)}, {5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, edgeColor)},
};
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr const char* kDefinesByShading[] = {"", "", "#define TEXTURED\n",
                                             "#define TEXTURED\n#define SHAPED\n"};

// Made before the first frame, so that a panel of the HUD shown for the first time needs no more: the
// HUD takes 8 batches, with up to 320 glyphs in one. The desktop takes more, and keeps what it grew to.
constexpr std::size_t kReservedBatches = 16;
constexpr std::size_t kReservedQuadsInBatch = 512;
constexpr std::size_t kReservedQuads = 2048;

Vec4 MiddleAndReach(const Rect& box) { return {box.Center(), box.size * 0.5f}; }

}  // namespace

bool QuadBatches::Batch::LiesUnder(const Rect& area) const {
  const auto overlaps = [start = area.position, end = area.End()](const Vec4& other) {
    return start.x < other.z && start.y < other.w && other.x < end.x && other.y < end.y;
  };
  return overlaps(allBounds) && std::any_of(bounds.rbegin(), bounds.rend(), overlaps);
}

QuadBatches::QuadBatches() : batches(kReservedBatches) {
  for (Batch& batch : batches) {
    batch.quads.reserve(kReservedQuadsInBatch);
    batch.bounds.reserve(kReservedQuadsInBatch);
  }
  order.reserve(kReservedBatches);
  allQuads.reserve(kReservedQuads);
  vertexArray.Read(vertices, sizeof(Vertex), kAttributes);
  IndexQuads();
  glBindVertexArray(0);
}

void QuadBatches::Add(const Material& material, const Quad& quad, const Rect& bounds, Depth depth) {
  Batch& batch = BatchFor(material, bounds, depth);
  const Vec4 all = batch.quads.empty() ? Vec4(bounds.position, bounds.End()) : batch.allBounds;
  batch.allBounds = {glm::min(Vec2(all), bounds.position), glm::max(Vec2(all.z, all.w), bounds.End())};
  batch.quads.push_back(quad);
  batch.bounds.emplace_back(bounds.position, bounds.End());
}

QuadBatches::Batch& QuadBatches::BatchFor(const Material& material, const Rect& bounds, Depth depth) {
  Batch* found = nullptr;
  auto place = order.end();
  for (; place != order.begin(); --place) {
    Batch& batch = batches[place[-1]];
    if (batch.material == material) found = &batch;
    if ((found && depth == Depth::nearest) || place - 1 == order.begin() || batch.LiesUnder(bounds)) break;
  }
  if (found) return *found;

  const std::size_t index = order.size();
  if (index == batches.size()) batches.emplace_back();
  order.insert(place, index);
  batches[index].material = material;
  return batches[index];
}

void QuadBatches::Draw(const gl::Target& target) {
  if (order.empty()) return;
  target.Bind();
  gl::ResetState();
  Upload();

  std::size_t firstIndex = 0;
  for (const std::size_t index : order) {
    Batch& batch = batches[index];
    Use(batch.material, target);
    const std::size_t count = batch.quads.size() * std::size(kQuadIndices);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
    Window::Instance->counts.Add(count / 3);
    firstIndex += count;
    batch.quads.clear();
    batch.bounds.clear();
  }
  order.clear();
  glBindVertexArray(0);
  gl::ResetState();
}

void QuadBatches::Upload() {
  allQuads.clear();
  for (const std::size_t index : order) {
    allQuads.insert(allQuads.end(), batches[index].quads.begin(), batches[index].quads.end());
  }
  vertexArray.Bind();
  vertices.Fill(allQuads, GL_STREAM_DRAW);
  if (indexedQuads < allQuads.size()) IndexQuads();
}

void QuadBatches::IndexQuads() {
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
  program->Set("pixelsToClip", Vec2(2, -2 * target.Up()) / Vec2(target.size));
  if (!material.mask) return;
  program->Set("clipBox", MiddleAndReach(material.mask->clip));
  program->Set("roundBox", MiddleAndReach(material.mask->roundClip));
  program->Set("roundRadii", material.mask->roundRadii);
  program->Set("sweepPivot", material.mask->sweepPivot);
  program->Set("sweepSides", material.mask->sweepSides);
}

}  // namespace engine
