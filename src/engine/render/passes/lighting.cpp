#include "engine/render/passes/lighting.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/passes/frustum.h"
#include "engine/render/passes/quality.h"

namespace engine {
namespace {

constexpr std::size_t kMostRooms = 32;
/// A room reaches this far into its walls, so that the doorway between two rooms is indoors too.
constexpr float kRoomMargin = 0.1f;
constexpr float kHeldMargin = 5;
constexpr float kFarthestLamp = 70;
/// The last lamps to be let in fade over these metres, so that none pops.
constexpr float kLampFade = 5;
/// A lamp in another room is seen through a door at best, and ranks as if it were this much farther.
constexpr float kBehindWalls = 4;
/// A thing that only touches a room, as a floor touches the next room's under the wall between, reaches none
/// of its pixels, and so is not lit by that room's lamps.
constexpr float kTouching = 0.001f;
/// How much of a lamp's light comes back from a room's walls, when its reach covers the whole floor.
constexpr float kBounce = 0.16f;

Vec3 Linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

Vec4 BeamOf(const Light& light) {
  if (light.cone <= 0) return {0, 0, 0, 1};
  const float edge = glm::cos(glm::radians(light.cone * 0.5f));
  const float core = glm::cos(glm::radians(light.cone * 0.25f));
  return Vec4(light.object.Forward(), -edge) / glm::max(core - edge, 1e-4f);
}

/// A room or a lamp, as a shader reads it.
using Entry = std::array<Vec4, 3>;

template <class Describe>
void SetList(const gl::Program& program, const char* list, const char* end, std::uint32_t members, int most,
             Describe describe) {
  std::array<Vec4, Lighting::kMostInDraw * 3> values;
  int count = 0;
  for (; count < most && members != 0; ++count, members &= members - 1) {
    std::ranges::copy(describe(std::countr_zero(members)), &values[count * 3]);
  }
  const int length = std::max(count, 1) * 3;
  program.Set(list, std::span<const Vec4>(values).first(length));
  program.Set(end, length);
}

}  // namespace

Vec3 Lighting::Space::ToLocal(Vec3 point) const {
  const Vec3 offset = point - center;
  return {offset.x * right.x + offset.z * right.y, offset.y, offset.z * right.x - offset.x * right.y};
}

float Lighting::Space::Clearance(Vec3 boxCenter, Vec3 boxExtent, float side) const {
  const Vec2 turn = glm::abs(right);
  const Vec3 turned(boxExtent.x * turn.x + boxExtent.z * turn.y, boxExtent.y,
                    boxExtent.z * turn.x + boxExtent.x * turn.y);
  const Vec3 gap = extent - glm::abs(ToLocal(boxCenter)) - turned * side;
  return glm::min(gap.x, glm::min(gap.y, gap.z));
}

Lighting Lighting::Studio(const Bounds& subject, Quat facing) {
  Lighting studio;
  studio.atmosphere = Atmosphere::Plain();
  studio.atmosphere.toKeyLight = facing * Normalized(Vec3(-0.6f, 0.65f, -0.55f));
  const float far = glm::length(subject.Size()) * 4;
  const auto add = [&](Vec3 side, Vec3 light) {
    studio.lamps.push_back({subject.Center() + facing * Normalized(side) * far, far * 3, light});
  };
  add({1, -0.1f, -0.6f}, {0.08f, 0.1f, 0.14f});
  add({0.6f, 0.5f, 0.9f}, {0.35f, 0.33f, 0.3f});
  return studio;
}

void Lighting::Gather(const Scenery& scenery, const Camera& camera) {
  atmosphere = scenery.suns.empty() ? Atmosphere::Plain() : Atmosphere::Under(*scenery.suns.back());
  fogEnd = atmosphere.hasSky && camera.orthographicHeight <= 0 ? camera.farPlane : 0;
  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  const Vec3 eye = camera.object.Position();
  GatherRooms(scenery, frustum, eye);
  cameraRoom = RoomAt(eye);
  GatherLamps(scenery, frustum, eye);
}

void Lighting::GatherRooms(const Scenery& scenery, const Frustum& frustum, Vec3 eye) {
  rooms.clear();
  rooms.reserve(scenery.rooms.capacity());
  for (const Room* room : scenery.rooms) {
    const Mat4& matrix = room->object.Matrix();
    Space space{.center = matrix[3],
                .extent = glm::abs(room->size * room->object.Scale()) * 0.5f + kRoomMargin,
                .right = Normalized(Vec2(matrix[0].x, matrix[0].z))};
    space.distance = DistanceToBox(space.ToLocal(eye), Vec3(0), space.extent);
    const Bounds box = Bounds{room->size * -0.5f, room->size * 0.5f}.Transformed(matrix);
    space.isSeen = frustum.Touches(space.center, box.Size() * 0.5f + kRoomMargin);
    rooms.push_back(space);
  }
  std::ranges::sort(rooms, {}, [](const Space& room) { return std::pair(!room.isSeen, room.distance); });
  litRooms = std::min<std::size_t>(std::ranges::count(rooms, true, &Space::isSeen), kMostRooms);
}

void Lighting::GatherLamps(const Scenery& scenery, const Frustum& frustum, Vec3 eye) {
  lamps.clear();
  // As much room as its scenery keeps, which is for every lamp made: one first lit now grows nothing.
  lamps.reserve(scenery.lights.capacity());
  for (const Light* light : scenery.lights) {
    const float intensity = light->intensity * (light->onlyAtNight ? atmosphere.darkness
                                                : light->onlyByDay ? 1 - atmosphere.darkness
                                                                   : 1);
    const Vec3 position = light->object.Position();
    float distance = glm::distance(position, eye);
    if (intensity <= 0 || distance > kFarthestLamp) continue;
    const bool isInView = frustum.Touches(position, Vec3(light->range));
    // A lamp behind the camera still lights the room before it, by way of the walls.
    if (!isInView && atmosphere.darkness <= 0) continue;
    const int room = RoomAt(position);
    if (room >= static_cast<int>(litRooms)) continue;
    if (room != kOutdoors) AddFill(rooms[room], *light, intensity);
    if (!isInView) continue;
    if (room != kOutdoors) distance += glm::min(rooms[room].distance * 2, kBehindWalls);
    lamps.push_back(
        {position, light->range, Linear(light->color) * intensity, BeamOf(*light), room, distance});
  }

  std::ranges::sort(lamps, {}, &Lamp::distance);
  const std::size_t most = CurrentQuality().lampsInView;
  const float cutoff = lamps.size() > most ? lamps[most].distance : kFarthestLamp;
  lamps.resize(std::min(lamps.size(), most));
  const float fade = glm::clamp(cutoff * 0.2f, 0.01f, kLampFade);
  for (Lamp& lamp : lamps) lamp.light *= Clamp01((cutoff - lamp.distance) / fade);
}

// By day the daylight drowns it.
void Lighting::AddFill(Space& room, const Light& light, float intensity) const {
  const float floor = 4 * room.extent.x * room.extent.z;
  const float covered = glm::min(light.range * light.range / floor, 1.0f);
  room.fill += Linear(light.color) * (intensity * covered * kBounce * atmosphere.darkness);
}

// Where margins overlap, the point is in the room that it lies deepest in.
int Lighting::RoomAt(Vec3 point) const {
  int found = kOutdoors;
  float deepest = 0;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const float depth = rooms[i].Clearance(point, Vec3(0), 1);
    if (depth <= deepest) continue;
    deepest = depth;
    found = static_cast<int>(i);
  }
  return found;
}

