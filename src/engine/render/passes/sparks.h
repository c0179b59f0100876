#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/view.h"

namespace engine {

class Camera;
class ParticleEffect;
class Scenery;
class Trail;

/// Draws the particle effects and trails of a camera's world that it sees: each in one call, farthest
/// first, over what is solid and under nothing.
class Sparks {
 public:
  Sparks();

  void Draw(const Scenery& scenery, const Camera& camera, const View& view, const Lighting& lighting);

 private:
  struct Dot {
    Vec4 place;  // where, and how wide
    std::uint8_t color[4];
  };
  struct RibbonCorner {
    Vec3 position;
    float across;  // from -1 on one edge to 1 on the other
    std::uint8_t color[4];
  };
  /// One effect or one trail, with its distance from the eye.
  struct Seen {
    float distance;
    const ParticleEffect* effect;
    const Trail* trail;
  };

  void Use(const gl::Program& program, const View& view, const Lighting& lighting, bool glows, bool adds);
  void DrawEffect(const ParticleEffect& effect, const View& view, const Lighting& lighting);
  void DrawTrail(const Trail& trail, const View& view, const Lighting& lighting);

  gl::Program dotProgram;
  gl::Program ribbonProgram;
  gl::Buffer dotBuffer;
  gl::Buffer ribbonBuffer;
  gl::VertexArray dots;
  gl::VertexArray ribbons;
  // Kept from frame to frame, so that they grow once and then never allocate.
  std::vector<Dot> dotData;
  std::vector<RibbonCorner> ribbonData;
  std::vector<Seen> seen;
};

}  // namespace engine
