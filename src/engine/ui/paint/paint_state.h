#pragma once

#include <glm/mat2x2.hpp>

#include "engine/core/math.h"

namespace engine {

Rect Inflated(const Rect& box, float margin);
inline bool IsEmpty(const Rect& box) { return !(box.size.x > 0 && box.size.y > 0); }

/// The painter's transforms, clips and opacity at one depth of its stack.
///
/// Things are built on a *sheet*, which is measured in pixels. While nothing is turned or mirrored the sheet
/// is the target itself; otherwise its points go through `OnTarget`.
class PaintState {
 public:
  PaintState(glm::ivec2 targetSize, float scale);

  void Transform(Vec2 shift, Vec2 scale, float degrees, Vec2 pivot);
  void Clip(const Rect& box, Vec4 radii);

  bool IsTurned() const { return turned; }
  /// Neither turned nor scaled, so that edges and glyphs can lie on whole pixels.
  bool IsCrisp() const { return crisp; }
  /// Pixels to the unit.
  float Zoom() const { return zoom; }

  Vec2 OnSheet(Vec2 point) const { return turned ? point * zoom : linear * point + origin; }
  Vec2 SizeOnSheet(Vec2 size) const { return turned ? size * zoom : linear * size; }
  Rect OnSheet(const Rect& box) const;
  /// In pixels, and none larger than the box on the sheet can hold.
  Vec4 RadiiOnSheet(Vec4 radii, const Rect& sheetBox) const;

  Vec2 OnTarget(Vec2 sheetPoint) const { return turned ? linear * sheetPoint / zoom + origin : sheetPoint; }
  Rect BoundsOnTarget(const Rect& sheetBox) const;
  /// Whether the rounded clip leaves all of an upright box of the target as it is.
  bool ClearsRoundClip(const Rect& bounds) const;

  float opacity = 1;
  // On the target.
  Rect clip;
  Rect roundClip;
  Vec4 roundRadii;

 private:
  glm::mat2 linear;
  Vec2 origin;
  float zoom;
  bool turned = false;
  bool crisp = true;
};

}  // namespace engine
