#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/animation/animations.h"
#include "engine/animation/bound_property.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using ParameterKind = StateMachine::ParameterKind;

const StateMachine& MachineNamed(std::string_view name, const Object& user) {
  const StateMachine* machine = Animations::Instance->FindMachine(name);
  if (!machine) throw DataError(fmt::format("{}: data/animations/ has no machine '{}'", user.Path(), name));
  return *machine;
}

const StateMachine& MachineOf(const DataNode& node) {
  const StateMachine* machine = Animations::Instance->FindMachine(node.Text("machine"));
  if (!machine) node.Fail("machine", "is not a machine in data/animations/");
  return *machine;
}

/// A place in a clip, counted from the end when the state plays it backward.
float Mirrored(const StateMachine::State& state, float time) {
  return state.reversed ? state.clip->length - time : time;
}

// How far what is drawn may come from the animator's object as it moves, beyond where it stands at first.
constexpr float kSightSlack = 1;

/// Whether all that is below the object is drawn and nothing else, so that showing or hiding it out of sight
/// is as good as moving it.
bool IsOnlyDrawn(const Object& target) {
  bool onlyDrawn = true;
  target.ForEachBelow<Component>([&](const Component& component) {
    if (!dynamic_cast<const MeshRenderer*>(&component)) onlyDrawn = false;
  });
  return onlyDrawn;
}

/// How near a camera must come to see what the animator poses, or 0 where its poses always matter: it keys
/// more than where its objects stand and what of them shows, or what it moves holds what is heard, lit, met
/// or drawn from any distance. What it does not move, such as a figure's collider on its root, does not
/// count.
float SightRangeOf(std::span<const BoundProperty> properties, const Object& root) {
  using Kind = KeyedProperty::Kind;
  std::vector<const Object*> moved;
  bool mattersAnywhere = false;
  for (const BoundProperty& property : properties) {
    const Kind kind = property.Keyed().kind;
    const Object* target = property.Target();
    if (kind == Kind::other || (kind == Kind::active && target && !IsOnlyDrawn(*target)))
      mattersAnywhere = true;
    if (target && std::ranges::find(moved, target) == moved.end()) moved.push_back(target);
  }
  float range = 0;
  for (const Object* target : moved) {
    // A target below another one is visited with it.
    const auto isBelow = [&](const Object* above) {
      for (const Object* up = target->Parent(); up; up = up->Parent()) {
        if (up == above) return true;
      }
      return false;
    };
    if (std::ranges::any_of(moved, isBelow)) continue;
    target->ForEachBelow<Collider>([&](const Collider&) { mattersAnywhere = true; });
    target->ForEachBelow<Light>([&](const Light&) { mattersAnywhere = true; });
    target->ForEachBelow<AudioSource>([&](const AudioSource&) { mattersAnywhere = true; });
    target->ForEachBelow<Camera>([&](const Camera&) { mattersAnywhere = true; });
    const std::optional<float> drawn = DrawnRange(*target, root.Position());
    if (!drawn) mattersAnywhere = true;
    range = std::max(range, drawn.value_or(0));
  }
  return mattersAnywhere || range <= 0 ? 0 : range + kSightSlack;
}

}  // namespace

Animator::Animator(Object& object, std::string_view machine)
    : Animator(object, MachineNamed(machine, object)) {}

Animator::Animator(Object& object, const DataNode& node) : Animator(object, MachineOf(node)) {
  speed = node.Get("speed", speed);
}

Animator::Animator(Object& object, const StateMachine& machine)
    : Component(object),
      machine(machine),
      behaviours(machine.states.size()),
      clipEvents(machine.events.size()),
      valuedClipEvents(machine.events.size()) {
  for (const auto& parameter : machine.parameters) parameters.push_back(parameter.initial);
  properties.reserve(machine.properties.size());
  for (const KeyedProperty& property : machine.properties) properties.emplace_back(property, object);
}

Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) {
  SetParameter(machine.ParameterIndex(name, ParameterKind::boolean), value);
}

bool Animator::GetBool(std::string_view name) const {
  return parameters[machine.ParameterIndex(name, ParameterKind::boolean)] != 0;
}

void Animator::SetInt(std::string_view name, int value) {
  SetParameter(machine.ParameterIndex(name, ParameterKind::integer), static_cast<float>(value));
}

int Animator::GetInt(std::string_view name) const {
  return static_cast<int>(parameters[machine.ParameterIndex(name, ParameterKind::integer)]);
}

void Animator::SetFloat(std::string_view name, float value) {
  SetParameter(machine.ParameterIndex(name, ParameterKind::real), value);
}

float Animator::GetFloat(std::string_view name) const {
  return parameters[machine.ParameterIndex(name, ParameterKind::real)];
}

void Animator::SetTrigger(std::string_view name) {
  SetParameter(machine.ParameterIndex(name, ParameterKind::trigger), 1);
}

void Animator::ResetTrigger(std::string_view name) {
  SetParameter(machine.ParameterIndex(name, ParameterKind::trigger), 0);
}

void Animator::SetParameter(std::size_t index, float value) {
  if (std::exchange(parameters[index], value) != value) SetAnimating(true);
}

void Animator::Play(std::string_view name) {
  Enter(machine.StateIndex(name));
  if (IsShown()) ShowPose();
}

std::string_view Animator::State() const { return machine.states[state].name; }

Event<>& Animator::ClipEvent(std::string_view name) { return clipEvents[machine.EventIndex(name)]; }
Event<Animator::ClipValue>& Animator::ClipEventWithValue(std::string_view name) {
  return valuedClipEvents[machine.EventIndex(name)];
}

