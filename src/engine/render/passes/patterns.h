#pragma once

#include "engine/render/gl/name.h"

namespace engine {

/// Every `Pattern`, painted into the layers of one texture. Red is its shade, where 200 leaves a colour as it
/// is; green marks mortar, and blue a window's pane.
class PatternTextures {
 public:
  PatternTextures();

  void Bind(int unit, bool blendsMipmaps) const;

 private:
  gl::Name layers{gl::Kind::texture};
};

}  // namespace engine
