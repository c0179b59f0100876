/*
 * Turns posted events into the state of keys, buttons and axes, one frame at a time. Events wait
 * until BeginFrame, which first ages the switches and clears the strokes of the last frame, then
 * applies what was posted. A key event passes through Take to SetKey, which moves the key's own
 * switch and those of its buttons. Bindings hold pointers to keys and buttons, so the tables must
 * keep their entries in place as they grow.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsSeenWhileTyping(std::string_view key) { return key == "Return" || key == "Keypad Enter"; }

// "menu/accept" belongs to the group "menu"; a name without a slash belongs to the empty group.
std::string_view GroupOf(std::string_view binding) {
  const auto slash = binding.find('/');
  return slash == std::string_view::npos ? std::string_view() : binding.substr(0, slash);
}

void AddGroup(std::vector<std::string>& groups, std::string_view group) {
  if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.emplace_back(group);
}

template <class T>
T& Bound(NameTable<T>& bindings, std::string_view kind, std::string_view name) {
  T* found = bindings.Find(name);
  if (!found) throw DataError(fmt::format("the input bindings have no {} '{}'", kind, name));
  return *found;
}

}  // namespace

void Switch::BeginFrame() {
  wentDown = false;
  // A switch pressed and released within one frame is still held here, although it has no holders.
  // Its release is shown now, one frame after its press. This must be worked out before held is
  // overwritten.
  wentUp = held && holders == 0;
  held = holders > 0;
}

void Switch::Press() {
  if (holders++ == 0) wentDown = held = true;
  Changed();
}

void Switch::Release() {
  // Several keys may hold one switch, and only the last to let go releases it. After a press in
  // the same frame the count still drops, but the rest is left to BeginFrame, so that the press is
  // seen.
  if (holders == 0 || --holders > 0 || wentDown) return;
  held = false;
  wentUp = true;
  Changed();
}

void Switch::Changed() {
  if (changing && !std::exchange(isListed, true)) changing->push_back(this);
}

Input::Input(const DataNode& bindings) : freeMouseKey(bindings.Text("free-mouse", "")) {
  changing.reserve(32);
  for (const DataNode& binding : bindings.children) {
    if (binding.kind == "axis") {
      ReadAxis(binding);
    } else {
      ReadButton(binding);
    }
  }
  bindings.RejectUnread();
  stroked.reserve(axes.Size());
}

void Input::ReadButton(const DataNode& button) {
  button.ExpectKind("button");
  const std::string name = button.Text("name");
  Switch& state = buttons.Get(name, changing);
  for (const DataNode& key : button.children) {
    key.ExpectKind("key");
    KeyState& bound = KeyOf(key.Text("name"));
    bound.buttons.push_back({&state, std::string(GroupOf(name))});
    AddGroup(bound.groups, GroupOf(name));
  }
}

Input::KeyState& Input::KeyOf(std::string_view name) {
  if (KeyState* known = keys.Find(name)) return *known;
  KeyState& key = keys.Get(name);
  key.state = Switch(changing);
  return key;
}

void Input::ReadAxis(const DataNode& axis) {
  const std::string name = axis.Text("name");
  AxisState& state = axes.Get(name);
  state.group = GroupOf(name);
  state.mouse = axis.Get("mouse", Vec2(0));
  for (const DataNode& key : axis.children) {
    key.ExpectKind("key");
    KeyState& bound = KeyOf(key.Text("name"));
    const std::string modifier = key.Text("with", "");
    state.keys.push_back({&bound, modifier.empty() ? nullptr : &KeyOf(modifier), key.Get<float>("value")});
    AddGroup(bound.groups, state.group);
    // Walking by the keys is only for the player's own axes.
    if (state.group.empty()) bound.movesAxis = true;
  }
}

void Input::Post(const InputEvent& event) { posted.push_back(event); }

void Input::BeginFrame(float realSeconds) {
  // Axis divides by this, so a frame of no length must not make it zero.
  frameSeconds = std::max(realSeconds, 1e-4f);
  // Ageing comes before the new events, so what they set lasts until the next call. A switch at
  // rest leaves the list and loses its flag in one step, so that Changed can list it again.
  std::erase_if(changing, [](Switch* button) {
    button->BeginFrame();
    return !(button->isListed = !button->IsAtRest());
  });
  for (AxisState* axis : stroked) axis->stroke = 0, axis->isStroked = false;
  stroked.clear();

  events.clear();
  events.swap(posted);
  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) Take(*key);
    if (const auto* finger = std::get_if<FingerEvent>(&event)) pointerPosition = finger->position;
    if (const auto* look = std::get_if<MouseLookEvent>(&event)) {
      for (AxisState& axis : axes) Stroke(axis, glm::dot(axis.mouse, look->delta));
    }
  }
}

void Input::Take(const KeyEvent& event) {
  if (event.repeat || (typing && !IsSeenWhileTyping(event.name))) return;
  KeyState& key = KeyOf(event.name);
  SetKey(key, event.down);
  if (event.down && key.movesAxis && allowsMouseLook) walksByKeys = true;
  if (event.down && event.name == freeMouseKey) walksByKeys = false;
}

void Input::SetKey(KeyState& key, bool down) {
  // A key that LetGoOfKeys has let go is already up, so its real release later changes nothing,
  // and each press is counted once.
  if (std::exchange(key.isDown, down) == down) return;
  const auto change = down ? &Switch::Press : &Switch::Release;
  (key.state.*change)();
  for (const auto& [button, group] : key.buttons) {
    if (!IsTakenFrom(key, group)) (button->*change)();
  }
}

bool Input::IsTakenFrom(const KeyState& key, std::string_view group) const {
  // With "menu" as the key group, a key bound to both "menu/accept" and "jump" serves the menu
  // alone. A key without a menu binding still works for the other groups.
  if (keyGroup.empty() || group == keyGroup) return false;
  return std::find(key.groups.begin(), key.groups.end(), keyGroup) != key.groups.end();
}

void Input::LetGoOfKeys() {
  for (KeyState& key : keys) SetKey(key, false);
}

void Input::GiveKeysTo(std::string_view group) {
  if (group == keyGroup) return;
  // This must come before the change. SetKey would otherwise find the key of a held button taken
  // by the new group, skip the release and leave the button held.
  LetGoOfKeys();
  keyGroup = group;
}

void Input::SetTyping(bool value) {
  typing = value;
  if (!typing) return;
  // Their releases will go to the field, so the keys that are down now would stay down for ever.
  LetGoOfKeys();
}

Switch& Input::Button(std::string_view name) { return Bound(buttons, "button", name); }

Input::AxisState& Input::AxisNamed(std::string_view name) { return Bound(axes, "axis", name); }

const Switch& Input::KeyNamed(std::string_view name) const {
  static constexpr Switch kUntouched;
  const KeyState* key = keys.Find(name);
  return key ? key->state : kUntouched;
}

float Input::Axis(std::string_view name) {
  const AxisState& axis = AxisNamed(name);
  float stick = axis.stick;
  for (const auto& [key, modifier, value] : axis.keys) {
    if (!key->state.IsHeld() || IsTakenFrom(*key, axis.group)) continue;
    if (!modifier || modifier->state.IsHeld()) stick += value;
  }
  // Sticks and keys are clamped together, but a stroke is an amount and becomes a rate: 6 units in
  // a frame of 0.02 seconds add 300, and 300 times 0.02 is 6 again.
  return std::clamp(stick, -1.0f, 1.0f) + axis.stroke / frameSeconds;
}

// The value stays until it is set again, unlike a stroke, which the next BeginFrame clears.
void Input::SetAxis(std::string_view name, float value) { AxisNamed(name).stick = value; }

void Input::StrokeAxis(std::string_view name, float units) { Stroke(AxisNamed(name), units); }

void Input::Stroke(AxisState& axis, float units) {
  if (units == 0) return;
  if (!std::exchange(axis.isStroked, true)) stroked.push_back(&axis);
  axis.stroke += units;
}

}  // namespace engine
