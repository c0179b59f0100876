#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/string_map.h"

namespace engine {

/// A `<machine>` as it was read, with its names turned into indices. Animators share it.
class StateMachine {
 public:
  enum class ParameterKind { boolean, integer, real, trigger };

  struct Parameter {
    std::string name;
    ParameterKind kind;
    float initial = 0;
  };

  struct Condition {
    bool Holds(std::span<const float> values) const { return compare(values[parameter], operand) != negated; }

    std::size_t parameter;
    bool (*compare)(float, float);
    float operand = 0;
    bool negated = false;
  };

  struct Transition {
    std::size_t state = 0;
    std::vector<Condition> conditions;
    std::optional<std::size_t> trigger;
    std::optional<float> at;  // the share of the clip that must have been played
    float blend = 0;          // seconds
    Easing easing = Easing::smooth;
  };

  struct State {
    std::string name;
    const AnimationClip* clip = nullptr;
    std::vector<const AnimationTrack*> tracks;  // for each of the machine's properties; null where it rests
    float speed = 1;
    std::optional<std::size_t> speedParameter;
    bool reversed = false;
    std::vector<Transition> transitions;  // in the order in which they are tried
  };

  /// The clips must outlive it.
  StateMachine(const DataNode& node, const StringMap<AnimationClip>& clips);

  // A name that it lacks is a `DataError`.
  std::size_t ParameterIndex(std::string_view name, ParameterKind kind) const;
  std::size_t StateIndex(std::string_view name) const;
  std::size_t EventIndex(std::string_view name) const;

  bool usesRealTime;
  std::vector<Parameter> parameters;
  std::vector<State> states;  // it starts in the first
  std::vector<KeyedProperty> properties;
  std::vector<std::string> events;

 private:
  void AddParameter(const DataNode& node);
  void AddState(const DataNode& node, const StringMap<AnimationClip>& clips);
  std::size_t AddProperty(const KeyedProperty& property);
  void AddTransitions(const DataNode& node);
  Transition ReadTransition(const DataNode& node) const;
  void ReadConditions(const DataNode& node, bool negated, std::vector<Condition>& into) const;
  std::size_t ReadParameter(const DataNode& node, std::string_view attribute, ParameterKind kind) const;
  [[noreturn]] void FailToFind(std::string_view what, std::string_view name) const;

  std::string title;  // its place and name, for errors
};

}  // namespace engine