float Animator::NormalizedTime() const {
  const AnimationClip& clip = *machine.states[state].clip;
  if (clip.length <= 0) return 1;
  const double share = played / clip.length;
  return static_cast<float>(clip.loops ? share : std::min(share, 1.0));
}

bool Animator::IsInTransition() const { return blendLeft > 0; }

std::string_view Animator::ClipName() const {
  const bool leftWeighsMore = IsInTransition() && Ease(blendEasing, 1 - blendLeft / blendSeconds) < 0.5f;
  return machine.states[leftWeighsMore ? blendedFrom : state].clip->name;
}

Event<>& Animator::StateEntered(std::string_view name) {
  return behaviours[machine.StateIndex(name)].entered;
}
Event<>& Animator::StateLeft(std::string_view name) { return behaviours[machine.StateIndex(name)].left; }

Event<float>& Animator::StateUpdated(std::string_view name) {
  auto& updated = behaviours[machine.StateIndex(name)].updated;
  SetAnimating(true);
  return updated ? *updated : updated.emplace();
}

void Animator::OnCreate() {
  for (BoundProperty& property : properties) property.Bind();
  sightRange = SightRangeOf(properties, object);
}

bool Animator::IsInSight() const {
  return sightRange <= 0 || Camera::AnyWithin(object.Position(), sightRange);
}

void Animator::OnShow() {
  for (BoundProperty& property : properties) property.Forget();
  ShowPose();
}

void Animator::OnHide() {
  announcedState.reset();
  Enter(0);
}

void Animator::Enter(std::size_t nextState) {
  state = nextState;
  played = 0;
  blendLeft = 0;
  isAtStart = mustAnnounce = true;
  SetAnimating(true);
}

// A listener may play another state or hide the animator. Either sets `mustAnnounce`, which ends the frame.
void Animator::Animate(float dt) {
  if (machine.usesRealTime) dt = Time::Instance->RealDelta();
  Announce();
  if (mustAnnounce) return;

  const StateMachine::State& current = machine.states[state];
  const float step = dt * std::max(speed, 0.0f);
  const double from = std::exchange(isAtStart, false) ? -1 : played;
  played +=
      step * (current.speedParameter ? std::max(parameters[*current.speedParameter], 0.0f) : current.speed);
  blendLeft = std::max(blendLeft - step, 0.0f);
  const bool isInSight = IsInSight();
  if (isInSight) ShowPose();
  RaiseClipEvents(from);
  if (auto& updated = behaviours[state].updated; updated && !mustAnnounce) updated->Raise(dt);
  if (mustAnnounce) return;

  if (TakeTransition(from)) {
    if (isInSight) ShowPose();
    Announce();
  } else if (IsSettled()) {
    // Its last pose stands from now on, so it is shown at once even out of sight, and the animator rests.
    if (!isInSight) ShowPose();
    SetAnimating(false);
  }
}

void Animator::Announce() {
  if (!mustAnnounce) return;
  if (const auto previous = std::exchange(announcedState, std::nullopt)) behaviours[*previous].left.Raise();
  if (!IsShown()) return;
  mustAnnounce = false;
  announcedState = state;
  behaviours[state].entered.Raise();
}

void Animator::RaiseClipEvents(double from) {
  const StateMachine::State& current = machine.states[state];
  for (const AnimationClip::Cue& cue : current.clip->cues) {
    if (mustAnnounce || !current.clip->Passes(Mirrored(current, cue.time), from, played)) continue;
    const std::size_t event = machine.EventIndex(cue.event);
    clipEvents[event].Raise();
    if (!mustAnnounce) valuedClipEvents[event].Raise({cue.number, cue.text});
  }
}

bool Animator::TakeTransition(double from) {
  const AnimationClip& clip = *machine.states[state].clip;
  const auto isDue = [&](const StateMachine::Transition& transition) {
    // A loop is left as it passes the place; any other clip from that place on.
    if (transition.at && !clip.Passes(*transition.at * clip.length, clip.loops ? from : -1, played))
      return false;
    if (transition.trigger && parameters[*transition.trigger] == 0) return false;
    return std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return condition.Holds(parameters); });
  };
  const auto& transitions = machine.states[state].transitions;
  const auto transition = std::ranges::find_if(transitions, isDue);
  if (transition == transitions.end()) return false;

  if (transition->trigger) parameters[*transition->trigger] = 0;
  for (BoundProperty& property : properties) property.BeginBlend(clip.loops);
  blendedFrom = state;
  Enter(transition->state);
  blendLeft = blendSeconds = transition->blend;
  blendEasing = transition->easing;
  return true;
}

void Animator::ShowPose() {
  std::size_t timedState = machine.states.size();
  double timedPlayed = 0;
  float timedBlend = 0, time = 0, weight = 1;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    // Checked anew each time, since showing a child runs its components, which may play another state.
    const StateMachine::State& current = machine.states[state];
    if (state != timedState || played != timedPlayed || blendLeft != timedBlend) {
      timedState = state, timedPlayed = played, timedBlend = blendLeft;
      weight = blendLeft > 0 ? Ease(blendEasing, 1 - blendLeft / blendSeconds) : 1;
      time = Mirrored(current, current.clip->TimeAfter(played));
    }
    properties[i].Show(current.tracks[i], time, weight);
  }
}

bool Animator::IsSettled() const {
  const AnimationClip& clip = *machine.states[state].clip;
  return !clip.loops && played >= clip.length && blendLeft <= 0 && !behaviours[state].updated;
}

}  // namespace engine
