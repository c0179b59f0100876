#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace engine {

class Texture;

/// Gathers the painter's quads into few draw calls. A quad joins an earlier batch of its material wherever
/// nothing that came in between lies under it, so the picture is as if each was drawn in turn.
class QuadBatches {
 public:
  using PackedColor = std::array<std::uint8_t, 4>;  // premultiplied

  /// Lengths are in pixels. `paint_shaders.h` says what the rest is for.
  struct Vertex {
    Vec2 position, uv;
    Vec2 fromMiddle, halfSize;
    Vec4 radii;
    Vec4 edge;
    PackedColor fill, edgeColor;
  };
  using Quad = std::array<Vertex, 4>;

  /// Cheapest first. Without a graphics card, each step up about doubles what a pixel costs.
  enum class Shading { opaque, flat, textured, shaped };

  /// What cannot be cut off a quad by moving its corners. It starts with nothing cut.
  struct Mask {
    static constexpr Rect kEverywhere{Vec2(-32768), Vec2(65536)};

    bool operator==(const Mask&) const = default;

    Rect clip = kEverywhere;
    Rect roundClip = kEverywhere;
    Vec4 roundRadii;
    Vec3 sweepPivot;
    Vec4 sweepSides;
  };

  struct Material {
    bool operator==(const Material&) const = default;

    Shading shading = Shading::shaped;
    Texture* texture = nullptr;
    std::optional<Mask> mask;
  };

  /// Which of the batches that it could join a quad takes. The deepest leaves room for what will cover it,
  /// but takes a search, which glyphs are too many for.
  enum class Depth { deepest, nearest };

  QuadBatches();

  /// Makes room for that many batches in a frame. Each is small, for the quads of all of them share one list.
  void ReserveBatches(std::size_t count);

  void Add(const Material& material, const Quad& quad, const Rect& bounds, Depth depth);
  /// Draws all that was added, and forgets it.
  void Draw(const gl::Target& target);

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  /// Its quads lie in the list that all batches share, each linked to the one before it in the batch.
  struct Batch {
    Material material;
    Vec4 allBounds;  // left, top, right, bottom
    std::uint32_t count = 0;
    std::uint32_t last = kNone;
  };

  bool LiesUnder(const Batch& batch, const Rect& area) const;
  Batch& BatchFor(const Material& material, const Rect& bounds, Depth depth);
  void Upload();
  /// Fills the index buffer for as many quads as there is room for.
  void IndexQuads();
  void Use(const Material& material, const gl::Target& target);

  // All of these keep their memory from frame to frame.
  std::vector<Batch> batches;
  std::vector<std::uint32_t> order;  // of those in use, the bottom one first
  std::vector<Quad> quads;           // as they were added
  std::vector<Vec4> bounds;          // of each quad: left, top, right, bottom
  std::vector<std::uint32_t> batchOf;
  std::vector<std::uint32_t> before;  // the quad added before it to its batch
  std::vector<Quad> allQuads;         // in the order they are drawn
  std::size_t indexedQuads = 0;

  gl::VertexArray vertexArray;
  gl::Buffer vertices;
  gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  std::optional<gl::Program> programs[4][2];  // by shading and mask, each compiled at its first use
};

}  // namespace engine
