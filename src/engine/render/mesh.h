#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A generated texture, which the vertex's colour tints.
enum class Pattern : std::uint8_t {
  none,
  wood,
  planks,
  tile,
  checker,
  brick,
  asphalt,
  grass,
  paving,
  concrete,
  plaster,
  stripes,
  fabric,
  carpet,
  shingles,
  siding,
  gravel,
  grille,
  windows,
};

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;                              // a pattern repeats once a unit; a picture spans 0 to 1
  std::array<std::uint8_t, 4> color{};  // sRGB and opacity
  Pattern pattern = Pattern::none;
  std::uint8_t glow = 0;       // 255 shows the colour whatever the light
  std::uint8_t nightGlow = 0;  // the same, but only after dark: windows, street lamps, signs
  std::uint8_t gloss = 0;
};

struct MeshBuffers;

/// Triangles whose corners run clockwise when seen from the front, so that `cross(b - a, c - a)` points out.
/// A mesh is not changed once it is shared.
struct Mesh {
  /// The same thing with fewer triangles, for where it is seen small.
  struct Simpler {
    std::shared_ptr<const Mesh> mesh;
    float stray = 0;  // how far its surface may lie from the full one's, in metres
  };

  /// The simplest of its levels that strays by no more than that many metres; it itself at worst.
  const Mesh& Within(float stray) const {
    for (auto level = simpler.rbegin(); level != simpler.rend(); ++level) {
      if (level->stray <= stray) return *level->mesh;
    }
    return *this;
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> solid;
  std::vector<std::uint32_t> transparent;
  Bounds bounds;
  /// Ever simpler ones, which stray ever farther.
  std::vector<Simpler> simpler;

  mutable std::shared_ptr<MeshBuffers>
      buffers;  // the renderer's copy, made once a renderer of it is in a drawn scene
};

}  // namespace engine
