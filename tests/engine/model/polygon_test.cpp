/*
 * Triangulates outlines with holes, both hand-made ones and those of letters and icons, and
 * compares the area covered with the area expected. In each list of polygons the first is the
 * outline and the others are its holes.
 */
#include "engine/model/polygon.h"

#include "engine/text/fonts.h"
#include "engine/text/translation.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

/// Triangles that overlap, stick out or leave a gap do not add up to the area.
void ExpectFilledExactly(const std::vector<Polygon>& polygons) {
  Polygon points;
  float area = 0;
  for (const Polygon& polygon : polygons) {
    // Only the first polygon finds the list of points empty, so it adds its area and the holes
    // take theirs away: 25 - 4 = 21 for the square with four holes.
    area += std::abs(SignedArea(polygon)) * (points.empty() ? 1.0f : -1.0f);
    points.insert(points.end(), polygon.begin(), polygon.end());
  }
  const auto corners = Triangulate(polygons);
  float covered = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const float part = SignedArea({points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    // Each triangle must run counter-clockwise even where the outline does not, as in the second
    // case below, which also has corners in the middle of a straight edge.
    EXPECT_GT(part, 0);
    covered += part;
  }
  EXPECT_NEAR(covered, area, 1e-4f);
}

TEST(Triangulate, FillsConcaveOutlinesAroundTheirHoles) {
  const auto square = [](float x, float y, float side) {
    return Polygon{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
  };
  const std::vector<Polygon> cases[] = {
      {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {{{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {square(0, 0, 3), square(1, 1, 1)},
      {square(0, 0, 5), square(1, 1, 1), square(3, 1, 1), square(1, 3, 1), square(3, 3, 1)},
  };
  for (const auto& polygons : cases) ExpectFilledExactly(polygons);
}

TEST(Triangulate, FillsLettersAndIcons) {
  Translations translations;
  Fonts fonts;
  std::vector<Lettering> all = {fonts.TextOutline("ABDOPQRabdegi048&%@ßЖФ药店猫圖ぬ", Weight::bold)};
  for (const char* icon : {"cart-outline", "gas-station", "paw", "keyboard", "dice-6", "bank", "calculator"})
    all.push_back(fonts.IconOutline(*fonts.FindIcon(icon)));
  for (const Lettering& lettering : all) {
    for (Lettering::Shape blot : lettering.shapes) {
      // The outline goes in front of its holes, as the check expects. The shape is a copy, so the
      // lettering stays as it was.
      blot.holes.insert(blot.holes.begin(), blot.outer);
      ExpectFilledExactly(blot.holes);
    }
  }
}

}  // namespace
}  // namespace engine
