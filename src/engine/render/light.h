#pragma once

#include "engine/core/color.h"
#include "engine/render/scenery.h"
#include "engine/scene/animated.h"

namespace engine {

/// A lamp. In data: `<light color="lamplight" intensity="1" range="5" cone="60" night="true"/>`; `day="true"`
/// for the daylight that fills a room, which fades as the sun goes down.
class Light : public SceneryMember<Light, &Scenery::lights>, public Animated {
 public:
  explicit Light(Object& object) : SceneryMember(object) {}
  Light(Object& object, const DataNode& node);

  /// Clips can key "intensity".
  Setter AnimatedProperty(std::string_view name) override;

  Color color;
  float intensity = 1;
  float range = 5;
  /// Above 0 it shines along its object's forward, this many degrees wide.
  float cone = 0;
  bool onlyAtNight = false;
  bool onlyByDay = false;
};

/// Shines along its object's forward. The sky, the ambient light and the fog of its world follow its height,
/// through dusk into a night that can still be played in. In data: `<sun/>`.
class Sun : public SceneryMember<Sun, &Scenery::suns> {
 public:
  using SceneryMember::SceneryMember;

  /// From 0 by day to 1 at night.
  float Darkness() const;
};

/// A box of indoor space about its object's origin. A lamp inside lights that room alone, and the ambient
/// light there is the room's own. In data: `<room size="4 2.7 5"/>`.
class Room : public SceneryMember<Room, &Scenery::rooms> {
 public:
  Room(Object& object, Vec3 size) : SceneryMember(object), size(size) {}
  Room(Object& object, const DataNode& node);

  Vec3 size;
};

}  // namespace engine
