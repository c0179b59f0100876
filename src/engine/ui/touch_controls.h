#pragma once

#include <optional>
#include <string>

#include "engine/scene/component_kinds.h"
#include "engine/ui/element.h"

// The controls that two thumbs play with. Each is a component on a box of a screen.
namespace engine {

class Switch;

/// Holds one of `Input`'s buttons while a finger is on its box: `<named-button name="Jump"/>`.
class NamedButton : public Component, public PointerListener {
 public:
  NamedButton(Object& object, const DataNode& node);

  const std::string name;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  /// A thumb that rolls a little has not left the button.
  bool OnDrag(const Pointer&) override { return true; }
  void OnHide() override { LetGo(); }
  void LetGo();

  Switch& button;
  std::optional<int> finger;
};

/// Holds two axes: `<joystick x="Horizontal" y="Vertical" reach="64"/>`. Its child "base" comes to wherever
/// a thumb lands in its box, and "knob" follows the thumb.
class Joystick : public Component, public PointerListener {
 public:
  Joystick(Object& object, const DataNode& node);

  /// How far the thumb goes for a full deflection.
  const float reach;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool OnDrag(const Pointer& pointer) override;
  void OnHide() override { LetGo(); }
  void LetGo();
  void Deflect(Vec2 thumb);

  std::string xAxis;
  std::string yAxis;
  Element& base = Find<Element>("base");
  Object& knob = Find("knob");
  std::optional<int> finger;
  Vec2 origin;
};

/// Turns strokes over its box into two axes, with y upward: `<look-pad x="Mouse X" y="Mouse Y"/>`.
class LookPad : public Component, public PointerListener {
 public:
  LookPad(Object& object, const DataNode& node);

 private:
  bool OnDrag(const Pointer& pointer) override;

  std::string xAxis;
  std::string yAxis;
};

void DefineTouchControlKinds(ComponentKinds& kinds);

}  // namespace engine
