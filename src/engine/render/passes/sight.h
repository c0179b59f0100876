#pragma once

#include <vector>

#include "engine/render/passes/surfaces.h"

namespace engine {

/// What one camera sees, sorted by how it is drawn.
class Sight {
 public:
  void Gather(const Scenery& scenery, const Camera& camera, const Lighting& lighting);

  SurfaceLists world;
  SurfaceLists overlay;
  /// Those with a contact shade under them.
  std::vector<const MeshRenderer*> shaded;
  /// A glowing picture, such as a monitor's, takes up much of the view.
  bool facesScreen = false;

 private:
  void Add(const Drawable& drawable, float distance, const Camera& camera, const Lighting& lighting);
};

}  // namespace engine
