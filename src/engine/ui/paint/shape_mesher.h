#pragma once

#include "engine/ui/paint/paint_state.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/quad_batches.h"

namespace engine {

/// A rounded box on the painter's sheet. Boxes, shadows, pictures and glyphs are all made of it.
struct PaintShape {
  Rect box;
  Radii radii;
  Texture* texture = nullptr;
  Rect source;
  bool isPlain = false;  // its texture is all white
  Color fill = kClear;
  Color fillEnd = fill;
  int gradientAxis = 0;

  /// The edge lies between the box's rim, shifted and blurred, and that rim moved in by the edge's width.
  Color edgeColor = kClear;
  float edgeWidth = 0;
  Vec2 edgeShift;
  float edgeBlur = 0;

  Portion portion;
};

/// Cuts one shape into quads, clipped, and each shaded as cheaply as it can be.
class ShapeMesher {
 public:
  ShapeMesher(const PaintShape& shape, const PaintState& state, QuadBatches& batches);

  void AddBox();
  /// For a shape whose texture gives it its rim.
  void AddGlyph();

 private:
  using Shading = QuadBatches::Shading;

  void AddInside(const Rect& area);
  void AddQuad(Rect area, Shading shading);
  std::optional<QuadBatches::Mask> MaskFor(const Rect& bounds) const;
  Rect ShownPart() const;

  const PaintShape& shape;
  const PaintState& state;
  QuadBatches& batches;
  QuadBatches::Depth depth = QuadBatches::Depth::deepest;
  QuadBatches::Vertex common;  // what all its corners share
};

}  // namespace engine
