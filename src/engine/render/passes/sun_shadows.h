#pragma once

#include <array>
#include <vector>

#include "engine/render/passes/quality.h"
#include "engine/render/passes/silhouettes.h"

namespace engine {

/// The sun's shadow map about a camera. What is at rest is drawn into a map of its own, and again only when
/// the sun or the camera has moved enough; each frame lays what moves over a copy of that.
///
/// A map aimed anew is drawn beside the one in use, a share of the things at rest each frame, so that no
/// frame draws them all; the map in use serves until then. Only a camera that goes past what it serves, or a
/// sun that leaps, as it does over a night, gets a new one at once.
class SunShadows {
 public:
  /// A map aimed anew is drawn in at most this many frames.
  static constexpr int kMostShares = 12;

  bool SuitsQuality() const { return &quality == &CurrentQuality() && live.depths.IsAlive(); }
  void Update(Scenery& scenery, const Camera& camera, const Lighting& lighting,
              const Silhouettes& silhouettes);
  /// Whether it serves a camera that stands there.
  bool Covers(Vec3 eye) const;
  /// Whether a map aimed anew is still being drawn.
  bool IsAiming() const { return sharesDrawn < sharesAhead; }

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

  /// Where a map looks from: about a point, from the sun.
  struct Aim {
    Aim() = default;
    Aim(Vec3 focus, Vec3 toSun, const QualityLevel& quality);
    Patch PatchOf(const Bounds& box, int size) const;

    Vec3 focus;
    Vec3 toSun;
    Mat4 worldToClip{1};
    Mat4 worldToMap{1};  // from 0 to 1 each way
  };

  /// In which frame the map ahead draws a thing at rest.
  struct Share {
    const MeshRenderer* renderer;
    int index;
  };

  Patch Whole() const { return {{0, 0}, glm::ivec2(quality.shadowSize)}; }
  /// Calls `cast` for each thing that `wanted` picks and that throws a shadow into a patch of an aimed map,
  /// with the patch that it covers.
  template <class Wanted, class Cast>
  void ForEachCaster(const Scenery& scenery, const Camera& camera, const Lighting& lighting, const Aim& aimed,
                     const Patch& within, Wanted wanted, Cast cast) const;
  /// Splits the things at rest that the map ahead will hold into runs of about as many triangles.
  void ShareOut(const Scenery& scenery, const Camera& camera, const Lighting& lighting);
  int ShareOf(const MeshRenderer& renderer) const;
  void DrawCasters(const Map& map, const Aim& aimed, const Silhouettes& silhouettes);
  void RestoreLive(const Patch& patch) const;

  const QualityLevel& quality = CurrentQuality();
  std::array<Map, 3> maps{Map(quality.shadowSize), Map(quality.shadowSize), Map(quality.shadowSize)};
  Map* resting = &maps[0];  // drawn with `aim`
  Map* ahead = &maps[1];    // drawn with `nextAim`, a share at a time
  Map& live = maps[2];
  bool isAimed = false;
  Aim aim;
  Aim nextAim;
  std::vector<Share> shares;  // by renderer
  int sharesAhead = 0;
  int sharesDrawn = 0;
  DrawList casters;
  Patch moving;  // where the live map differs
};

}  // namespace engine
