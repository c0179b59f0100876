#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A size in units, or a share of the room that the parent has.
struct Extent {
  bool operator==(const Extent&) const = default;

  float value = 0;
  bool isShare = false;
};

struct Insets {
  bool operator==(const Insets&) const = default;
  Vec2 Total() const { return before + after; }

  Vec2 before;  // left and top
  Vec2 after;
};

enum class Flow : std::uint8_t { stack, row, column, grid };
enum class Alignment : std::uint8_t { start, center, end, stretch, between };

/// How much of the spare room comes before a box.
constexpr float FractionOf(Alignment alignment) {
  return alignment == Alignment::center ? 0.5f : alignment == Alignment::end ? 1 : 0;
}

/// What a box asks of the layout. Arrays go by axis: across, then down.
struct LayoutRules {
  // As a child
  std::array<std::optional<Extent>, 2> size, least, most;
  float aspect = 0;  // width over height
  float grow = 0;
  std::optional<bool> shrinks;  // by default only across, and only without a size of its own
  std::optional<Vec2> anchor;   // from 0 to 1 over the parent
  std::optional<Alignment> self;
  Insets margin;

  // As a parent
  Flow flow = Flow::stack;
  Insets pad;
  Vec2 gap;
  Alignment align = Alignment::stretch;
  Alignment justify = Alignment::start;
  bool wraps = false;
  int columns = 0;
  float cell = 0;  // a grid's narrowest column, when it has no count
  std::array<bool, 2> scrolls{};
};

/// A box that sizes and places its children. Widths are settled first, and heights follow from them.
/// What it has worked out is kept until `ForgetLayout`, so only the boxes above a change are redone.
class LayoutBox {
 protected:
  ~LayoutBox() = default;

  void ForgetLayout();
  bool NeedsLayout() const { return !isArranged; }
  /// Puts it, with its margin, into a rectangle of its parent.
  void Arrange(const Rect& slot);
  void AddLayoutChild(LayoutBox& child);
  /// Makes room for that many children, so that the first layout allocates nothing.
  void ReserveLayoutChildren(std::size_t count);
  /// Its box without the padding, from its own corner.
  Rect Inner() const { return {rules.pad.before, glm::max(box.size - rules.pad.Total(), 0.0f)}; }

  LayoutRules rules;
  Rect box;  // from its parent's corner

 private:
  using Line = std::span<LayoutBox* const>;

  /// Calls `AddLayoutChild` for each child that shows.
  virtual void GatherChildren() = 0;
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  virtual void OnArranged() {}

  // These sizes include the margin. A room below zero is not known yet.
  std::optional<float> Resolve(const std::optional<Extent>& extent, int axis, float room) const;
  float Limited(int axis, float size, float room) const;
  float WantedWidth(float room);
  float WantedHeight(float room, float width);
  float WidthWithin(float room, bool stretches);
  float HeightWithin(float room, float width, bool stretches);
  bool Shrinks(int axis) const;

  void EnsureChildren();
  float NaturalWidth();
  float NaturalHeight(float width);
  float ChildrenHeight(float width);

  Alignment AlignmentOf(const LayoutBox& child) const { return child.rules.self.value_or(rules.align); }
  float FloatingWidth(LayoutBox& child, float room) const;
  int ColumnCount(float width) const;
  Line NextLine(std::size_t first, float width);
  static float LineHeight(Line line);
  void Share(Line line, int axis, float room) const;
  void PlaceLine(Line line, int axis, const Rect& area) const;
  void ArrangeLines(const Rect& area);
  void ArrangeColumn(const Rect& area);
  void ArrangeFloating(LayoutBox& child, const Rect& area) const;

  std::vector<LayoutBox*> flowing;
  std::vector<LayoutBox*> floating;  // all children of a stack, and the anchored ones of the others
  bool knowsChildren = false;
  bool isArranged = false;
  std::optional<float> naturalWidth;
  std::optional<Vec2> measured;  // a width, and its natural height there
  float share = 0;               // of the line that its parent is working on
};

}  // namespace engine
