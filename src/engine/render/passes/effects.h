#pragma once

#include <cstdint>

#include "engine/render/passes/cover.h"
#include "engine/render/passes/view.h"
#include "engine/render/texture.h"

namespace engine {

/// The passes that take a finished picture to its target.
class Effects {
 public:
  Effects();

  void Stretch(Texture& picture, const gl::Target& target) const;
  /// The same, with the bloom and the motion blur that the `Display` asks for.
  void Apply(Texture& picture, const View& view, const gl::Target& target);

 private:
  void Run(const gl::Program& program, Texture& source, const gl::Target& target) const;
  void GatherBloom(Texture& picture);
  /// From this frame's clip space to that of a moment ago.
  Mat4 TurnSinceLastFrame(const View& view);

  Cover cover;
  gl::Program stretch, brights, blur, combine;
  Texture bloom{glm::ivec2(1)};
  Texture halfBlurred{glm::ivec2(1)};
  Quat lastRotation;
  std::uint64_t lastFrame = 0;
};

}  // namespace engine
