#pragma once

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/view.h"

namespace engine {

/// Draws meshes without light: into shadow maps, and as the line around what is highlighted.
class Silhouettes {
 public:
  Silhouettes();

  void DrawDepth(DrawList& list, const Mat4& worldToClip) const;
  void DrawOutlines(const Scenery& scenery, LayerMask layers, const View& view);

 private:
  void DrawOutline(Color color, const View& view);

  gl::Program program;
  DrawList outlined;
};

}  // namespace engine
