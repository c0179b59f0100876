/*
 * Draws a box and what lies in it, walking from parent to child. Paint first has Resolve work out
 * the look: the style's own, then that of each active state blended over it by its weight. Resolve
 * also changes the Surroundings it is given, and Paint hands these on to the content and the
 * children, which is how tone, accent, states and text colour are inherited. Box, content and
 * children are painted in that order, inside the transform, opacity and clip that the box has
 * pushed.
 */
#include <algorithm>

#include "engine/ui/element.h"

namespace engine {
namespace {

/// How far a shadow or an outline may reach beyond its box.
constexpr float kPaintReach = 48;

/// Mixes as light does, so that a clear colour brings no tint of its own.
Color Blend(Color from, Color to, float fraction) {
  // Each colour counts by its alpha: halfway from clear to opaque red, alpha is 0.5 and the mix is
  // 1 * 0.5 / 0.5 = 1, so the result is pure red at half strength. The test for 0 keeps two clear
  // colours from dividing by zero.
  const float alpha = Lerp(from.a, to.a, fraction);
  return alpha > 0 ? from.Mixed(to, to.a * fraction / alpha).WithAlpha(alpha) : kClear;
}

Color Washed(Color ground, Color wash) { return Blend(ground, wash.WithAlpha(1), wash.a); }

}  // namespace

/// A look with its colours and states worked out.
struct Element::Shown {
  void Take(const StateLook& look, float weight, Surroundings& around) {
    const auto blend = [&](Color& color, const std::optional<ThemeColor>& target) {
      if (target) color = Blend(color, around.Resolve(*target), weight);
    };
    blend(fill, look.fill);
    // A look with a fill but no gradient sets the end as well, or the box would keep the end
    // colour of an earlier look.
    blend(fillEnd, look.gradient ? look.gradient : look.fill);
    blend(wash, look.wash);
    blend(borderColor, look.borderColor);
    blend(around.color, look.color);
    opacity = Lerp(opacity, look.opacity.value_or(opacity), weight);
    scale = Lerp(scale, look.scale.value_or(scale), weight);
    shift = Lerp(shift, look.shift.value_or(shift), weight);
  }

  Color fill = kClear;
  Color fillEnd = kClear;
  Color wash = kClear;
  Color borderColor = kClear;
  float opacity = 1;
  float scale = 1;
  Vec2 shift;
};

Element::Shown Element::Resolve(Surroundings& around) const {
  if (style.tone) {
    around.tone = style.tone;
    // A new tone replaces the inherited text colour at once; the look's own colour, if it has one,
    // is blended over this afterwards.
    around.color = (*style.tone)[ColorRole::text];
  }
  around.accent = style.accent.value_or(around.accent);
  around.states = states.value_or(around.states);

  Shown shown{.borderColor = (*around.tone)[ColorRole::line]};
  shown.Take(style.look, 1, around);
  for (std::size_t state = 0; state < style.stateLooks.size(); ++state) {
    // Later states blend over the result of earlier ones. With opacity at 1, a state look of 0.5
    // at weight 0.5 gives 0.75.
    if (around.states[state] > 0) shown.Take(style.stateLooks[state], around.states[state], around);
  }
  // Being disabled dims a box, but must not bring back one that has been faded out.
  const bool isDisabled = around.states[static_cast<std::size_t>(ControlState::disabled)] > 0;
  if (isDisabled) shown.opacity = std::min(shown.opacity, Opacity());
  return shown;
}

// The surroundings come by value, so what Resolve changes in them reaches the children but not the
// siblings.
void Element::Paint(Painter& painter, Vec2 parentCorner, Surroundings around) {
  const Shown shown = Resolve(around);
  // A canvas's own transform is its place in the world.
  const Rect frame{isCanvas ? Vec2(0) : parentCorner + Corner() + shown.shift, box.size};
  const Vec2 scale = isCanvas ? Vec2(1) : Vec2(object.LocalScale()) * shown.scale;
  const float turn = isCanvas ? 0 : Turn();
  if (shown.opacity <= 0 || scale.x == 0 || scale.y == 0) return;

  int pushed = 0;
  if (scale != Vec2(1) || turn != 0) ++pushed, painter.PushTransform({}, scale, turn, frame.Center());
  if (shown.opacity < 1) ++pushed, painter.PushOpacity(shown.opacity);

  const bool isSeen = painter.Shows({frame.position - kPaintReach, frame.size + 2 * kPaintReach});
  if (isSeen && (shown.fill.a + shown.fillEnd.a + shown.wash.a + style.border > 0)) {
    BoxPaint paint{.fill = Washed(shown.fill, shown.wash),
                   .gradient = style.gradientDirection,
                   .radii = style.radii,
                   .border = style.border,
                   .borderColor = shown.borderColor,
                   .shadow = style.shadow,
                   .portion = style.portion};
    if (shown.fillEnd != shown.fill) paint.fillEnd = Washed(shown.fillEnd, shown.wash);
    painter.DrawBox(frame, paint);
  }
  // Children may lie outside a box that does not clip, so they are painted even when the box
  // itself is out of sight. A clipping box out of sight skips its whole subtree.
  if (isSeen || !style.clips) {
    if (style.clips) ++pushed, painter.PushClip(frame, style.radii);
    if (isSeen) PaintContent(painter, {frame.position + Inner().position, Inner().size}, around);
    for (Element* child : children) child->Paint(painter, frame.position, around);
  }
  while (pushed-- > 0) painter.Pop();
}

TextPaint Element::Ink(Color color) const {
  const Typography& typography = style.typography;
  return {color, typography.outline, typography.outlineColor, typography.shadow};
}

}  // namespace engine
