/*
 * Turns a FreeType outline into polygons and groups them into blots with holes. FlattenContours
 * has FreeType drive a Tracer, which collects points and replaces curves by chords, and then
 * prunes needless corners and collapsed loops. AddShapes tells holes from blots by signed area and
 * containment, and appends to what the lettering already holds. Its containment test reads a
 * loop's last point, so no loop may be empty; the pruning sees to that.
 */
#include "engine/text/glyph_contours.h"

#include <ft2build.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Contour = Lettering::Contour;

// How far an edge may stray from its curve, as a share of the text's size.
constexpr float kTolerance = 0.012f;
// Twice the area under which a corner counts as straight.
constexpr float kSliver = 1e-5f;

float Cross(Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; }

/// Follows FreeType's pen.
struct Tracer {
  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale + shift; }

  void Cubic(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = contours.back().back();
    // The larger second difference of the control points bounds how far equal steps in t stray
    // from the curve. A bend of 0.1 gives sqrt(0.75 * 0.1 / 0.012) = 2.5, so 3 chords. The curve's
    // start is already in the loop, hence the first step is 1.
    const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
    const float steps = std::max(1.0f, std::ceil(std::sqrt(0.75f * bend / kTolerance)));
    for (float step = 1; step <= steps; ++step) {
      const float t = step / steps, s = 1 - t;
      contours.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }

  // Opens a loop and stores its first point, which the curve callbacks read as their start.
  // Returning 0 tells FreeType to go on.
  static int MoveTo(const FT_Vector* to, void* user) {
    static_cast<Tracer*>(user)->contours.emplace_back();
    return LineTo(to, user);
  }
  static int LineTo(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Tracer*>(user);
    self.contours.back().push_back(self.Point(to));
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Tracer*>(user);
    const Vec2 pull = self.Point(control), end = self.Point(to);
    // A quadratic curve equals the cubic whose inner control points lie two thirds of the way from
    // each end to its single one.
    self.Cubic(Lerp(pull, self.contours.back().back(), 1.0f / 3), Lerp(pull, end, 1.0f / 3), end);
    return 0;
  }
  static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Tracer*>(user);
    self.Cubic(self.Point(first), self.Point(second), self.Point(to));
    return 0;
  }

  float scale;
  Vec2 shift;
  std::vector<Contour> contours;
};

void DropStraightCorners(Contour& contour) {
  // Going backwards keeps the indices still to be visited valid after an erase. FreeType ends a
  // loop on its starting point, and that repeat goes here too, since an edge without length has a
  // zero cross product.
  for (std::size_t i = contour.size(); i-- > 0;) {
    const std::size_t count = contour.size();
    const Vec2 before = contour[(i + count - 1) % count], after = contour[(i + 1) % count];
    if (std::abs(Cross(contour[i] - before, after - contour[i])) < kSliver)
      contour.erase(contour.begin() + i);
  }
}

/// Positive when it runs counter-clockwise.
float Area(const Contour& contour) {
  float twice = 0;
  for (std::size_t i = 2; i < contour.size(); ++i) {
    twice += Cross(contour[i - 1] - contour[0], contour[i] - contour[0]);
  }
  return twice / 2;
}

bool Encloses(const Contour& contour, Vec2 point) {
  bool inside = false;
  Vec2 from = contour.back();
  for (const Vec2& to : contour) {
    // Counts the edges that a ray to the right crosses. Treating only one side of the comparison
    // as strict counts a shared corner once and level edges not at all.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

// Most points decide, since flattening can push a few of a hole's through a thin wall.
bool Surrounds(const Contour& outer, const Contour& inner) {
  return 2 * std::ranges::count_if(inner, [&](Vec2 point) { return Encloses(outer, point); }) >
         std::ssize(inner);
}

}  // namespace

std::vector<Contour> FlattenContours(FT_Outline& curves, float scale, Vec2 shift) {
  static constexpr FT_Outline_Funcs kSteps{Tracer::MoveTo, Tracer::LineTo, Tracer::ConicTo, Tracer::CubicTo};
  Tracer tracer{scale, shift};
  FT_Outline_Decompose(&curves, &kSteps, &tracer);
  std::ranges::for_each(tracer.contours, DropStraightCorners);
  std::erase_if(tracer.contours, [](const Contour& contour) { return contour.size() < 3; });
  return std::move(tracer.contours);
}

// Fonts differ in which way their blots run. A hole is a loop that runs against the blot around it.
void AddShapes(std::vector<Contour> contours, Lettering& into) {
  // Largest first, so that whatever surrounds a loop is already in `shapes`, and the search from
  // the back meets the smallest such blot first.
  std::ranges::sort(contours, std::greater(), [](const Contour& contour) { return std::abs(Area(contour)); });
  std::vector<Lettering::Shape> shapes;
  for (Contour& contour : contours) {
    const auto around = std::find_if(shapes.rbegin(), shapes.rend(), [&](const Lettering::Shape& shape) {
      return Area(shape.outer) * Area(contour) < 0 && Surrounds(shape.outer, contour) &&
             std::ranges::none_of(shape.holes, [&](const Contour& hole) { return Surrounds(hole, contour); });
    });
    if (around == shapes.rend()) {
      shapes.push_back({std::move(contour)});
    } else {
      around->holes.push_back(std::move(contour));
    }
  }
  for (Lettering::Shape& shape : shapes) {
    // A hole's area has the opposite sign to its blot's, so reversing both leaves the blot
    // counter-clockwise and its holes clockwise.
    if (Area(shape.outer) < 0) {
      std::ranges::reverse(shape.outer);
      for (Contour& hole : shape.holes) std::ranges::reverse(hole);
    }
    into.shapes.push_back(std::move(shape));
  }
}

}  // namespace engine
