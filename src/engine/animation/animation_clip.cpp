/*
 * Reads a clip from its data node and answers what it shows and passes at a given time. The
 * constructor turns each child into an event or a track and stretches the length to the last of
 * them. ReadKeys makes sure that a track has at least one key and that times never run backward,
 * which ValueAt relies on. TimeAfter and Passes take the whole time played, which in a loop may
 * span many rounds.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/data/palette.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using Kind = KeyedProperty::Kind;

// A property with any other name stays Kind::other.
constexpr Named<Kind> kObjectProperties[] = {{"position", Kind::position},
                                             {"rotation", Kind::rotation},
                                             {"scale", Kind::scale},
                                             {"active", Kind::active}};

/// One number fills the whole vector.
std::optional<Vec4> ParseNumbers(std::string_view text, Kind kind) {
  const auto words = Words(text);
  // "2" gives 2 in every part, and "1 2 3" sets the first three. Two or four numbers suit only
  // `other`, and the limit of four keeps the writes below inside the vector.
  const bool countFits = words.size() == 1 || words.size() == 3 || (kind == Kind::other && words.size() <= 4);
  if (words.empty() || !countFits) return std::nullopt;
  Vec4 value;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto number = ParseFloat(words[i]);
    if (!number) return std::nullopt;
    value[i] = *number;
  }
  return words.size() == 1 ? Vec4(value.x) : value;
}

Vec4 ReadValue(const DataNode& node, std::string_view attribute, std::string_view text, Kind kind) {
  text = Trimmed(text);
  if (text == "true" || text == "false") return Vec4(text == "true");
  if (const auto numbers = ParseNumbers(text, kind)) return *numbers;
  const auto color = kind == Kind::other ? Palette::Instance->Parse(text) : std::nullopt;
  if (!color) node.Fail(attribute, fmt::format("has a value that does not suit its property: '{}'", text));
  return {color->r, color->g, color->b, color->a};
}

std::vector<AnimationTrack::Key> ReadKeys(const DataNode& node, Kind kind) {
  // A lone `value` becomes one key at 0, which ValueAt holds through the whole clip.
  if (!node.Has("keys")) return {{0, ReadValue(node, "value", node.Text("value"), kind)}};

  std::vector<AnimationTrack::Key> keys;
  const std::string all = node.Text("keys");
  // Runs at least once, so an empty `keys` fails below instead of giving a track without keys. A
  // closing semicolon is allowed.
  for (std::string_view rest = all; keys.empty() || !Trimmed(rest).empty();) {
    const std::string_view key = rest.substr(0, rest.find(';'));
    // The last key has no semicolon after it, so the step is capped at what is left.
    rest.remove_prefix(std::min(key.size() + 1, rest.size()));
    const std::size_t colon = key.find(':');
    const auto time = colon == key.npos ? std::nullopt : ParseFloat(key.substr(0, colon));
    if (!time) node.Fail("keys", "must read \"time: value; time: value\"");
    // Equal times are allowed and make a jump: with "0: 1; 1: 1; 1: 5" the value is 1 until time
    // 1, and 5 from there.
    if (*time < (keys.empty() ? 0 : keys.back().time))
      node.Fail("keys", "must be in the order of their times");
    keys.push_back({*time, ReadValue(node, "keys", key.substr(colon + 1), kind)});
  }
  return keys;
}

AnimationTrack ReadTrack(const DataNode& node, Easing easing, bool optional) {
  KeyedProperty property{.target = node.Text("target", ""),
                         .name = node.Text("property"),
                         .optional = node.Get("optional", optional),
                         .where = node.Where()};
  for (const auto& [name, kind] : kObjectProperties) {
    if (name == property.name) property.kind = kind;
  }
  const Kind kind = property.kind;
  if (kind == Kind::active && property.target.empty()) node.Fail("an animator cannot hide its own object");
  if (kind == Kind::other && node.Has("rest"))
    property.rest = ReadValue(node, "rest", node.Text("rest"), kind);
  return {std::move(property), ReadKeys(node, kind),
          kind == Kind::active ? Easing::step : node.Choice("ease", kEasings, easing)};
}

}  // namespace

Vec4 AnimationTrack::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Ease(easing, InverseLerp(last.time, next->time, time));
}

AnimationClip::AnimationClip(const DataNode& node) : name(node.Text("name")), loops(node.Get("loop", false)) {
  const Easing easing = node.Choice("ease", kEasings, Easing::smooth);
  const bool optional = node.Get("optional", false);
  for (const DataNode& child : node.children) {
    if (child.kind == "event") {
      Cue& cue = cues.emplace_back(Cue{child.Text("name"), child.Get<float>("time")});
      if (cue.time < 0) child.Fail("time", "lies before the clip");
      cue.text = child.Text("value", "");
      cue.number = ParseFloat(cue.text).value_or(0);
      length = std::max(length, cues.back().time);
    } else {
      child.ExpectKind("track");
      length = std::max(length, tracks.emplace_back(ReadTrack(child, easing, optional)).keys.back().time);
    }
  }
  // Stable, so events at the same time keep their order in the file.
  std::ranges::stable_sort(cues, {}, &Cue::time);
  // A given length may hold the last pose longer but not cut it off: with a last key at 1.2, a
  // length of 2 is fine and 1 fails.
  if (node.Get("length", length) < length) node.Fail("length", "ends before the last key or event");
  length = node.Get("length", length);
  // TimeAfter and Passes divide by the length of a loop.
  if (loops && length <= 0) node.Fail("a clip that loops needs a length");
}

float AnimationClip::TimeAfter(double played) const {
  // With a length of 2, 5 seconds played give 1 in a loop and 2 otherwise.
  return static_cast<float>(loops ? std::fmod(played, length) : std::min<double>(played, length));
}

bool AnimationClip::Passes(float time, double from, double to) const {
  // Also keeps a loop entered with `from` at -1 from counting a round before its start.
  if (to < time) return false;
  // Counts rounds: with length 2 and time 0.5, going from 2.4 to 2.6 turns 0.95 into 1.05, so the
  // place is passed.
  return from < time || (loops && std::floor((from - time) / length) < std::floor((to - time) / length));
}

}  // namespace engine
