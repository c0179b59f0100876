#pragma once

#include <memory>
#include <span>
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
  std::vector<std::shared_ptr<const Mesh>> Meshes();

 private:
  /// One shape's stretch of the vertices and indices.
  struct Patch {
    std::size_t firstVertex = 0, endVertex = 0;
    std::size_t firstIndex = 0, endIndex = 0;
    Bounds bounds;
    bool isTransparent = false;
  };

  void Split(std::span<Patch> some, std::vector<std::shared_ptr<const Mesh>>& meshes) const;
  std::shared_ptr<const Mesh> Join(std::span<const Patch> some) const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Patch> patches;
};

}  // namespace engine
