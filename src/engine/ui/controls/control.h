#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/element.h"

namespace engine {

/// The behaviour of an element that the player works. Its look is made of plain elements in a piece, which
/// follow its states; those that it moves itself have ids that begin with a dot.
class Control : public Component, public PointerListener {
 public:
  Control(Object& object, const DataNode& node);

  /// One that is not interactable is dimmed, and swallows its touches.
  void SetInteractable(bool value) { SetState(ControlState::disabled, !value); }
  bool IsInteractable() const { return !Is(ControlState::disabled); }
  bool Is(ControlState state) const { return targets[static_cast<std::size_t>(state)] > 0; }

  /// What it is and what it holds, in words.
  virtual std::string_view Kind() const = 0;
  virtual std::string ValueText() const { return {}; }

  Element& element;

 protected:
  void SetState(ControlState state, bool value);
  /// One of its own parts, never that of a control within it.
  template <class T = Element>
  T& Part(std::string_view id) const {
    return PartObject(id).Require<T>();
  }
  bool IsHeld() const { return fingersDown > 0; }

  void OnShow() override;
  void Update(float dt) override;
  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  Object& PartObject(std::string_view id) const;
  void Count(int& fingers, int change);

  StateBlend targets{};
  StateBlend blend{};
  int fingersOver = 0;
  int fingersDown = 0;
};

}  // namespace engine
