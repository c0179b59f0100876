#pragma once

namespace engine {

/// What has been sent to the graphics card in this frame. The window holds it; all who draw add to it.
struct DrawCounts {
  void Add(int drawnTriangles) {
    ++calls;
    triangles += drawnTriangles;
  }

  int calls = 0;
  int triangles = 0;
};

}  // namespace engine