float Lighting::DistanceToRoomOf(Vec3 center, Vec3 extent) const {
  // Outer walls and what hangs on them may lie within the margin, but their middles do not lie inside.
  for (const Space& room : rooms) {
    if (room.Clearance(center, Vec3(kRoomMargin), 1) > 0 && room.Clearance(center, extent, 1) > 0) {
      return room.distance;
    }
  }
  return -1;
}

Reach Lighting::ReachOf(Vec3 center, Vec3 extent) const {
  Reach reach;
  bool outdoors = true;
  for (std::size_t i = 0; i < litRooms; ++i) {
    if (rooms[i].Clearance(center, extent, -1) <= kTouching) continue;
    reach.rooms |= 1u << i;
    outdoors = outdoors && rooms[i].Clearance(center, extent, 1) < 0;
  }
  reach.lamps = LampsReaching(center, extent, reach.rooms, outdoors);
  return reach;
}

Reach Lighting::ReachOfHeld(Vec3 center, Vec3 extent) const {
  const bool indoors = cameraRoom != kOutdoors && cameraRoom < static_cast<int>(litRooms);
  const std::uint32_t room = indoors ? 1u << cameraRoom : 0;
  return {room, LampsReaching(center, extent, room, !indoors), true};
}

std::uint32_t Lighting::LampsReaching(Vec3 center, Vec3 extent, std::uint32_t inRooms, bool outdoors) const {
  std::uint32_t reaching = 0;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const Lamp& lamp = lamps[i];
    const bool sharesSpace = lamp.room == kOutdoors ? outdoors : inRooms >> lamp.room & 1;
    if (sharesSpace && DistanceToBox(lamp.position, center, extent) < lamp.range) reaching |= 1u << i;
  }
  return reaching;
}

void Lighting::SetUniforms(const gl::Program& program, const Reach& reach) const {
  SetList(program, "uRooms", "uRoomsEnd", reach.rooms, kMostInDraw, [&](int index) {
    const Space& room = rooms[index];
    const Vec3 extent = room.extent + (reach.isHeld ? kHeldMargin : 0);
    return Entry{Vec4(room.center, index), Vec4(extent, room.fill.r),
                 Vec4(room.right, room.fill.g, room.fill.b)};
  });
  SetList(program, "uLamps", "uLampsEnd", reach.lamps, CurrentQuality().lampsInDraw, [&](int index) {
    const Lamp& lamp = lamps[index];
    return Entry{Vec4(lamp.position, 1 / lamp.range), Vec4(lamp.light, lamp.room), lamp.beam};
  });
}

}  // namespace engine
