#pragma once

#include <span>

#include "engine/model/polygon.h"
#include "engine/model/polyhedron.h"

// The forms that all shapes come down to.
namespace engine {

/// About the origin.
Polyhedron BoxForm(Vec3 size, float bevel);

/// A profile of radii and heights, turned about Y. Its ends are closed by lids, unless they meet.
Polyhedron LatheForm(Polygon profile, int sides);

/// An outline in X and Y with the holes that follow it, as deep before the origin as behind it.
Polyhedron ExtrudedForm(std::vector<Polygon> polygons, float depth, float bevel);

Polyhedron TubeForm(std::span<const Vec3> path, float startRadius, float endRadius, int sides, bool isClosed);

/// A face that looks toward +Z: an outline and its holes, with X to the right of someone in front of it.
void AddFlatFace(Polyhedron& form, std::span<const Polygon> polygons);

}  // namespace engine
