#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "tests/engine/render/window_test_base.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
constexpr Rect kAll{{0, 0}, {200, 200}};

class PainterTest : public WindowTestBase {
 protected:
  PainterTest() : WindowTestBase({200, 200}) {}

  template <class Draw>
  Pixels Paint(Draw draw) {
    painter.Begin(target, 1);
    draw();
    painter.End();
    return target.ReadPixels();
  }

  /// A label painted twice: alone, and then with `crowd` drawn between its two copies through a clip of one
  /// pixel at the foot of the picture. The draw calls counted are those of the crowded picture.
  template <class Crowd>
  std::pair<Pixels, Pixels> PaintLabelsAlongside(Crowd crowd) {
    TextLayout label;
    label.Set("Sharp", {});
    const Pixels alone = Paint([&] {
      painter.DrawText({10, 10}, label);
      painter.DrawText({10, 40}, label);
    });
    window.counts = {};
    const Pixels crowded = Paint([&] {
      painter.DrawText({10, 10}, label);
      painter.PushClip({{0, 199}, {1, 1}});
      crowd();
      painter.Pop();
      painter.DrawText({10, 40}, label);
    });
    return {alone, crowded};
  }

  Fonts fonts;
  Painter painter;
  Texture target{glm::ivec2(200)};
};

TEST_F(PainterTest, TheWindowAndATextureGetTheSameUprightPicture) {
  const auto draw = [&] {
    painter.DrawBox(kAll, {.fill = kWhite});
    painter.DrawBox({{10, 10}, {80, 60}}, {.fill = kRed.WithAlpha(0.5f),
                                           .radii = {20, 0, 0, 0},
                                           .border = 2,
                                           .borderColor = kBlue,
                                           .shadow = {kBlack, {0, 10}}});
    painter.End();
  };
  painter.Begin(window.Size(), 2);
  draw();
  painter.Begin(target, 2);
  draw();

  const struct {
    glm::ivec2 point;
    Color color;
  } cases[] = {{{22, 22}, kWhite},   {{179, 20}, kBlue},           {{180, 20}, kWhite},
               {{100, 150}, kBlack}, {{100, 24}, {1, 0.5f, 0.5f}}, {{100, 100}, {1, 0.5f, 0.5f}}};
  for (const Pixels& pixels : {window.ReadPixels(), target.ReadPixels()}) {
    for (const auto& [point, color] : cases) EXPECT_THAT(pixels.ColorAt(point), IsColor(color, 0.01f));
  }
}

TEST_F(PainterTest, PortionsShowTheirQuarters) {
  using Sweep = Portion::Sweep;
  const struct {
    Portion portion;
    std::string_view quarters;  // clockwise from the top right
  } cases[] = {
      {{0.5f, Sweep::right}, "..##"},      {{0.5f, Sweep::left}, "##.."},
      {{0.5f, Sweep::up}, ".##."},         {{0.5f, Sweep::down}, "#..#"},
      {{0.25f, Sweep::clockwise}, "#..."}, {{0.75f, Sweep::clockwise}, "###."},
      {{0, Sweep::clockwise}, "...."},     {{0.25f, Sweep::counterClockwise}, "...#"},
  };
  for (const auto& test : cases) {
    const Pixels pixels = Paint([&] { painter.DrawBox(kAll, {.fill = kRed, .portion = test.portion}); });
    std::string quarters;
    for (const glm::ivec2& point : {glm::ivec2(150, 50), {150, 150}, {50, 150}, {50, 50}}) {
      quarters += pixels.ColorAt(point).a > 0.5f ? '#' : '.';
    }
    EXPECT_EQ(quarters, test.quarters);
  }
}

TEST_F(PainterTest, ClipsNestAndHoldForWhatIsTurned) {
  for (const float degrees : {0.0f, 30.0f}) {
    const Pixels pixels = Paint([&] {
      painter.PushClip(kAll, Radii(100));
      painter.PushClip({{0, 0}, {200, 150}});
      EXPECT_FALSE(painter.Shows({{0, 150}, {200, 50}}));
      painter.PushTransform({}, Vec2(2), degrees, kAll.Center());
      painter.PushOpacity(0.5f);
      painter.DrawBox(kAll, {.fill = kRed});
      for (int i = 0; i < 4; ++i) painter.Pop();
    });
    EXPECT_NEAR(pixels.ColorAt({100, 149}).a, 0.5f, 0.01f);
    EXPECT_EQ(pixels.ColorAt({100, 150}).a, 0);
    EXPECT_EQ(pixels.ColorAt({20, 20}).a, 0);
  }
}

TEST_F(PainterTest, RowsShareDrawCallsAndStillCoverEachOtherInOrder) {
  Texture blue(Pixels{{1, 1}, {0, 0, 255, 255}});
  TextLayout label;
  label.Set("Row 直 😀", {.size = 12});
  const Pixels pixels = Paint([&] {
    for (float y = 0; y < 200; y += 20) {
      painter.DrawBox({{0, y}, {200, 20}}, {.fill = kWhite, .radii = Radii(4)});
      painter.DrawPicture({{0, y}, {20, 20}}, blue);
      painter.DrawBox({{10, y}, {10, 10}}, {.fill = kRed});
      painter.DrawText({30, y}, label);
    }
  });
  EXPECT_THAT(pixels.ColorAt({5, 185}), IsColor(kBlue, 0.01f));
  EXPECT_THAT(pixels.ColorAt({15, 185}), IsColor(kRed, 0.01f));
  EXPECT_EQ(window.counts.calls, 3);
}

TEST_F(PainterTest, TextSurvivesTheAtlasFillingUpInMidFrame) {
  TextLayout large;
  const auto [expected, crowded] = PaintLabelsAlongside([&] {
    for (float size = 150; size < 250; ++size) {
      large.Set("W", {.size = size});
      painter.DrawText({-20, 199}, large);
    }
  });
  EXPECT_GT(window.counts.calls, 1);
  EXPECT_TRUE(crowded.rgba == expected.rgba);
  EXPECT_TRUE(expected.rgba != Pixels::Blank(expected.size).rgba);
}

TEST_F(PainterTest, TextSurvivesTheAtlasRunningOutOfPlacesForGlyphs) {
  TextLayout small;
  const auto [expected, crowded] = PaintLabelsAlongside([&] {
    // Each letter at each size with outlines of up to a pixel: more glyphs than the atlas keeps, and so
    // small that its texture would have room for them all. They are near enough to the clip to be drawn.
    for (float size = 4; size <= 8; size += 0.25f) {
      for (char letter = '!'; letter <= '~'; ++letter) {
        small.Set(std::string_view(&letter, 1), {.size = size});
        for (const float outline : {0.25f, 0.5f, 0.75f, 1.0f}) {
          painter.DrawText({0, 195}, small, {.outline = outline, .outlineColor = kRed});
        }
      }
    }
  });
  EXPECT_GT(window.counts.calls, 1);
  // The labels, above what the clip let through.
  const std::size_t labelBytes = 190 * 200 * 4;
  EXPECT_TRUE(std::equal(crowded.rgba.begin(), crowded.rgba.begin() + labelBytes, expected.rgba.begin()));
}

}  // namespace
}  // namespace engine
