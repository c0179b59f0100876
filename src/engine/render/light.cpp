/*
 * Reads lamps and rooms from data, where a light's absent settings keep their members' defaults,
 * and works out from the sun's direction how dark it is.
 */
#include "engine/render/light.h"

#include "engine/data/data_node.h"

namespace engine {

Light::Light(Object& object, const DataNode& node) : SceneryMember(object) {
  color = node.Get("color", color);
  intensity = node.Get("intensity", intensity);
  range = node.Get("range", range);
  cone = node.Get("cone", cone);
  onlyAtNight = node.Get("night", onlyAtNight);
  onlyByDay = node.Get("day", onlyByDay);
  if (range <= 0) node.Fail("range", "must be above 0");
  if (cone < 0 || cone > 180) node.Fail("cone", "must be from 0 to 180");
  if (onlyAtNight && onlyByDay) node.Fail("day", "cannot go with night");
  SetEnabled(node.Get("enabled", true));
}

Animated::Setter Light::AnimatedProperty(std::string_view name) {
  if (name != "intensity") return {};
  // The setter holds `this`, so it must not be called once the light is gone.
  return [this](Vec4 value) { intensity = value.x; };
}

float Sun::Darkness() const { return glm::smoothstep(-0.14f, 0.1f, object.Forward().y); }

Room::Room(Object& object, const DataNode& node) : Room(object, node.Get<Vec3>("size")) {
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) node.Fail("size", "must be above 0 each way");
}

}  // namespace engine
