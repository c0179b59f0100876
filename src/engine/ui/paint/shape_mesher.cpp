/*
 * Turns one shape into quads for QuadBatches. AddBox splits a large upright box into an inside
 * with cheap shading and four strips around it that need the full shader, while small or turned
 * boxes and glyphs go in as one quad. AddQuad cuts each piece to what is shown, fills in its
 * corners over `common`, and leaves to MaskFor what moved corners cannot cut. The mesher keeps
 * references to the shape, the state and the batches, so these must outlive it.
 */
#include "engine/ui/paint/shape_mesher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Sweep = Portion::Sweep;
using Mask = QuadBatches::Mask;

// In pixels. A smaller inside is not worth four more quads, and perhaps a draw call.
constexpr float kLargeArea = 64 * 64;
// How far along each axis the middle of a corner's arc lies from the corner, in radii.
constexpr float kArcDepth = 1 - std::numbers::sqrt2_v<float> / 2;
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

Vec4 Premultiplied(Color color, float opacity) {
  return Vec4(color.r, color.g, color.b, 1) * (color.a * opacity);
}

// The conversion to bytes cuts off fractions, so the added half makes it round: 0.5 becomes 128.
// Clamping first keeps values beyond 1 from wrapping around.
QuadBatches::PackedColor Pack(Vec4 color) {
  const glm::u8vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Rect Between(Vec2 start, Vec2 end) { return {start, end - start}; }

bool IsRound(Sweep sweep) { return sweep == Sweep::clockwise || sweep == Sweep::counterClockwise; }

}  // namespace

// The last number of the edge falls as the blur grows: 8 gives 1/16. The floor of 1 under the
// fraction keeps an edge without blur from dividing by zero.
ShapeMesher::ShapeMesher(const PaintShape& shape, const PaintState& state, QuadBatches& batches)
    : shape(shape),
      state(state),
      batches(batches),
      common{.halfSize = shape.box.size * 0.5f,
             .radii = shape.radii,
             .edge = {shape.edgeShift, shape.edgeWidth, 1 / std::max(1.0f, 2 * shape.edgeBlur)},
             .edgeColor = Pack(Premultiplied(shape.edgeColor, state.opacity))} {}

void ShapeMesher::AddGlyph() {
  // A corner lies half the box's size from the middle, so a rim at the full size stays half a box
  // further out.
  common.halfSize = shape.box.size;  // puts the rim out of its reach
  depth = QuadBatches::Depth::nearest;
  AddQuad(shape.box, Shading::shaped);
}

void ShapeMesher::AddBox() {
  if (IsEmpty(shape.box) || shape.portion.amount <= 0) return;
  const float radius = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w});
  const float fringe = std::max(shape.edgeBlur, state.IsCrisp() ? 0.0f : 1.0f);
  const Rect all = Inflated({shape.box.position + shape.edgeShift, shape.box.size}, fringe);
  // With radius 16 and an edge 2 wide the rim is about 6.7, so the inside starts 8 pixels in. A
  // box 80 on a side then keeps 64 by 64, just enough to be split.
  const float rim = radius * kArcDepth + shape.edgeWidth;
  // Without corners, edge, shift or fringe the inside is the whole box, and the strips around it
  // have no width or height left.
  const bool isBare = rim == 0 && all == shape.box;
  const Rect inside = isBare ? all : Inflated(shape.box, -std::ceil(rim + 1)).Intersection(all);

  if (state.IsTurned() || IsEmpty(inside) || inside.size.x * inside.size.y < kLargeArea) {
    return AddQuad(all, Shading::shaped);
  }
  AddInside(inside);
  const Vec2 start = inside.position, end = inside.End();
  // The top and bottom strips take the full width and the side strips fit between them. No pixel
  // is covered twice, which would show wherever the shape is see-through.
  AddQuad(Between(all.position, {all.End().x, start.y}), Shading::shaped);
  AddQuad(Between({all.position.x, start.y}, {start.x, end.y}), Shading::shaped);
  AddQuad(Between({end.x, start.y}, {all.End().x, end.y}), Shading::shaped);
  AddQuad(Between({all.position.x, end.y}, all.End()), Shading::shaped);
}

