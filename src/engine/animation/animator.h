#pragma once

#include <cmath>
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
  /// Takes back a trigger that no transition has used yet.
  void ResetTrigger(std::string_view name);

  /// Jumps to the start of a state.
  void Play(std::string_view state);
  std::string_view State() const;

  /// What a clip's `<event name="kick" time="0.3" value="2"/>` carries: its number, and its text as written.
  /// An event without a value carries 0 and an empty text; one with a text that is no number carries 0.
  struct ClipValue {
    float number = 0;
    std::string_view text;

    int Int() const { return static_cast<int>(std::lround(number)); }
  };

  /// Raised when a clip passes its `<event name="...">`.
  Event<>& ClipEvent(std::string_view name);
  /// The same events with what they carry, heard just after `ClipEvent`.
  Event<ClipValue>& ClipEventWithValue(std::string_view name);

  /// Of the state in force: the seconds played of its clip over the clip's length. A loop counts its rounds
  /// on, so 2.25 is a quarter into its third round; a clip that does not loop stays at 1 once it is over,
  /// and a state without a clip is at 1 at once. It starts at 0 as soon as a transition leads in, while the
  /// state that was left still fades out.
  float NormalizedTime() const;
  /// While the state that was left still fades out, which `State()` no longer names.
  bool IsInTransition() const;
  /// Of the clip that weighs most in the pose: the state's own, or that of the state that was left while it
  /// weighs more than half. Empty where that state has no clip.
  std::string_view ClipName() const;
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
  std::vector<Event<ClipValue>> valuedClipEvents;

  std::size_t state = 0;
  std::size_t blendedFrom = 0;  // the state that was left as the blend began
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
