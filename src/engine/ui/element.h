#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/animated.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/style.h"

namespace engine {

class Canvas;

/// Makes its object a box of the interface, which the layout places. Lengths are in units of a screen that
/// is 720 high, with y growing downward. Its parent object must be an element too, up to a canvas.
///
/// The object's own transform changes only the look: its x and y shift the box, and it is scaled and turned
/// (about Z) around its middle. So clips can slide and pulse a panel without a new layout.
class Element : public Component, public Animated, protected LayoutBox {
 public:
  /// A bare stack.
  explicit Element(Object& object);
  /// The node must outlive it.
  Element(Object& object, const DataNode& node, Flow flow = Flow::stack);
  ~Element() override;

  /// How many there are on all canvases, shown or not: what the painter makes room for.
  static inline std::size_t made = 0;

  /// Where it lies on its canvas, by the layout and the offsets. Lays the canvas out first if need be.
  Rect Frame() const;
  /// Between a point on its canvas and one from its own corner, as it is shown: shifted, scaled and turned.
  Vec2 ToCanvas(Vec2 ownPoint) const;
  Vec2 FromCanvas(Vec2 canvasPoint) const;
  /// Its size at the last layout.
  Vec2 LastSize() const { return box.size; }
  Canvas* GetCanvas() const;
  Element* Above() const { return isCanvas ? nullptr : parent.Get(); }
  /// The elements directly below it that are active, from back to front.
  std::span<Element* const> Below() const;

  /// False when it may rightly reach out of its parent: it is anchored, or its parent scrolls.
  bool IsLaidOutWithin() const;

  /// Moves it away from where its anchor puts it. This needs no new layout.
  void SetOffset(Vec2 value);
  Vec2 Offset() const { return style.offset; }
  void SetSize(Vec2 value);
  void SetWidth(Extent value) { SetExtent(0, value); }
  void SetHeight(Extent value) { SetExtent(1, value); }
  Insets Margin() const { return rules.margin; }
  void SetMargin(const Insets& value);

  void SetFill(Color value);
  void SetBorderColor(Color value);
  /// Of the texts and icons within it.
  void SetColor(Color value);
  void SetAccent(Color value);
  /// Takes the tone and the accent that hold at another place in the tree.
  void TakeColorsOf(const Element& other);
  /// Fades it with all below it. At 0 it takes no touches.
  void SetOpacity(float value);
  float Opacity() const { return style.look.opacity.value_or(1); }
  /// How much of its fill, border and picture shows along its `sweep`, from 0 to 1.
  void SetAmount(float value);
  float Amount() const { return style.portion.amount; }
  /// Takes styles of the theme in place of its `style` attribute. Of what code has set, only the offset,
  /// the opacity and the amount stay.
  void SetStyle(std::string_view names);
  const ElementStyle& GetStyle() const { return style; }
  /// Shows it, and all below it, in the states of a control.
  void SetStates(const StateBlend& value);

  /// "opacity", "amount", "fill", "color", "border-color", "offset", "width" and "height".
  Setter AnimatedProperty(std::string_view name) override;

  /// Raised in the midst of a layout, once its children have their places. Listeners may only set offsets.
  Event<> arranged;

 protected:
  /// What an element takes from those above it while it is painted.
  struct Surroundings {
    Color Resolve(const ThemeColor& themed) const { return themed.In(*tone, accent); }

    const SurfaceTone* tone = nullptr;
    Color accent;
    Color color;
    StateBlend states{};
  };

  void Relayout();
  void Repaint();
  void Paint(Painter& painter, Vec2 parentCorner, Surroundings around);
  /// The topmost box here or below that takes a touch at a point from its own corner.
  Element* Pick(Vec2 point);

  float FontSize() const;
  Weight FontWeight() const;
  TextPaint Ink(Color color) const;
  Flow ParentFlow() const { return parent ? parent->rules.flow : Flow::stack; }

  void OnShow() override;
  void OnHide() override { Relayout(); }

  ElementStyle style;
  bool isCanvas = false;

 private:
  struct Shown;

  /// Paints over its fill and under its children.
  virtual void PaintContent(Painter&, const Rect& /*inner*/, const Surroundings&) {}

  void OnMoved() override;
  void OnRearranged() override { Element::OnShow(); }
  void GatherChildren() override;
  void ReserveChildren(std::size_t count);
  void OnArranged() override { arranged.Raise(); }

  void Restyle(Flow flow);
  void SetExtent(int axis, Extent value);
  template <class Field, class Value>
  void SetLook(Field& field, const Value& value);
  void LayOutCanvas() const;
  Vec2 Corner() const;
  float Turn() const;
  Vec2 ToParent(Vec2 point) const;
  Vec2 FromParent(Vec2 point) const;
  Shown Resolve(Surroundings& around) const;

  const DataNode* node = nullptr;
  std::string styleNames;
  Ref<Element> parent;
  std::vector<Element*> children;  // as of the last layout; whatever changes them asks for a new one
  std::optional<StateBlend> states;
  // Its own place, turn and size when it last moved: what carries its canvas may move without changing them.
  Pose moved{.rotation = Quat(1, 0, 0, 0)};
  Vec3 movedScale{1};
};

}  // namespace engine
