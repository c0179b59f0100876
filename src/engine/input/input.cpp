#include "engine/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsSeenWhileTyping(std::string_view key) { return key == "Return" || key == "Keypad Enter"; }

template <class T>
T& Bound(StringMap<T>& bindings, std::string_view kind, std::string_view name) {
  const auto found = bindings.find(name);
  if (found == bindings.end()) throw DataError(fmt::format("the input bindings have no {} '{}'", kind, name));
  return found->second;
}

}  // namespace

void Switch::BeginFrame() {
  wentDown = false;
  wentUp = held && holders == 0;
  held = holders > 0;
}

void Switch::Press() {
  if (holders++ == 0) wentDown = held = true;
}

void Switch::Release() {
  if (holders == 0 || --holders > 0 || wentDown) return;
  held = false;
  wentUp = true;
}

Input::Input(const DataNode& bindings) : freeMouseKey(bindings.Text("free-mouse", "")) {
  for (const DataNode& binding : bindings.children) {
    if (binding.kind == "axis") {
      ReadAxis(binding);
    } else {
      ReadButton(binding);
    }
  }
  bindings.RejectUnread();
}

void Input::ReadButton(const DataNode& button) {
  button.ExpectKind("button");
  Switch& state = buttons[button.Text("name")];
  for (const DataNode& key : button.children) {
    key.ExpectKind("key");
    keys[key.Text("name")].buttons.push_back(&state);
  }
}

void Input::ReadAxis(const DataNode& axis) {
  AxisState& state = axes[axis.Text("name")];
  state.mouse = axis.Get("mouse", Vec2(0));
  for (const DataNode& key : axis.children) {
    key.ExpectKind("key");
    state.keys.push_back({key.Text("name"), key.Text("with", ""), key.Get<float>("value")});
    keys[key.Text("name")].movesAxis = true;
  }
}

void Input::Post(const InputEvent& event) { posted.push_back(event); }

void Input::BeginFrame(float realSeconds) {
  frameSeconds = std::max(realSeconds, 1e-4f);
  for (auto& [name, button] : buttons) button.BeginFrame();
  for (auto& [name, key] : keys) key.state.BeginFrame();
  for (auto& [name, axis] : axes) axis.stroke = 0;

  events.clear();
  events.swap(posted);
  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) Take(*key);
    if (const auto* finger = std::get_if<FingerEvent>(&event)) pointerPosition = finger->position;
    if (const auto* look = std::get_if<MouseLookEvent>(&event)) {
      for (auto& [name, axis] : axes) axis.stroke += glm::dot(axis.mouse, look->delta);
    }
  }
}

void Input::Take(const KeyEvent& event) {
  if (event.repeat || (typing && !IsSeenWhileTyping(event.name))) return;
  KeyState& key = keys[event.name];
  SetKey(key, event.down);
  if (event.down && key.movesAxis && allowsMouseLook) walksByKeys = true;
  if (event.down && event.name == freeMouseKey) walksByKeys = false;
}

void Input::SetKey(KeyState& key, bool down) {
  if (std::exchange(key.isDown, down) == down) return;
  const auto change = down ? &Switch::Press : &Switch::Release;
  (key.state.*change)();
  for (Switch* button : key.buttons) (button->*change)();
}

void Input::SetTyping(bool value) {
  typing = value;
  if (!typing) return;
  // Their releases will go to the field, so the keys that are down now would stay down for ever.
  for (auto& [name, key] : keys) SetKey(key, false);
}

Switch& Input::Button(std::string_view name) { return Bound(buttons, "button", name); }

Input::AxisState& Input::AxisNamed(std::string_view name) { return Bound(axes, "axis", name); }

const Switch& Input::KeyNamed(std::string_view name) const {
  static constexpr Switch kUntouched;
  const auto key = keys.find(name);
  return key == keys.end() ? kUntouched : key->second.state;
}

float Input::Axis(std::string_view name) {
  const AxisState& axis = AxisNamed(name);
  float stick = axis.stick;
  for (const auto& [key, modifier, value] : axis.keys) {
    if (KeyNamed(key).IsHeld() && (modifier.empty() || KeyNamed(modifier).IsHeld())) stick += value;
  }
  return std::clamp(stick, -1.0f, 1.0f) + axis.stroke / frameSeconds;
}

void Input::SetAxis(std::string_view name, float value) { AxisNamed(name).stick = value; }

void Input::StrokeAxis(std::string_view name, float units) { AxisNamed(name).stroke += units; }

}  // namespace engine
