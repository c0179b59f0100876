#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/model/finish.h"
#include "engine/model/polyhedron.h"
#include "engine/render/mesh.h"

namespace engine {

/// Merges the shapes of one object into meshes.
class Mesher {
 public:
  void Add(const Polyhedron& form, const Mat4& placement, const Finish& finish);

  /// One mesh, or for something as large as a street several, so that what is out of sight can be left out.
  std::vector<std::shared_ptr<const Mesh>> TakeMeshes();

 private:
  std::deque<Mesh> patches;      // one for each shape
  std::vector<Vertex> vertices;  // of the shape being added, whose count is not known ahead
};

}  // namespace engine
