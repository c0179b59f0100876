#pragma once

#include "engine/render/pixels.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A picture that a finger scratches away wherever it moves over it, as the cover of a scratch card, so
/// that what lies behind shows through. In data: `<image control="scratch" brush="14"/>`, whose cover code
/// gives it with `Cover`.
class Scratch : public Control {
 public:
  Scratch(Object& object, const DataNode& node);

  /// Whole again, as a copy of these pixels, stretched over the image.
  void Cover(const Pixels& cover);
  /// How much has been scratched away, from 0 to 1.
  float Uncovered() const;

  std::string_view Kind() const override { return "scratch"; }

  /// Each place, from its own corner, that the finger has passed over while it was held down: as often as
  /// every half a brush along its way.
  Event<Vec2> scratched;
  /// How wide the finger scratches, in the units of the layout.
  float brushRadius;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  bool OnDrag(const Pointer& pointer) override;

  void ScratchAlong(Vec2 from, Vec2 to);
  void Clear(Vec2 point, glm::ivec2& first, glm::ivec2& last);

  Image& image;
  Pixels pixels;
  Picture picture;
  int coveredPixels = 0;
  int clearedPixels = 0;
  Vec2 lastPoint;
};

}  // namespace engine
