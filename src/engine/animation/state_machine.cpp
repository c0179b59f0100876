/*
 * Turns a machine's data node into tables that refer to each other by index, so that names need
 * not be looked up while it runs. The constructor reads parameters, then states with their clips,
 * then transitions, each step resolving names against the tables of the steps before. The clips of
 * all states share one list of properties, and each state holds its tracks in the order of that
 * list. Bad data fails while it is read; the public index lookups serve names that come later, and
 * throw when one is unknown or of the wrong kind.
 */
#include "engine/animation/state_machine.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using ParameterKind = StateMachine::ParameterKind;

// Gives every comparison the same plain function type, so that the table below and
// `Condition::compare` can hold any of them.
template <template <class> class Comparison>
bool Compare(float value, float operand) {
  return Comparison<float>()(value, operand);
}

constexpr Named<bool (*)(float, float)> kComparisons[] = {
    {"==", Compare<std::equal_to>},   {"!=", Compare<std::not_equal_to>}, {"<", Compare<std::less>},
    {"<=", Compare<std::less_equal>}, {">", Compare<std::greater>},       {">=", Compare<std::greater_equal>},
};
// In the order of the enum, because `NameOf` uses the kind as an index into this table.
constexpr Named<ParameterKind> kParameterKinds[] = {{"bool", ParameterKind::boolean},
                                                    {"int", ParameterKind::integer},
                                                    {"float", ParameterKind::real},
                                                    {"trigger", ParameterKind::trigger}};
constexpr Named<bool> kClockIsReal[] = {{"game", false}, {"real", true}};

// Stands in for the clip of a state that names none, so that `State::clip` is not null once the
// state is read.
const AnimationClip kRestPose;

template <class List>
std::optional<std::size_t> IndexOf(const List& list, std::string_view name) {
  for (std::size_t i = 0; i < std::size(list); ++i) {
    if (list[i].name == name) return i;
  }
  return std::nullopt;
}

std::string_view NameOf(ParameterKind kind) { return kParameterKinds[static_cast<int>(kind)].name; }

}  // namespace

// The order of the passes matters. A state's speed may name a parameter declared after it, and a
// transition may lead to a state further down, so each kind is complete before it is referred to.
// "any" goes before "state" so that the transitions shared by all states come first in each list
// and are tried first.
StateMachine::StateMachine(const DataNode& node, const StringMap<AnimationClip>& clips)
    : usesRealTime(node.Choice("clock", kClockIsReal, false)),
      title(fmt::format("{}: the machine '{}'", node.Where(), node.Text("name"))) {
  for (const DataNode& child : node.children) {
    // Every other kind of child is taken for a parameter, and `AddParameter` refuses those it does
    // not know.
    if (child.kind != "state" && child.kind != "any") AddParameter(child);
  }
  for (const DataNode& child : node.children) {
    if (child.kind == "state") AddState(child, clips);
  }
  if (states.empty()) node.Fail("a machine needs a <state>");
  // A state read early knows only the properties found up to then. If the first clip keys two and
  // a later one adds a third, the first state gets a null there and rests in it.
  for (State& state : states) state.tracks.resize(properties.size());
  for (const std::string_view kind : {"any", "state"}) {
    for (const DataNode& child : node.children) {
      if (child.kind == kind) AddTransitions(child);
    }
  }
}

void StateMachine::AddParameter(const DataNode& node) {
  const auto kind = IndexOf(kParameterKinds, node.kind);
  if (!kind) node.Fail(fmt::format("<{}> means nothing in a machine", node.kind));
  Parameter parameter{node.Text("name"), kParameterKinds[*kind].value};
  if (IndexOf(parameters, parameter.name)) node.Fail("name", "is taken");
  // Values are all kept as floats, so true starts as 1. A trigger has no starting value to read
  // and stays at 0.
  if (parameter.kind == ParameterKind::boolean) parameter.initial = node.Get("value", false);
  if (parameter.kind == ParameterKind::integer) parameter.initial = node.Get("value", 0);
  if (parameter.kind == ParameterKind::real) parameter.initial = node.Get("value", 0.0f);
  parameters.push_back(std::move(parameter));
}

void StateMachine::AddState(const DataNode& node, const StringMap<AnimationClip>& clips) {
  State state{.name = node.Text("name"), .clip = &kRestPose, .reversed = node.Get("reverse", false)};
  if (IndexOf(states, state.name)) node.Fail("name", "is taken");
  // A number is a fixed speed; text that does not parse as one must name a float parameter, which
  // then supplies the speed.
  if (const auto speed = ParseFloat(node.Text("speed", "1"))) {
    if (*speed < 0) node.Fail("speed", "is negative: use reverse=\"true\"");
    state.speed = *speed;
  } else {
    state.speedParameter = ReadParameter(node, "speed", ParameterKind::real);
  }
  if (const std::string name = node.Text("clip", ""); !name.empty()) {
    if (!clips.contains(name)) node.Fail("clip", "is not the name of a clip");
    state.clip = &clips.at(name);
  }

  for (const AnimationTrack& track : state.clip->tracks) {
    const std::size_t property = AddProperty(track.property);
    // `AddProperty` may just have lengthened the list, so the slot has to exist before it is
    // tested and filled.
    state.tracks.resize(properties.size());
    if (state.tracks[property]) throw DataError(track.property.where + ": the clip keys this twice");
    state.tracks[property] = &track;
  }
  for (const AnimationClip::Cue& cue : state.clip->cues) {
    // Clips that raise the same event share one entry, and so one index.
    if (std::ranges::count(events, cue.event) == 0) events.push_back(cue.event);
  }
  states.push_back(std::move(state));
}

