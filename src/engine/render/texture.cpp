/*
 * Holds pixels in memory and copies them to an OpenGL texture once one is needed. Upload makes
 * that texture or sends the rows that changed, and Paint, Bind, BeginDrawing and ReadPixels all
 * start from it. A new size drops the stored texture, so the next use makes it again.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"

namespace engine {

// `painted` is kept here with the image, so a texture that is made anew also runs its painter
// anew.
struct Texture::Stored {
  gl::Name image{gl::Kind::texture};
  std::optional<gl::Framebuffer> framebuffer;
  bool mipmapsAreStale = true;
  bool painted = false;
};

Texture::Texture(Pixels pixels) : pixels(std::move(pixels)) {}
Texture::Texture(glm::ivec2 size) : pixels{size, {}} {}
Texture::Texture(glm::ivec2 size, Painter painter) : pixels{size, {}}, painter(std::move(painter)) {}
Texture::~Texture() = default;

void Texture::Resize(glm::ivec2 size) {
  if (size == pixels.size) return;
  pixels = {size, {}};
  stored.reset();
}

void Texture::Update(glm::ivec2 corner, const Pixels& patch) {
  const glm::ivec2 end = corner + patch.size;
  if (corner.x < 0 || corner.y < 0 || end.x > Size().x || end.y > Size().y) {
    Panic("a patch lies outside its texture");
  }
  // A blank texture has held no bytes until now, and the patch needs a whole image to land in.
  if (pixels.rgba.empty()) pixels = Pixels::Blank(Size());
  for (int y = 0; y < patch.size.y; ++y) {
    std::copy_n(patch.At({0, y}), patch.size.x * 4, pixels.At({corner.x, corner.y + y}));
  }
  // The stale rows are one span, and an end of 0 means there are none. After patches on rows 2 to
  // 4 and 10 to 11 it runs from 2 to an end of 12, so ten full rows are sent.
  firstStaleRow = staleRowsEnd > 0 ? std::min(firstStaleRow, corner.y) : corner.y;
  staleRowsEnd = std::max(staleRowsEnd, end.y);
}

Texture::Stored& Texture::Upload() {
  const glm::ivec2 size = Size();
  if (!stored || !stored->image.IsAlive()) {
    stored = std::make_unique<Stored>();
    glBindTexture(GL_TEXTURE_2D, stored->image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.empty() ? Pixels::Blank(size).rgba.data() : pixels.rgba.data());
    gl::SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_CLAMP_TO_EDGE);
  } else if (staleRowsEnd > 0) {
    glBindTexture(GL_TEXTURE_2D, stored->image);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, size.x, staleRowsEnd - firstStaleRow, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.At({0, firstStaleRow}));
    stored->mipmapsAreStale = true;
  }
  // A new image has just taken every row, so the span is cleared on that path too.
  staleRowsEnd = 0;
  return *stored;
}

void Texture::Paint() {
  // The flag is set before the painter runs, so a Bind from inside the painter does not start it
  // again.
  if (std::exchange(Upload().painted, true) || !painter) return;
  const gl::SavedState interrupted;
  painter(*this);
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // Uploading and painting may bind other textures, so this one is bound after them.
  Paint();
  glBindTexture(GL_TEXTURE_2D, stored->image);
  if (mipmapped && std::exchange(stored->mipmapsAreStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

gl::Target Texture::BeginDrawing(bool withDepth) {
  Stored& current = Upload();
  if (!current.framebuffer) current.framebuffer.emplace(Size()).AttachTexture(current.image);
  if (withDepth) current.framebuffer->AddDepth();
  current.mipmapsAreStale = true;
  const gl::Target target = current.framebuffer->AsTarget();
  target.Bind();
  return target;
}

Pixels Texture::ReadPixels() {
  const gl::SavedState interrupted;
  // BeginDrawing uploads but does not run the painter, so an unpainted texture has to be painted
  // first.
  Paint();
  BeginDrawing();
  Pixels read = Pixels::Blank(Size());
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, read.rgba.data());
  return read;
}

}  // namespace engine
