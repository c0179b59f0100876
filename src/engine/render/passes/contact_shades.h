#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/passes/view.h"

namespace engine {

class MeshRenderer;

/// Lays a soft dark patch under things that stand upright, all in one call.
class ContactShades {
 public:
  ContactShades();

  void Draw(std::span<const MeshRenderer* const> renderers, const View& view);

 private:
  struct Patch {
    Vec4 centerAndBlur;
    Vec4 rightAndExtent;  // each with half of the thing's size that way
    Vec4 forwardAndExtent;
  };

  gl::Program program;
  gl::VertexArray array;
  gl::Buffer buffer;
  std::vector<Patch> patches;
};

}  // namespace engine