// Returns the index of the entry with the same target and name, or appends one. Merged entries are
// optional only if every clip says so: one clip that needs the target makes it required for the
// whole machine. The first rest value given is kept. Entries are not removed or reordered here, so
// indices handed out earlier stay valid.
std::size_t StateMachine::AddProperty(const KeyedProperty& property) {
  for (std::size_t i = 0; i < properties.size(); ++i) {
    KeyedProperty& known = properties[i];
    if (known.target != property.target || known.name != property.name) continue;
    known.optional &= property.optional;
    if (!known.rest) known.rest = property.rest;
    return i;
  }
  properties.push_back(property);
  return properties.size() - 1;
}

void StateMachine::AddTransitions(const DataNode& node) {
  for (const DataNode& child : node.children) {
    const Transition transition = ReadTransition(child);
    if (node.kind == "state") {
      states[StateIndex(node.Text("name"))].transitions.push_back(transition);
      continue;
    }
    // A condition that keeps holding must not keep starting its own state anew; a trigger may.
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (i != transition.state || transition.trigger) states[i].transitions.push_back(transition);
    }
  }
}

StateMachine::Transition StateMachine::ReadTransition(const DataNode& node) const {
  node.ExpectKind("to");
  const auto state = IndexOf(states, node.Text("state"));
  if (!state) node.Fail("state", "is not a state of this machine");
  Transition transition{.state = *state,
                        .blend = node.Get("blend", 0.0f),
                        .easing = node.Choice("ease", kEasings, Easing::smooth)};
  // Both attributes feed one list, so with when="open" unless="locked" the first must hold and the
  // second must not.
  ReadConditions(node, false, transition.conditions);
  ReadConditions(node, true, transition.conditions);
  if (node.Has("trigger")) transition.trigger = ReadParameter(node, "trigger", ParameterKind::trigger);
  if (node.Has("at")) {
    // "end" is the same as 1, the whole clip played.
    transition.at = node.Text("at") == "end" ? 1 : node.Get<float>("at");
    if (*transition.at < 0 || *transition.at > 1) node.Fail("at", "must be \"end\", or from 0 to 1");
  }
  if (transition.conditions.empty() && !transition.trigger && !transition.at) {
    node.Fail("a transition needs one of when, unless, trigger and at");
  }
  return transition;
}

// when="seated and mood > 2" needs all of its conditions; unless="seated or mood > 2" needs none to hold.
void StateMachine::ReadConditions(const DataNode& node, bool negated, std::vector<Condition>& into) const {
  const std::string_view attribute = negated ? "unless" : "when", joint = negated ? "or" : "and";
  // Must outlive `words`, whose views point into it.
  const std::string text = node.Text(attribute, "");
  const std::vector<std::string_view> words = Words(text);
  for (auto word = words.begin(); word != words.end();) {
    const auto end = std::find(word, words.end(), joint);
    const auto parameter = IndexOf(parameters, *word);
    if (!parameter || parameters[*parameter].kind == ParameterKind::trigger) {
      node.Fail(attribute, fmt::format("names '{}', which is no bool, int or float of this machine", *word));
    }
    // A name on its own asks whether the value is not 0. For unless="seated or mood > 2" each part
    // is negated by itself: with seated 0 and mood 1 both comparisons are false, so both
    // conditions hold and the transition may go.
    Condition condition{.parameter = *parameter, .compare = Compare<std::not_equal_to>, .negated = negated};
    if (end - word != 1) {
      // Apart from a lone name, only three words are accepted, as in "mood > 2"; any other count
      // leaves the operand empty and fails below.
      const auto comparison = end - word == 3 ? IndexOf(kComparisons, word[1]) : std::nullopt;
      const auto operand = comparison ? ParseFloat(word[2]) : std::nullopt;
      if (!operand) node.Fail(attribute, fmt::format("must read like \"open {} count >= 2\"", joint));
      condition.compare = kComparisons[*comparison].value;
      condition.operand = *operand;
    }
    into.push_back(condition);
    word = end == words.end() ? end : end + 1;
  }
}

// For names within the machine's own data, so the error points at the node; `ParameterIndex` does
// the same for callers and reports the machine's title.
std::size_t StateMachine::ReadParameter(const DataNode& node, std::string_view attribute,
                                        ParameterKind kind) const {
  const auto index = IndexOf(parameters, node.Text(attribute));
  if (!index || parameters[*index].kind != kind) {
    node.Fail(attribute, fmt::format("is not a <{}> of this machine", NameOf(kind)));
  }
  return *index;
}

std::size_t StateMachine::ParameterIndex(std::string_view name, ParameterKind kind) const {
  const auto index = IndexOf(parameters, name);
  // A parameter of another kind counts as not found, so asking for an int by a bool's name throws
  // too.
  if (!index || parameters[*index].kind != kind) FailToFind(NameOf(kind), name);
  return *index;
}

std::size_t StateMachine::StateIndex(std::string_view name) const {
  const auto index = IndexOf(states, name);
  if (!index) FailToFind("state", name);
  return *index;
}

std::size_t StateMachine::EventIndex(std::string_view name) const {
  const auto event = std::ranges::find(events, name);
  if (event == events.end()) FailToFind("clip event", name);
  return event - events.begin();
}

void StateMachine::FailToFind(std::string_view what, std::string_view name) const {
  throw DataError(fmt::format("{} has no {} '{}'", title, what, name));
}

}  // namespace engine
