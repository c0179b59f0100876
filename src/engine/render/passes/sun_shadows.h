#pragma once

#include "engine/render/passes/quality.h"
#include "engine/render/passes/silhouettes.h"

namespace engine {

/// The sun's shadow map about a camera. What is at rest is drawn into a map of its own, and again only when
/// the sun or the camera has moved enough; each frame lays what moves over a copy of that.
class SunShadows {
 public:
  bool SuitsQuality() const { return &quality == &CurrentQuality() && live.depths.IsAlive(); }
  void Update(Scenery& scenery, const Camera& camera, const Lighting& lighting,
              const Silhouettes& silhouettes);
  /// Whether it serves a camera that stands there.
  bool Covers(Vec3 eye) const;

  void Bind(int unit) const;
  void SetUniforms(const gl::Program& program) const;

 private:
  struct Map {
    explicit Map(int size);

    gl::Name depths{gl::Kind::texture};
    gl::Framebuffer framebuffer;
  };

  /// A rectangle of the map, in whole texels.
  struct Patch {
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Overlaps(const Patch& other) const;
    void Include(const Patch& other);

    glm::ivec2 min;
    glm::ivec2 max;
  };

  /// Aims the map anew if it must be, and says whether it did.
  bool Aim(Vec3 eye, Vec3 newToSun);
  Patch PatchOf(const Bounds& box) const;
  /// Lists the casters that `wanted` picks, and gives the patch that they cover.
  template <class Wanted>
  Patch ListCasters(const Scenery& scenery, const Camera& camera, Wanted wanted);
  void DrawCasters(const Map& map, const Silhouettes& silhouettes);
  void RestoreLive(const Patch& patch) const;

  const QualityLevel& quality = CurrentQuality();
  Map resting{quality.shadowSize};
  Map live{quality.shadowSize};
  DrawList casters;
  Patch moving;  // where the live map differs
  Vec3 focus;
  Vec3 toSun;
  Mat4 worldToClip{1};
  Mat4 worldToMap{1};  // from 0 to 1 each way
};

}  // namespace engine
