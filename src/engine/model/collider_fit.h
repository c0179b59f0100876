#pragma once

#include <vector>

#include "engine/model/finish.h"
#include "engine/model/polyhedron.h"
#include "engine/physics/collider.h"

namespace engine {

/// Adds the collider pieces that stand for a shape: of the kind that it asks for, or the simplest that fits.
void FitCollider(const Polyhedron& form, const Mat4& matrix, const Finish& finish,
                 std::vector<ColliderPiece>& pieces);

}  // namespace engine
