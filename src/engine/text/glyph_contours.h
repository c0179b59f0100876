#pragma once

#include <vector>

#include "engine/text/fonts.h"

struct FT_Outline_;

namespace engine {

/// A glyph's curves as loops of as few straight edges as look round, scaled and then moved.
std::vector<Lettering::Contour> FlattenContours(FT_Outline_& curves, float scale, Vec2 shift);

/// Sorts one glyph's loops into blots and their holes.
void AddShapes(std::vector<Lettering::Contour> contours, Lettering& into);

}  // namespace engine