void ShapeMesher::AddInside(const Rect& area) {
  // Without a fill the middle stays empty, but the strips are still added, as they carry the edge.
  if (shape.fill.a <= 0 && shape.fillEnd.a <= 0) return;
  const bool isOpaque = std::min(shape.fill.a, shape.fillEnd.a) * state.opacity >= 1;
  AddQuad(area, !shape.isPlain ? Shading::textured : isOpaque ? Shading::opaque : Shading::flat);
}

void ShapeMesher::AddQuad(Rect area, Shading shading) {
  if (shape.portion.amount < 1) area = area.Intersection(ShownPart());
  // An upright quad is clipped by moving its corners. A turned one is left whole here and gets a
  // mask.
  if (!state.IsTurned()) area = area.Intersection(state.clip);
  const Rect bounds = state.BoundsOnTarget(area);
  if (IsEmpty(area) || IsEmpty(bounds.Intersection(state.clip))) return;

  const Vec4 fill = Premultiplied(shape.fill, state.opacity);
  const Vec4 fillEnd = Premultiplied(shape.fillEnd, state.opacity);
  QuadBatches::Quad quad{common, common, common, common};
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 point = area.position + area.size * kCorners[i];
    // Measured in the whole box and not in the cut area, so cutting shifts neither picture nor
    // gradient. If only the right half of a box is left, its left corners get 0.5 and the picture
    // starts at its middle.
    const Vec2 along = (point - shape.box.position) / shape.box.size;
    quad[i].position = state.OnTarget(point);
    quad[i].uv = shape.source.position + shape.source.size * along;
    quad[i].fromMiddle = point - shape.box.Center();
    quad[i].fill = Pack(Lerp(fill, fillEnd, along[shape.gradientAxis]));
  }

  // The cheaper shadings drop the texture, so shapes that differ in nothing else can share a
  // batch. The comparison relies on the order of Shading.
  QuadBatches::Material material{shading, shading >= Shading::textured ? shape.texture : nullptr,
                                 MaskFor(bounds)};
  // A mask makes some pixels see-through, and opaque quads are drawn with blending off.
  if (material.mask && shading == Shading::opaque) material.shading = Shading::flat;
  batches.Add(material, quad, bounds, depth);
}

// Moves one side of an endless area. For a box at x = 10 and 200 wide, a quarter shown to the
// right ends at 60, and to the left starts at 160. Round sweeps leave it endless, and MaskFor cuts
// them.
Rect ShapeMesher::ShownPart() const {
  Vec2 start = Mask::kEverywhere.position, end = Mask::kEverywhere.End();
  const Vec2 shown = shape.box.size * shape.portion.amount;
  const Sweep sweep = shape.portion.sweep;
  if (sweep == Sweep::right) end.x = shape.box.position.x + shown.x;
  if (sweep == Sweep::down) end.y = shape.box.position.y + shown.y;
  if (sweep == Sweep::left) start.x = shape.box.End().x - shown.x;
  if (sweep == Sweep::up) start.y = shape.box.End().y - shown.y;
  return Between(start, end);
}

std::optional<Mask> ShapeMesher::MaskFor(const Rect& bounds) const {
  Mask mask;
  if (state.IsTurned() && !(state.clip.Contains(bounds.position) && state.clip.Contains(bounds.End()))) {
    mask.clip = state.clip;
  }
  if (!state.ClearsRoundClip(bounds)) {
    mask.roundClip = state.roundClip;
    mask.roundRadii = state.roundRadii;
  }
  if (shape.portion.amount < 1 && IsRound(shape.portion.sweep)) {
    const float angle = shape.portion.amount * 2 * std::numbers::pi_v<float>;
    const float hand = shape.portion.sweep == Sweep::clockwise ? 1 : -1;
    const Vec2 pivot = state.OnTarget(shape.box.Center());
    const auto direction = [&](Vec2 onSheet) { return state.OnTarget(shape.box.Center() + onSheet) - pivot; };
    mask.sweepPivot = {pivot, shape.portion.amount < 0.5f};
    // Both directions point into the shown part, square to the line where the sweep starts and to
    // the one where it ends. A clockwise quarter gives (1, 0) and (0, -1), the upper right. Up to
    // a half, a shown point lies on the inner side of both lines; beyond that, one is enough.
    mask.sweepSides = {direction({hand, 0}), direction({-hand * std::cos(angle), -std::sin(angle)})};
  }
  // A mask that cuts nothing is dropped, so the quad can join unmasked batches and use the program
  // without MASKED.
  return mask == Mask{} ? std::nullopt : std::optional(mask);
}

}  // namespace engine
