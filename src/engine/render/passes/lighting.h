#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/passes/atmosphere.h"

namespace engine {

class Camera;
class Frustum;
class Light;
class Scenery;
class SunShadows;

/// Which of a view's rooms and lamps have to do with a thing, a bit for each.
struct Reach {
  Reach& operator|=(const Reach& other) {
    rooms |= other.rooms;
    lamps |= other.lamps;
    return *this;
  }
  bool operator==(const Reach&) const = default;

  std::uint32_t rooms = 0;
  std::uint32_t lamps = 0;
  /// It is lit as if it stood where the camera does, even while it pokes through a wall.
  bool isHeld = false;
};

/// The light in one view: the atmosphere, and the rooms and lamps that matter, those that matter most first.
class Lighting {
 public:
  static constexpr int kMostInDraw = 8;

  /// Key, fill and rim light for a subject that is seen from that way.
  static Lighting Studio(const Bounds& subject, Quat facing);

  void Gather(const Scenery& scenery, const Camera& camera);

  /// How far the camera is from the room that holds all of a box; negative when none does.
  float DistanceToRoomOf(Vec3 center, Vec3 extent) const;
  Reach ReachOf(Vec3 center, Vec3 extent) const;
  Reach ReachOfHeld(Vec3 center, Vec3 extent) const;
  Reach Everything() const { return {.lamps = (1u << lamps.size()) - 1}; }

  /// Tells a shader of the first rooms and lamps that reach.
  void SetUniforms(const gl::Program& program, const Reach& reach) const;

  Atmosphere atmosphere;
  const SunShadows* shadows = nullptr;
  /// Where the fog hides everything; 0 for no fog.
  float fogEnd = 0;

 private:
  static constexpr int kOutdoors = -1;

  /// A room, which stands upright but may be turned.
  struct Space {
    Vec3 ToLocal(Vec3 point) const;
    /// How far inside the walls a box lies: all of it for a `side` of 1, its deepest corner for -1.
    float Clearance(Vec3 boxCenter, Vec3 boxExtent, float side) const;

    Vec3 center;
    Vec3 extent;
    Vec2 right;  // on the ground
    /// After dark, the light of its own lamps off its walls and ceiling, even in every corner.
    Vec3 fill{0};
    float distance = 0;
    bool isSeen = false;
  };

  struct Lamp {
    Vec3 position;
    float range = 0;
    Vec3 light;
    Vec4 beam{0, 0, 0, 1};  // its strength toward a direction is dot(beam, (direction, 1))
    int room = kOutdoors;
    float distance = 0;
  };

  void GatherRooms(const Scenery& scenery, const Frustum& frustum, Vec3 eye);
  void GatherLamps(const Scenery& scenery, const Frustum& frustum, Vec3 eye);
  void AddFill(Space& room, const Light& light, float intensity) const;
  int RoomAt(Vec3 point) const;
  std::uint32_t LampsReaching(Vec3 center, Vec3 extent, std::uint32_t inRooms, bool outdoors) const;

  std::vector<Space> rooms;
  std::size_t litRooms = 0;  // the first ones, which have a bit in a `Reach`
  std::vector<Lamp> lamps;
  int cameraRoom = kOutdoors;
};

}  // namespace engine
