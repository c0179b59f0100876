/*
 * Turns the path of a pointer into cleared pixels. It keeps its own copy of the cover and a
 * texture made from it. A press or a drag passes a stretch of path to ScratchAlong, which has
 * Clear work on the copy point by point and then sends the texture the one rectangle that changed.
 * Until Cover has been called there is no texture, and scratching does nothing.
 */
#include "engine/ui/controls/scratch.h"

#include <algorithm>
#include <cmath>

#include "engine/data/data_node.h"

namespace engine {

Scratch::Scratch(Object& object, const DataNode& node)
    : Control(object, node), brushRadius(node.Get("brush", 14.0f)), image(object.Require<Image>()) {
  if (brushRadius <= 0) node.Fail("brush", "must be more than 0");
}

void Scratch::Cover(const Pixels& cover) {
  pixels = cover;
  coveredPixels = pixels.size.x * pixels.size.y;
  clearedPixels = 0;
  picture = std::make_shared<Texture>(pixels);
  image.SetPicture(picture);
}

float Scratch::Uncovered() const {
  return coveredPixels > 0 ? static_cast<float>(clearedPixels) / static_cast<float>(coveredPixels) : 0;
}

void Scratch::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  lastPoint = element.FromCanvas(pointer.position);
  ScratchAlong(lastPoint, lastPoint);
}

bool Scratch::OnDrag(const Pointer& pointer) {
  const Vec2 point = element.FromCanvas(pointer.position);
  ScratchAlong(lastPoint, point);
  lastPoint = point;
  return true;
}

// The marks are the cover's own pixels, so however long the finger goes on, there are never more of them.
void Scratch::ScratchAlong(Vec2 from, Vec2 to) {
  if (!IsInteractable() || !picture) return;
  // Points lie at most half a radius apart, so the discs overlap into a line: with a radius of 14,
  // a move of 30 units takes 5 steps of 6.
  const float steps = std::ceil(glm::distance(from, to) / (brushRadius / 2));
  // Starts inside out, so the first cleared pixel sets both corners, and if none is cleared the
  // check after the loop sees it.
  glm::ivec2 first = pixels.size, last{-1};
  // A move skips its start, which the call before has scratched; a press has no length and gets
  // one pass at step 0.
  for (float step = steps > 0 ? 1 : 0; step <= steps; ++step) {
    const Vec2 point = steps > 0 ? Lerp(from, to, step / steps) : to;
    const Vec2 size = element.LastSize();
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y) continue;
    Clear(point, first, last);
    scratched.Raise(point);
  }
  if (last.x < first.x || last.y < first.y) return;
  const glm::ivec2 patchSize = last - first + 1;
  Pixels patch = Pixels::Blank(patchSize);
  for (int y = 0; y < patchSize.y; ++y) {
    std::copy_n(pixels.At(first + glm::ivec2(0, y)), patchSize.x * 4, patch.At({0, y}));
  }
  picture->Update(first, patch);
}

void Scratch::Clear(Vec2 point, glm::ivec2& first, glm::ivec2& last) {
  const Vec2 size = element.LastSize();
  const Vec2 scale = Vec2(pixels.size) / size;
  const Vec2 center = point * scale;
  // In pixels the brush is an ellipse if the cover is stretched unevenly.
  const Vec2 reach = brushRadius * scale;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(center - reach)), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(center + reach)), pixels.size - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 offset = (Vec2(x, y) + 0.5f - center) / reach;
      std::uint8_t* pixel = pixels.At({x, y});
      // Skipping pixels that are already clear keeps each from being counted twice.
      if (glm::dot(offset, offset) > 1 || pixel[3] == 0) continue;
      std::fill_n(pixel, 4, 0);
      ++clearedPixels;
      first = glm::min(first, glm::ivec2(x, y));
      last = glm::max(last, glm::ivec2(x, y));
    }
  }
}

}  // namespace engine
