#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/math.h"

namespace engine {

/// One property of one named object.
struct KeyedProperty {
  /// The first three are relative to the rest pose. `other` belongs to an `Animated` component.
  enum class Kind { position, rotation, scale, active, other };

  std::string target;  // empty for the animator's own object
  std::string name;
  Kind kind = Kind::other;
  bool optional = false;
  /// What an `other` property returns to where a state does not key it. Without one it stays as it is.
  std::optional<Vec4> rest;
  std::string where;  // the track's file and line
};

/// How a property changes in a clip.
struct AnimationTrack {
  struct Key {
    float time = 0;
    Vec4 value;
  };

  /// Beyond its first and last key it keeps their values.
  Vec4 ValueAt(float time) const;

  KeyedProperty property;
  std::vector<Key> keys;
  Easing easing = Easing::smooth;
};

struct AnimationClip {
  struct Cue {
    std::string event;
    float time = 0;
    /// What `value` holds: a number, or a text whose number is 0.
    float number = 0;
    std::string text;
  };

  AnimationClip() = default;
  explicit AnimationClip(const DataNode& node);

  /// The place in the clip after playing for so long.
  float TimeAfter(double played) const;
  /// Whether playing on from just after `from` up to `to` passes a place in the clip, in any of its rounds.
  bool Passes(float time, double from, double to) const;

  std::string name;  // empty for a state without a clip
  std::vector<AnimationTrack> tracks;
  std::vector<Cue> cues;
  float length = 0;
  bool loops = false;
};

}  // namespace engine
