#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/lighting.h"

namespace engine {

/// A mesh on the graphics card: its solid triangles, then its transparent ones.
struct MeshBuffers {
  static const MeshBuffers& Of(const Mesh& mesh);
  /// Puts a mesh and all its simpler levels on the card, so that none waits for the frame that first shows
  /// it.
  static void Ready(const Mesh& mesh);
  explicit MeshBuffers(const Mesh& mesh);

  gl::VertexArray array;
  gl::Buffer vertices;
  gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  bool hasPattern = false;
};

/// One mesh in one place. It points into the scene, and is good for one frame.
struct DrawItem {
  static DrawItem Of(const MeshRenderer& renderer);

  const Mesh* mesh = nullptr;
  const Mat4* matrix = nullptr;
  const Material* material = nullptr;
  float glow = 1;
  float distance = 0;
  Reach reach;
  bool isMirrored = false;  // the list works this out
};

/// Gathers items, and merges those that look alike into batches of one call each.
class DrawList {
 public:
  enum class Order { nearestFirst, farthestFirst };
  enum class Part { solid, transparent, whole };

  struct Batch {
    const DrawItem* look;  // the first of its items
    int count;
    Reach reach;
  };

  /// It keeps its room from frame to frame, and starts with enough for a busy view.
  DrawList();

  void Clear() { items.clear(); }
  void Add(DrawItem item);

  /// Sends the items' places to the graphics card.
  std::span<const Batch> Merge(Order order);
  /// Draws with the program in use, whose target has that `Up`.
  void Draw(const Batch& batch, Part part, float up) const;

 private:
  struct Instance {
    glm::mat3x4 rows;
    Vec3 normalScale;
    float glow;
  };

  void Upload();

  std::vector<DrawItem> items;
  std::vector<Batch> batches;
  std::vector<Instance> instances;
  gl::Buffer instanceBuffer;
};

/// What a vertex shader is given by a `DrawList`.
inline constexpr std::string_view kDrawListInputs = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // pattern, glow, glow at night, gloss
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iNormalScaleAndGlow;
)";

}  // namespace engine
