/*
 * Lends out the image itself to draw in, or a multisampled framebuffer that `Finish` copies into
 * the image.
 */
#include "engine/render/passes/draft.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // what every OpenGL ES 3.0 device offers

}  // namespace

gl::Target Draft::Begin(glm::ivec2 size, bool antialiased) {
  // Must come before the resize, while the image still tells the size that the framebuffer was
  // made with.
  if (!antialiased || size != image.Size()) multisampled.reset();
  image.Resize(size);
  if (!antialiased) return image.BeginDrawing(true);
  if (!multisampled) {
    multisampled.emplace(size, kSamples);
    multisampled->AddColor();
    multisampled->AddDepth();
  }
  return multisampled->AsTarget();
}

gl::Target Draft::Finish() {
  const gl::Target finished = image.BeginDrawing();
  if (multisampled) multisampled->AsTarget().CopyTo(finished);
  return finished;
}

}  // namespace engine
