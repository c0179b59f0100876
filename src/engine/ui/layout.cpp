/*
 * Lays out boxes in two passes. Measuring goes up the tree: a box asks its children for their
 * wanted sizes and adds gaps, padding and margins. Arranging goes down: Arrange gives a box its
 * slot, and the box shares its inner area out among its children. Sizes passed between boxes
 * include the margins, and each child's share field holds its size along the current line between
 * the steps. Measured sizes are kept until ForgetLayout.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kAcross = 0, kDown = 1;
// A room below zero means that the size around the box is not known yet. Resolve then gives
// nothing for a share, so the box falls back to its natural size.
constexpr float kUnknown = -1;
constexpr float kEndless = 1e6f;
// Sums of floats may miss an exact fit by a hair; without this slack a line that just fits would
// wrap or shrink.
constexpr float kSlack = 0.01f;
/// In a line that is too full, the children that grow keep this much of it between them.
constexpr float kGrowersClaim = 0.35f;

template <class Range, class Size>
float Sum(const Range& children, Size size) {
  float sum = 0;
  for (auto* child : children) sum += size(*child);
  return sum;
}

template <class Range, class Size>
float Largest(const Range& children, Size size) {
  float largest = 0;
  for (auto* child : children) largest = std::max(largest, size(*child));
  return largest;
}

// Three children with a gap of 8 need 16. The test also keeps a count of 0 from wrapping around
// when 1 is taken off.
float Gaps(std::size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

/// The highest level, up to a limit, at which a total that rises with it still fits the room.
template <class Total>
float LevelThatFits(float room, float limit, Total total) {
  // Halving 26 times narrows a limit of 1000 to less than 0.0001. It returns the lower end, which
  // has been seen to fit, or stays at 0 if no level tried did.
  float low = 0, high = limit;
  for (int step = 0; step < 26; ++step) {
    const float middle = (low + high) / 2;
    (total(middle) <= room ? low : high) = middle;
  }
  return low;
}

}  // namespace

void LayoutBox::ForgetLayout() {
  // Clears this box alone. The boxes above keep sizes measured from its old ones until they are
  // told to forget as well.
  knowsChildren = isArranged = false;
  naturalWidth.reset();
  measured.reset();
}

// Flowing children stand in line one after another; floating ones are each placed on their own. An
// anchor lifts a child out of the line in any flow.
void LayoutBox::AddLayoutChild(LayoutBox& child) {
  (rules.flow == Flow::stack || child.rules.anchor ? floating : flowing).push_back(&child);
}

void LayoutBox::ReserveLayoutChildren(std::size_t count) {
  flowing.reserve(count);
  floating.reserve(count);
}

void LayoutBox::EnsureChildren() {
  // The flag is set before the gathering, so a call that comes back here meanwhile returns at
  // once.
  if (std::exchange(knowsChildren, true)) return;
  flowing.clear();
  floating.clear();
  GatherChildren();
}

std::optional<float> LayoutBox::Resolve(const std::optional<Extent>& extent, int axis, float room) const {
  if (!extent || (extent->isShare && room < 0)) return std::nullopt;
  // A share already includes the margins, while a fixed size gets them added. In a room of 200
  // with margins of 5 on both sides, a share of 0.5 takes 100 and a fixed 100 takes 110.
  return extent->isShare ? extent->value * room : extent->value + rules.margin.Total()[axis];
}

float LayoutBox::Limited(int axis, float size, float room) const {
  size = std::min(size, Resolve(rules.most[axis], axis, room).value_or(kEndless));
  // The least size is applied last and so wins over the most: with most 100 and least 150 the
  // result is 150.
  return std::max(size, Resolve(rules.least[axis], axis, room).value_or(0));
}

float LayoutBox::WantedWidth(float room) {
  const std::optional<float> own = Resolve(rules.size[kAcross], kAcross, room);
  return Limited(kAcross, own ? *own : NaturalWidth(), room);
}

float LayoutBox::WantedHeight(float room, float width) {
  const std::optional<float> own = Resolve(rules.size[kDown], kDown, room);
  return Limited(kDown, own ? *own : NaturalHeight(width), room);
}

float LayoutBox::WidthWithin(float room, bool stretches) {
  // A size set in the rules wins over stretching. Otherwise, with a natural width of 80 in a room
  // of 200, a stretched box takes 200 and another one 80.
  if (rules.size[kAcross]) return WantedWidth(room);
  return Limited(kAcross, stretches ? room : std::min(NaturalWidth(), room), room);
}

float LayoutBox::HeightWithin(float room, float width, bool stretches) {
  if (rules.size[kDown]) return WantedHeight(room, width);
  return Limited(kDown, stretches ? room : std::min(NaturalHeight(width), room), room);
}

bool LayoutBox::Shrinks(int axis) const {
  const auto& size = rules.size[axis];
  // Unless the rules say otherwise, only widths give way, and only those that are unset or a
  // share. Heights and fixed widths hold.
  return rules.shrinks.value_or(axis == kAcross && (!size || size->isShare));
}

float LayoutBox::NaturalWidth() {
  if (naturalWidth) return *naturalWidth;
  EnsureChildren();
  const auto wanted = [](LayoutBox& child) { return child.WantedWidth(kUnknown); };
  float width = 0;
  if (rules.flow == Flow::row) {
    width = Sum(flowing, wanted) + Gaps(flowing.size(), rules.gap.x);
  } else if (rules.flow == Flow::grid) {
    // Without a set number of columns, the natural width is that of all children side by side:
    // four with a widest of 50 and a gap of 10 want 230.
    const std::size_t count = rules.columns > 0 ? static_cast<std::size_t>(rules.columns) : flowing.size();
    const float column = rules.cell > 0 ? rules.cell : Largest(flowing, wanted);
    width = column * static_cast<float>(count) + Gaps(count, rules.gap.x);
  } else {
    // In flows other than a stack, anchored children add nothing to the size of their parent.
    width = Largest(rules.flow == Flow::stack ? floating : flowing, wanted);
  }
  width = std::max(width, ContentWidth()) + rules.pad.Total().x;
  const auto& height = rules.size[kDown];
  // A fixed height with an aspect decides the width, whatever the content wants: 90 at an aspect
  // of 1.5 gives 135.
  if (rules.aspect > 0 && height && !height->isShare) width = height->value * rules.aspect;
  return naturalWidth.emplace(width + rules.margin.Total().x);
}

float LayoutBox::NaturalHeight(float width) {
  // Height depends on width, as with text that wraps, so the result is kept together with the
  // width it was measured for. Another width replaces it.
  if (measured && measured->x == width) return measured->y;
  EnsureChildren();
  const float own = width - rules.margin.Total().x;
  const float inner = std::max(0.0f, own - rules.pad.Total().x);
  const float height = rules.aspect > 0
                           ? own / rules.aspect
                           : std::max(ChildrenHeight(inner), ContentHeight(inner)) + rules.pad.Total().y;
  return measured.emplace(width, height + rules.margin.Total().y).y;
}

float LayoutBox::ChildrenHeight(float width) {
  if (rules.flow == Flow::stack) {
    return Largest(floating, [&](LayoutBox& child) {
      return child.WantedHeight(kUnknown, FloatingWidth(child, width));
    });
  }
  if (rules.flow == Flow::column) {
    return Gaps(flowing.size(), rules.gap.y) + Sum(flowing, [&](LayoutBox& child) {
             // Measured at the width that ArrangeColumn will give the child, so that the height
             // found here still holds there.
             return child.WantedHeight(kUnknown,
                                       child.WidthWithin(width, AlignmentOf(child) == Alignment::stretch));
           });
  }
  float height = 0;
  for (std::size_t first = 0; first < flowing.size();) {
    // Lines are broken by the same NextLine that ArrangeLines uses, so both agree on them as long
    // as the width is the same.
    const Line line = NextLine(first, width);
    height += LineHeight(line) + (first > 0 ? rules.gap.y : 0);
    first += line.size();
  }
  return height;
}

float LayoutBox::FloatingWidth(LayoutBox& child, float room) const {
  if (child.rules.anchor) return child.WidthWithin(room, false);
  // Content that scrolls sideways may be wider than the room, but fills it at least.
  return rules.scrolls[kAcross] ? std::max(room, child.WantedWidth(room)) : child.WidthWithin(room, true);
}

int LayoutBox::ColumnCount(float width) const {
  if (rules.columns > 0 || rules.cell <= 0) return std::max(rules.columns, 1);
  // A number n of cells has n - 1 gaps, so one gap is added to the width before dividing. With a
  // width of 350, cells of 100 and a gap of 10, 360 / 110 gives 3 columns.
  return std::max(1, static_cast<int>((width + rules.gap.x + kSlack) / (rules.cell + rules.gap.x)));
}

/// The children of a row or a grid that stand side by side from `first` on, with their widths shared out.
LayoutBox::Line LayoutBox::NextLine(std::size_t first, float width) {
  const Line rest = Line(flowing).subspan(first);
  if (rules.flow == Flow::grid) {
    const auto count = static_cast<std::size_t>(ColumnCount(width));
    const Line line = rest.first(std::min(count, rest.size()));
    // Divides by the number of columns, not of children, so a last line that is not full keeps the
    // same widths. In the case of 350 above, each column becomes (350 - 20) / 3 = 110.
    const float column = std::max(0.0f, width - Gaps(count, rules.gap.x)) / static_cast<float>(count);
    for (LayoutBox* child : line) child->share = column;
    return line;
  }
  std::size_t count = 0;
  for (float used = 0; count < rest.size(); ++count) {
    used += rest[count]->share = rest[count]->WantedWidth(width);
    // The first child is taken even if it is too wide, or the callers' loops would never move on.
    // With a width of 200, a gap of 10 and children of 90, 90 and 50, the third brings the sum to
    // 250 and starts the next line.
    if (rules.wraps && count > 0 && used > width + kSlack) break;
    used += rules.gap.x;
  }
  Share(rest.first(count), kAcross, width);
  return rest.first(count);
}

float LayoutBox::LineHeight(Line line) {
  return Largest(line, [](LayoutBox& child) { return child.WantedHeight(kUnknown, child.share); });
}

/// Turns the sizes that a line's children want into what they get. The longest ones give way first, so that
/// a short label beside a long one stays whole; what is left goes to those that grow.
void LayoutBox::Share(Line line, int axis, float room) const {
  const float free = std::max(0.0f, room - Gaps(line.size(), rules.gap[axis]));
  const float weights = Sum(line, [](LayoutBox& child) { return child.rules.grow; });
  const bool overflows = Sum(line, [](LayoutBox& child) { return child.share; }) > free + kSlack;

  if (overflows) {
    const auto capped = [&](const LayoutBox& child, float cap) {
      if (child.rules.grow > 0) {
        // While the line is too full, all growers together are held to kGrowersClaim of the free
        // room, each by its part of the weights. A least size can still raise them.
        cap = std::min(cap, free * kGrowersClaim * child.rules.grow / weights);
      } else if (!child.Shrinks(axis)) {
        return child.share;
      }
      return child.Limited(axis, std::min(child.share, cap), room);
    };
    // Finds one cap for all that shrink. With 100 free and shares of 30 and 90 it settles near 70:
    // the short one stays at 30 and the long one gets 70. If the rigid children alone are too
    // long, it falls to 0 and the line still overflows.
    const float cap = LevelThatFits(free, free, [&](float level) {
      return Sum(line, [&](LayoutBox& child) { return capped(child, level); });
    });
    for (LayoutBox* child : line) child->share = capped(*child, cap);
  }
  // Past this point at least one child grows, so the division for lightest has something to divide
  // by.
  if (weights <= 0) return;

  const auto grown = [&](const LayoutBox& child, float level) {
    // Growing sets whole sizes in proportion to the weights rather than adding equal extras. With
    // 300 free, a fixed child of 100 and weights 1 and 3, the level is 50 and the growers get 50
    // and 150, unless they want more already.
    return std::max(child.share, child.Limited(axis, level * child.rules.grow, room));
  };
  // The smallest weight above 0. At the level free / lightest that child alone would fill the
  // line, so no higher level needs trying.
  const float lightest =
      1 / Largest(line, [](LayoutBox& child) { return child.rules.grow > 0 ? 1 / child.rules.grow : 0; });
  const float level = LevelThatFits(free, free / lightest, [&](float tried) {
    return Sum(line, [&](LayoutBox& child) { return grown(child, tried); });
  });
  for (LayoutBox* child : line) child->share = grown(*child, level);
}

void LayoutBox::PlaceLine(Line line, int axis, const Rect& area) const {
  const int cross = 1 - axis;
  float gap = rules.gap[axis];
  // Counted with the plain gap, before the next step widens it. For three children and 40 to
  // spare, Alignment::between adds 20 to each of the two gaps.
  const float used = Sum(line, [](LayoutBox& child) { return child.share; }) + Gaps(line.size(), gap);
  const float spare = std::max(0.0f, area.size[axis] - used);
  if (rules.justify == Alignment::between && line.size() > 1) gap += spare / Gaps(line.size(), 1);

  float along = area.position[axis] + spare * FractionOf(rules.justify);
  for (LayoutBox* child : line) {
    const Alignment alignment = AlignmentOf(*child);
    const bool stretches = alignment == Alignment::stretch;
    Rect slot;
    slot.size[axis] = child->share;
    slot.size[cross] = axis == kDown ? child->WidthWithin(area.size.x, stretches)
                                     : child->HeightWithin(area.size.y, child->share, stretches);
    slot.position[axis] = along;
    slot.position[cross] =
        area.position[cross] + (area.size[cross] - slot.size[cross]) * FractionOf(alignment);
    along += child->share + gap;
    child->Arrange(slot);
  }
}

void LayoutBox::ArrangeLines(const Rect& area) {
  const bool isOneLine = rules.flow == Flow::row && !rules.wraps;
  float top = area.position.y;
  for (std::size_t first = 0; first < flowing.size();) {
    const Line line = NextLine(first, area.size.x);
    // A single line takes the full height, so its children align within the whole area. Wrapped
    // lines and grid rows are as high as their tallest child.
    const float height = isOneLine ? area.size.y : LineHeight(line);
    PlaceLine(line, kAcross, {{area.position.x, top}, {area.size.x, height}});
    top += height + rules.gap.y;
    first += line.size();
  }
}

void LayoutBox::ArrangeColumn(const Rect& area) {
  for (LayoutBox* child : flowing) {
    // The width comes first because the height depends on it. The wanted height then serves as the
    // share that Share fits to the area; here the room is known, so heights given as shares count.
    const float width = child->WidthWithin(area.size.x, AlignmentOf(*child) == Alignment::stretch);
    child->share = child->WantedHeight(area.size.y, width);
  }
  Share(flowing, kDown, area.size.y);
  PlaceLine(flowing, kDown, area);
}

void LayoutBox::ArrangeFloating(LayoutBox& child, const Rect& area) const {
  const bool fills = !child.rules.anchor;
  Vec2 size(FloatingWidth(child, area.size.x), 0);
  size.y = fills && rules.scrolls[kDown] ? std::max(area.size.y, child.WantedHeight(area.size.y, size.x))
                                         : child.HeightWithin(area.size.y, size.x, fills);
  // Along a scrolling axis the content starts at the edge. Centring content of 300 in an area of
  // 100 would put its start at -100. Elsewhere, a child kept small by its limits stands in the
  // middle.
  const Vec2 middle(rules.scrolls[kAcross] ? 0 : 0.5f, rules.scrolls[kDown] ? 0 : 0.5f);
  child.Arrange({area.position + (area.size - size) * child.rules.anchor.value_or(middle), size});
}

void LayoutBox::Arrange(const Rect& slot) {
  const Vec2 size = glm::max(slot.size - rules.margin.Total(), 0.0f);
  box.position = slot.position + rules.margin.before;
  // Children are placed relative to this box, so one that only moves needs just its new position,
  // set above. A change among the children has to go through ForgetLayout to get past this test.
  if (isArranged && size == box.size) return;
  box.size = size;
  isArranged = true;
  EnsureChildren();

  const Rect inner = Inner();
  rules.flow == Flow::column ? ArrangeColumn(inner) : ArrangeLines(inner);
  // In a stack the children keep within the padding; in other flows an anchored child is placed in
  // the whole box, padding included.
  for (LayoutBox* child : floating)
    ArrangeFloating(*child, rules.flow == Flow::stack ? inner : Rect{{}, size});
  OnArranged();
}

}  // namespace engine
