#pragma once

#include <bitset>

#include "engine/core/math.h"
#include "engine/data/data_node.h"

namespace engine {

/// The six sides of a shape, as the shape itself would name them.
inline constexpr Named<Vec3> kShapeSides[] = {
    {"back", {0, 0, -1}}, {"front", {0, 0, 1}},   {"left", {-1, 0, 0}},
    {"right", {1, 0, 0}}, {"bottom", {0, -1, 0}}, {"top", {0, 1, 0}},
};

/// Some of those sides, a bit for each.
using ShapeSides = std::bitset<std::size(kShapeSides)>;

inline constexpr ShapeSides kBackSide{1};

}  // namespace engine
