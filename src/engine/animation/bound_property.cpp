/*
 * Carries one keyed property from a clip's track to the object or component that it moves. The
 * constructor finds the target, `Bind` records its rest pose, and `Show` builds on both: it takes
 * the track's value or the rest, mixes it with the start of a blend and writes the result. Keys
 * for position, rotation and scale are relative to the rest pose, so one clip fits objects that
 * stand in different places.
 */
#include "engine/animation/bound_property.h"

#include <fmt/core.h>

#include <utility>

namespace engine {

using Kind = KeyedProperty::Kind;

BoundProperty::BoundProperty(const KeyedProperty& property, Object& root) : property(property) {
  if (Object* found = property.target.empty() ? &root : root.TryFind(property.target)) {
    target = *found;
  } else if (!property.optional) {
    throw DataError(fmt::format("{}: {} has no '{}'", property.where, root.Path(), property.target));
  }
}

void BoundProperty::Bind() {
  if (!target) return;
  if (property.kind != Kind::other) {
    restVector = property.kind == Kind::scale ? target->LocalScale() : target->LocalPosition();
    restRotation = target->LocalRotation();
    // The rest in a track's terms: 0 for no offset or turn, 1 for an unchanged scale, 1 or 0 for
    // active. `shown` starts the same, since `FollowOwnObject` reads it before the first write.
    rest = shown = Vec4(property.kind == Kind::active ? target->IsActive() : property.kind == Kind::scale);
    return;
  }
  rest = property.rest;
  target->ForEach<Animated>([this](Animated& component) {
    // The first component that offers a setter keeps the property.
    if (!setter) setter = component.AnimatedProperty(property.name);
  });
  if (!setter && !property.optional) {
    throw DataError(
        fmt::format("{}: {} has no property '{}'", property.where, target->Path(), property.name));
  }
}

void BoundProperty::BeginBlend(bool unwinds) {
  blendStart = shown;
  if (!blendStart || !unwinds || property.kind != Kind::rotation) return;
  for (int axis = 0; axis < 3; ++axis) (*blendStart)[axis] = DeltaAngle(0, (*blendStart)[axis]);
}

void BoundProperty::Show(const AnimationTrack* track, float time, float weight) {
  if (!target || (!track && !rest)) return;
  Vec4 value = track ? track->ValueAt(time) : *rest;
  if (weight != 1 && blendStart) {
    // What either pose shows stays active all through the blend, so that it can be seen coming or going.
    value =
        property.kind == Kind::active ? glm::max(*blendStart, value) : glm::mix(*blendStart, value, weight);
  }
  if (!std::exchange(isStale, false) && value == shown) return;
  // Must run while `shown` still holds the value last written; with the new one, the clip's own
  // change would pass for a move by the game.
  if (property.target.empty()) FollowOwnObject();
  shown = value;
  Write(value);
}

// The game places the animator's own object as it likes, and the rest pose goes along.
void BoundProperty::FollowOwnObject() {
  // With a rest of 5 and 2 shown, 7 was written; if the game has since put it at 10, the rest
  // becomes 8.
  if (property.kind == Kind::position && target->LocalPosition() != restVector + Vec3(*shown)) {
    restVector = target->LocalPosition() - Vec3(*shown);
  } else if (property.kind == Kind::rotation && target->LocalRotation() != restRotation * Euler(*shown)) {
    restRotation = glm::normalize(target->LocalRotation() * glm::inverse(Euler(*shown)));
  } else if (property.kind == Kind::scale) {
    for (int axis = 0; axis < 3; ++axis) {
      const float scale = target->LocalScale()[axis], factor = (*shown)[axis];
      // A factor of 0 cannot be divided out, so the scale as found becomes the rest.
      if (scale != restVector[axis] * factor) restVector[axis] = factor == 0 ? scale : scale / factor;
    }
  }
}

void BoundProperty::Write(Vec4 value) {
  switch (property.kind) {
    case Kind::position:
      return target->SetLocalPosition(restVector + Vec3(value));
    case Kind::rotation:
      return target->SetLocalRotation(restRotation * Euler(value));
    case Kind::scale:
      return target->SetLocalScale(restVector * Vec3(value));
    case Kind::active:
      return target->SetActive(value.x != 0);
    case Kind::other:
      if (setter) setter(value);
  }
}

}  // namespace engine
