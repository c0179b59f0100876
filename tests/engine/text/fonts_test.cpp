/*
 * Checks character coverage, language-dependent glyph choice, the error for a bad icon name, and
 * outlines split into filled shapes and holes. The outline cases use the sign of a contour's area,
 * so the direction in which points run matters as much as their positions.
 */
#include "engine/text/fonts.h"

#include <algorithm>

#include "engine/text/translation.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

// Sums the signed trapezoids under the edges, starting from the last point so that the contour
// closes. The square (0,0), (1,0), (1,1), (0,1) gives +1, and the same points in reverse give -1.
// An empty contour is not allowed, because of back().
float AreaOf(const Lettering::Contour& contour) {
  float area = 0;
  Vec2 last = contour.back();
  for (const Vec2& point : contour) area += (last.x - point.x) * (last.y + point.y) / 2, last = point;
  return area;
}

TEST(Fonts, CoverEveryScriptAndGiveChineseAndJapaneseTheirOwnForms) {
  Translations translations;
  Fonts fonts;
  for (const char32_t character : std::u32string_view(U"ßçłğıЖ直あカ😀")) EXPECT_TRUE(fonts.Has(character));
  EXPECT_FALSE(fonts.Has(U'ก'));
  EXPECT_TRUE(fonts.Rasterize(fonts.Find(U'😀', Weight::bold), 20).colored);

  // The same Fonts object must answer differently after a language change, so the first glyph is
  // kept to compare with.
  translations.SetLanguage("zh");
  const Glyph chinese = fonts.Find(U'直', Weight::regular);
  translations.SetLanguage("ja");
  EXPECT_NE(fonts.Find(U'直', Weight::regular).index, chinese.index);

  EXPECT_THAT(DataErrorOf([&] { fonts.ReadIcon(ParseXml("<icon name='kart'/>"), "name"); }),
              testing::HasSubstr("text:1"));
}

TEST(Fonts, OutlinesTellBlotsFromHolesInEitherKindOfFont) {
  Fonts fonts;
  // "B i" makes three shapes, the B, the stem and the dot, and the B alone has the two holes. The
  // emoji is coloured and yields no outline.
  const struct {
    Lettering outline;
    std::size_t shapes, holes;
  } cases[] = {
      {fonts.TextOutline("B i", Weight::black), 3, 2},
      {fonts.TextOutline("回", Weight::regular), 2, 2},
      {fonts.IconOutline(*fonts.FindIcon("radiobox-marked")), 2, 1},
      {fonts.TextOutline("😀", Weight::regular), 0, 0},
  };
  for (const auto& [outline, shapes, holes] : cases) {
    std::size_t holesFound = 0;
    for (const Lettering::Shape& shape : outline.shapes) {
      EXPECT_GT(AreaOf(shape.outer), 0);
      for (const auto& hole : shape.holes) EXPECT_LT(AreaOf(hole), 0);
      for (const Vec2& point : shape.outer)
        EXPECT_TRUE(point.x >= 0 && point.x <= outline.width && point.y <= 1);
      holesFound += shape.holes.size();
    }
    EXPECT_EQ(outline.shapes.size(), shapes);
    EXPECT_EQ(holesFound, holes);
  }
}

}  // namespace
}  // namespace engine
