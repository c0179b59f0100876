#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/name_table.h"
#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/input/input_event.h"

namespace engine {

/// A key or a named button through the frames. A press always lasts one frame at least: it goes down and is
/// held in one, and comes up in a later one.
class Switch {
 public:
  constexpr Switch() = default;
  /// Puts itself on the list when it is pressed or let go, and stays there until it rests again.
  explicit Switch(std::vector<Switch*>& changing) : changing(&changing) {}

  void BeginFrame();
  /// Several fingers and keys may hold it at once.
  void Press();
  void Release();

  bool WentDown() const { return wentDown; }
  bool IsHeld() const { return held; }
  bool WentUp() const { return wentUp; }
  /// Up, and not let go of in the last frame: a new frame leaves it as it is.
  bool IsAtRest() const { return holders == 0 && !held && !wentDown && !wentUp; }

 private:
  friend class Input;
  void Changed();

  std::vector<Switch*>* changing = nullptr;
  int holders = 0;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  bool isListed = false;
};

/// The player's fingers and keys, and the named buttons and axes that they work. A binding named "group/name"
/// belongs to that group, and a group can be given the keys.
class Input : public Shared<Input> {
 public:
  /// Reads the buttons and axes with the keys that mirror them.
  explicit Input(const DataNode& bindings);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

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

  /// While a group has the keys, a key that one of its bindings names works that group's buttons and axes
  /// alone, and the others bound to it rest. An empty group gives the keys back. Either way what is held
  /// now is let go, so that nothing stays down for ever.
  void GiveKeysTo(std::string_view group);

  /// While a text field has the focus, keys other than Return reach it alone, through `Events`.
  void SetTyping(bool value);
  bool IsTyping() const { return typing; }
  /// Where the focused field's caret shows, in the window's pixels, for an input method's list of choices.
  Rect typingPlace;

  /// The mouse steers the view when the game allows it and the player walks by the keys.
  bool IsMouseLooking() const { return allowsMouseLook && walksByKeys && !typing; }
  bool allowsMouseLook = false;

 private:
  struct BoundButton {
    Switch* button;
    std::string group;
  };

  struct KeyState {
    Switch state;
    bool isDown = false;
    bool movesAxis = false;
    std::vector<BoundButton> buttons;
    /// Those of every binding that names it.
    std::vector<std::string> groups;
  };

  // The keys stay where they are as more are added, so they are found once, as the bindings are read.
  struct AxisKey {
    const KeyState* key;
    const KeyState* modifier;  // must be held too, unless none
    float value = 0;
  };

  struct AxisState {
    std::string group;
    std::vector<AxisKey> keys;
    Vec2 mouse;  // how much of the mouse's movement it takes
    float stick = 0;
    float stroke = 0;
    bool isStroked = false;
  };

  KeyState& KeyOf(std::string_view name);
  void ReadButton(const DataNode& button);
  void ReadAxis(const DataNode& axis);
  AxisState& AxisNamed(std::string_view name);
  void Take(const KeyEvent& event);
  void Stroke(AxisState& axis, float units);
  void SetKey(KeyState& key, bool down);
  void LetGoOfKeys();
  /// Whether the group that has the keys takes this one from a binding of another group.
  bool IsTakenFrom(const KeyState& key, std::string_view group) const;

  std::vector<InputEvent> posted;
  std::vector<InputEvent> events;
  NameTable<Switch> buttons;
  NameTable<AxisState> axes;
  NameTable<KeyState> keys;
  /// The buttons and keys that a new frame changes: only those that are not at rest.
  std::vector<Switch*> changing;
  /// The axes stroked in this frame, whose strokes a new frame ends.
  std::vector<AxisState*> stroked;
  std::string freeMouseKey;
  std::string keyGroup;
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
