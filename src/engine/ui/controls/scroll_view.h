#pragma once

#include <array>

#include "engine/ui/controls/control.h"

namespace engine {

/// Shows a part of its content, which is dragged, flung, turned by the wheel or moved by a bar.
class ScrollView : public Control {
 public:
  ScrollView(Object& object, const DataNode& node);

  /// The nearest one that the element lies in, or none.
  static ScrollView* Around(const Element& element);

  /// How far it is scrolled, and how far it can be, in units.
  Vec2 Position() const;
  Vec2 Range() const;
  void SetPosition(Vec2 value);
  void ScrollToStart() { SetPosition({}); }
  /// It stays at the end while its content grows, until it is touched or scrolled.
  void ScrollToEnd();
  /// By as little as brings the element into view.
  void ScrollTo(const Element& target);
  /// Whether a finger holds the view or its bar.
  using Control::IsHeld;

  std::string_view Kind() const override { return "scroll"; }
  std::string ValueText() const override;

 private:
  class Bar;

  void LateUpdate(float dt) override;
  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerDown(const Pointer& pointer) override;
  bool OnDrag(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

  Vec2 LastRange() const;
  void ShiftContent();
  void Coast(float seconds);

  Element& content = Part(".content");
  std::array<Bar*, 2> bars{};
  Vec2 wanted;  // may lie beyond the range
  Vec2 velocity;
  Vec2 dragged;  // in this frame
  bool isDragging = false;
};

}  // namespace engine
