#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/data/data_node.h"
#include "engine/input/input_event.h"

namespace engine {

/// A key or a named button through the frames. A press always lasts one frame at least: it goes down and is
/// held in one, and comes up in a later one.
class Switch {
 public:
  void BeginFrame();
  /// Several fingers and keys may hold it at once.
  void Press();
  void Release();

  bool WentDown() const { return wentDown; }
  bool IsHeld() const { return held; }
  bool WentUp() const { return wentUp; }

 private:
  int holders = 0;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
};

/// The player's fingers and keys, and the named buttons and axes that they work.
class Input : public Shared<Input> {
 public:
  /// Reads the buttons and axes with the keys that mirror them.
  explicit Input(const DataNode& bindings);

  /// The one door for all input. The event counts from the next frame on.
  void Post(const InputEvent& event);
  void BeginFrame(float realSeconds);
  /// This frame's events, in order.
  std::span<const InputEvent> Events() const { return events; }
  /// Where a finger or the mouse was last.
  Vec2 PointerPosition() const { return pointerPosition; }

  /// A name that the bindings lack is a `DataError`.
  Switch& Button(std::string_view name);
  const Switch& KeyNamed(std::string_view name) const;
  /// From -1 to 1 for a stick; for a pad, how fast it is being stroked, in units a second.
  float Axis(std::string_view name);
  /// Holds a stick's axis there until it is set again.
  void SetAxis(std::string_view name, float value);
  /// Adds to this frame's stroke along a pad's axis.
  void StrokeAxis(std::string_view name, float units);

  /// While a text field has the focus, keys other than Return reach it alone, through `Events`.
  void SetTyping(bool value);
  bool IsTyping() const { return typing; }
  /// Where the focused field's caret shows, in the window's pixels, for an input method's list of choices.
  Rect typingPlace;

  /// The mouse steers the view when the game allows it and the player walks by the keys.
  bool IsMouseLooking() const { return allowsMouseLook && walksByKeys && !typing; }
  bool allowsMouseLook = false;

 private:
  struct AxisKey {
    std::string name;
    std::string modifier;  // must be held too, unless empty
    float value = 0;
  };

  struct AxisState {
    std::vector<AxisKey> keys;
    Vec2 mouse;  // how much of the mouse's movement it takes
    float stick = 0;
    float stroke = 0;
  };

  struct KeyState {
    Switch state;
    bool isDown = false;
    bool movesAxis = false;
    std::vector<Switch*> buttons;
  };

  void ReadButton(const DataNode& button);
  void ReadAxis(const DataNode& axis);
  AxisState& AxisNamed(std::string_view name);
  void Take(const KeyEvent& event);
  void SetKey(KeyState& key, bool down);

  std::vector<InputEvent> posted;
  std::vector<InputEvent> events;
  StringMap<Switch> buttons;
  StringMap<AxisState> axes;
  StringMap<KeyState> keys;
  std::string freeMouseKey;
  Vec2 pointerPosition;
  float frameSeconds = 1;
  bool typing = false;
  bool walksByKeys = false;
};

inline bool ButtonDown(std::string_view name) { return Input::Instance->Button(name).WentDown(); }
inline bool ButtonHeld(std::string_view name) { return Input::Instance->Button(name).IsHeld(); }
inline bool ButtonUp(std::string_view name) { return Input::Instance->Button(name).WentUp(); }
inline float Axis(std::string_view name) { return Input::Instance->Axis(name); }
inline bool KeyDown(std::string_view name) { return Input::Instance->KeyNamed(name).WentDown(); }
inline bool KeyHeld(std::string_view name) { return Input::Instance->KeyNamed(name).IsHeld(); }
inline bool KeyUp(std::string_view name) { return Input::Instance->KeyNamed(name).WentUp(); }

}  // namespace engine
