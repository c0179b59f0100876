#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/scene/animated.h"
#include "engine/scene/object.h"

namespace engine {

/// One keyed property on the object that one animator found for it.
class BoundProperty {
 public:
  /// A target that is missing and not optional is a `DataError`.
  BoundProperty(const KeyedProperty& property, Object& root);

  /// Takes how the target stands now as its rest pose. Its components must be there by now.
  void Bind();

  /// The next blend starts from what shows now. With `unwinds`, whole turns are dropped from a rotation.
  void BeginBlend(bool unwinds);
  /// Shows the track's value, or the rest without one, so far into the blend. It writes only a change.
  void Show(const AnimationTrack* track, float time, float weight);
  /// Makes the next `Show` write, whatever was shown before.
  void Forget() { isStale = true; }
  /// The object that it keys, if it was found.
  const Object* Target() const { return target.Get(); }
  const KeyedProperty& Keyed() const { return property; }

 private:
  void FollowOwnObject();
  void Write(Vec4 value);

  const KeyedProperty& property;
  Ref<Object> target;
  Animated::Setter setter;
  std::optional<Vec4> rest;  // as a track would key it
  Vec3 restVector;           // the position or the scale
  Quat restRotation;
  std::optional<Vec4> shown;
  std::optional<Vec4> blendStart;
  bool isStale = true;
};

}  // namespace engine
