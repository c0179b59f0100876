#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

class BoundProperty;
class StateMachine;

/// Runs a state machine from `data/animations/`, whose clips key the properties of its object's named
/// children. In a model or a screen: `<animator machine="door"/>`.
///
/// A figure that only draws near, such as a passer-by with a `range`, is not posed while no camera is near
/// enough to see it: its clips, events and transitions go on, and it shows the pose of the moment again as
/// soon as one comes near.
///
/// Hiding it drops its state without a `StateLeft`, and it is shown in the first state's pose again. Its
/// parameters stay, and can be set and read while it is hidden. A name that the machine lacks is a
/// `DataError`.
class Animator : public Component {
 public:
  Animator(Object& object, std::string_view machine);
  Animator(Object& object, const DataNode& node);
  ~Animator() override;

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

  /// Of clips and blends alike. At 0 it stands still.
  float speed = 1;

 private:
  struct Behaviours {
    Event<> entered, left;
    std::optional<Event<float>> updated;  // once it is asked for, the state never sleeps
  };

  Animator(Object& object, const StateMachine& machine);

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void Animate(float dt) override;

  void SetParameter(std::size_t index, float value);
  void Enter(std::size_t nextState);
  void Announce();
  void RaiseClipEvents(double from);
  bool TakeTransition(double from);
  void ShowPose();
  bool IsSettled() const;
  /// Whether a camera is near enough to draw what it poses.
  bool IsInSight() const;

  const StateMachine& machine;
  std::vector<float> parameters;
  std::vector<BoundProperty> properties;
  std::vector<Behaviours> behaviours;
  std::vector<Event<>> clipEvents;

  std::size_t state = 0;
  std::optional<std::size_t> announcedState;
  bool mustAnnounce = true;
  bool isAtStart = true;  // so that an event at time 0 is still to come
  double played = 0;      // seconds of the clip, over all its rounds
  float blendSeconds = 0;
  float blendLeft = 0;
  Easing blendEasing = Easing::smooth;
  /// Beyond this from every camera nothing that it poses is drawn; 0 where that is never so.
  float sightRange = 0;
};

}  // namespace engine
