#pragma once

#include <array>
#include <deque>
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
  /// The shares of their sides that round shapes keep in the simpler meshes, one for each.
  static constexpr float kSideShares[] = {0.5f, 0.25f};

  /// Whether the shapes it is given still go into simpler meshes too: only while they make one mesh.
  bool MakesSimpler() const { return makesSimpler; }
  /// `simpler` holds the shape as read for each of `kSideShares`, or nothing where that would not change it.
  void Add(const Polyhedron& form, const Mat4& placement, const Finish& finish,
           std::span<const Polyhedron> simpler = {});

  /// One mesh, or for something as large as a street several, so that what is out of sight can be left out.
  std::vector<std::shared_ptr<const Mesh>> TakeMeshes();

 private:
  static constexpr std::size_t kLevels = std::size(kSideShares);

  /// A shape in each of the simpler meshes.
  struct Simpler {
    std::array<Mesh, kLevels> patches;
    std::array<float, kLevels> strays{};  // in metres
    float size = 0;                       // its longest side
  };

  Mesh Patch(const Polyhedron& form, const Mat4& placement, const Finish& finish);
  void AddSimpler(Mesh& mesh);

  std::deque<Mesh> patches;      // one for each shape
  std::vector<Simpler> simpler;  // the same shapes
  std::size_t triangleCount = 0;
  bool makesSimpler = true;
  std::vector<Vertex> vertices;  // of the shape being added, whose count is not known ahead
};

}  // namespace engine
