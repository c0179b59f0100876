#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

/// Runs a state machine from `data/animations/`, whose clips key the properties of its object's named
/// children. In a model or a screen: `<animator machine="door"/>`.
///
/// Parameters can be set and read while it is hidden. A name that the machine lacks is a `DataError`.
class Animator : public Component {
 public:
  Animator(Object& object, std::string_view machine);
  Animator(Object& object, const DataNode& node);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void ToggleBool(std::string_view name) { SetBool(name, !GetBool(name)); }
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);

  /// Jumps to the start of a state.
  void Play(std::string_view state);
  std::string_view State() const;

  /// Raised when a clip passes its `<event name="...">`.
  Event<>& ClipEvent(std::string_view name);
  /// A state's behaviours: what is to happen as it is entered, in each of its frames, and as it is left.
  Event<>& StateEntered(std::string_view state);
  Event<float>& StateUpdated(std::string_view state);
  Event<>& StateLeft(std::string_view state);

  float speed = 1;
};

}  // namespace engine
