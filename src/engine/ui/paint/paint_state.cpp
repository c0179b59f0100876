/*
 * Keeps the mapping from units to pixels, and the clips that go with it. `Transform` changes the
 * mapping for what comes later, while `Clip` goes through it at once and stores its result on the
 * target. Turned boxes therefore stay upright on the sheet, and only their bounds on the target
 * are clipped.
 */
#include "engine/ui/paint/paint_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// What a blend or a round trip through a quaternion may leave of no turn and no scaling.
constexpr float kNoTurn = 0.01f;
constexpr float kNoScaling = 1e-4f;

std::array<Vec2, 4> CornersOf(const Rect& box) {
  return {box.position, Vec2(box.End().x, box.position.y), box.End(), Vec2(box.position.x, box.End().y)};
}

Rect EdgesRounded(const Rect& box) {
  // Rounds both ends, not the size, so boxes that share an edge still meet: 10.4 to 20.7 becomes
  // 10 to 21, and a neighbour from 20.7 starts at 21.
  const Vec2 start = glm::floor(box.position + 0.5f);
  return {start, glm::floor(box.End() + 0.5f) - start};
}

}  // namespace

Rect Inflated(const Rect& box, float margin) { return {box.position - margin, box.size + 2 * margin}; }

PaintState::PaintState(glm::ivec2 targetSize, float scale)
    : clip{Vec2(0), targetSize}, linear(scale), zoom(scale) {}

void PaintState::Transform(Vec2 shift, Vec2 scale, float degrees, Vec2 pivot) {
  const bool turns = std::abs(DeltaAngle(0, degrees)) > kNoTurn;
  const bool scales = glm::distance(scale, Vec2(1)) > kNoScaling;
  const float angle = turns ? glm::radians(degrees) : 0;
  const float cosine = std::cos(angle), sine = std::sin(angle);
  if (!scales) scale = Vec2(1);
  const glm::mat2 change(Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y);

  // Uses the old `linear`, so it must come before the next line changes it.
  origin += linear * (shift + pivot - change * pivot);
  linear *= change;
  zoom *= std::sqrt(std::abs(scale.x * scale.y));
  turned |= turns || scale.x < 0 || scale.y < 0;
  // Once lost, crispness stays lost for the states copied from this one.
  crisp &= !turns && !scales;
  if (crisp) origin = glm::round(origin);
  // Written so that NaN is caught too. `OnTarget` divides by the zoom, so a collapsed state is
  // hidden.
  if (!(zoom > kNoScaling)) opacity = 0;
}

void PaintState::Clip(const Rect& box, Vec4 radii) {
  const Rect bounds = EdgesRounded(BoundsOnTarget(OnSheet(box)));
  clip = clip.Intersection(bounds);
  // A square clip leaves an earlier round one in force.
  if (radii == Vec4(0)) return;
  roundClip = bounds;
  roundRadii = RadiiOnSheet(radii, bounds);
}

Rect PaintState::OnSheet(const Rect& box) const {
  const Rect exact{OnSheet(box.position), SizeOnSheet(box.size)};
  if (!crisp || IsEmpty(exact)) return exact;
  Rect snapped = EdgesRounded(exact);
  // A hairline must not vanish, nor a circle become an egg.
  snapped.size = glm::max(snapped.size, Vec2(1));
  // At (0.2, 0.5) a square of 9.6 would round to 10 by 9, so both sides take the 10.
  if (box.size.x == box.size.y) snapped.size = Vec2(std::max(snapped.size.x, snapped.size.y));
  return snapped;
}

Vec4 PaintState::RadiiOnSheet(Vec4 radii, const Rect& sheetBox) const {
  return glm::max(glm::min(radii * zoom, std::min(sheetBox.size.x, sheetBox.size.y) / 2), 0.0f);
}

Rect PaintState::BoundsOnTarget(const Rect& sheetBox) const {
  if (!turned) return sheetBox;
  Vec2 least = OnTarget(sheetBox.position), most = least;
  for (const Vec2& corner : CornersOf(sheetBox)) {
    least = glm::min(least, OnTarget(corner));
    most = glm::max(most, OnTarget(corner));
  }
  return {least, most - least};
}

bool PaintState::ClearsRoundClip(const Rect& bounds) const {
  if (roundRadii == Vec4(0)) return true;
  const auto corners = CornersOf(bounds), clipCorners = CornersOf(roundClip);
  for (int i = 0; i < 4; ++i) {
    const Vec2 inward = glm::sign(roundClip.Center() - clipCorners[i]);
    // How far the corner still reaches into the square around the arc. With a radius of 10, an
    // inset of 2 by 2 gives (8, 8), 11.3 long and cut off; 3 by 3 gives 9.9 and is clear.
    const Vec2 intoArc = glm::max(roundRadii[i] - (corners[i] - clipCorners[i]) * inward, 0.0f);
    if (glm::length(intoArc) > roundRadii[i]) return false;
  }
  return true;
}

}  // namespace engine
