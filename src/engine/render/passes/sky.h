#pragma once

#include "engine/render/passes/atmosphere.h"
#include "engine/render/passes/cover.h"
#include "engine/render/passes/view.h"

namespace engine {

/// Fills what nothing else has covered with the sky, its clouds, and the sun or the moon and the stars.
class Sky {
 public:
  Sky();

  void Draw(const View& view, const Atmosphere& atmosphere) const;

 private:
  gl::Program program;
  gl::Name clouds{gl::Kind::texture};
  Cover cover;
};

}  // namespace engine
