/*
 * Tests line breaking, cutting with an ellipsis, glyph widths, caret lookup and markup. Box widths
 * are mostly measured from sample text rather than written as numbers, so the wrapping cases
 * follow the font's real metrics. The fixture lays text out again with Set before asking for
 * sizes, carets or glyphs, which describe the latest text.
 */
#include "engine/text/text_layout.h"

#include "engine/text/utf8.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

class TextLayoutTest : public StageTestBase {
 protected:
  // Uses a layout of its own, so measuring does not disturb the fixture's one.
  float WidthOf(std::string_view text, const TextStyle& style = {}) {
    TextLayout measured;
    measured.Set(text, style);
    return measured.Size().x;
  }

  /// The text with a bar wherever a line starts.
  std::string Wrapped(std::string_view text, float width) {
    layout.Set(text, {}, width);
    std::string wrapped;
    for (std::size_t offset = 0, next; offset < text.size(); offset = next) {
      next = NextCharacter(text, offset);
      wrapped += text.substr(offset, next - offset);
      // A line break shows as the caret after a character standing lower than the caret before it.
      // The bar therefore follows the newline or space that ended the line.
      if (layout.CaretAt(next).position.y > layout.CaretAt(offset).position.y) wrapped += '|';
    }
    return wrapped;
  }

  Fonts fonts;
  TextLayout layout;
};

TEST_F(TextLayoutTest, LinesBreakWhereTheirScriptAllows) {
  // The middle column is a text whose width becomes the box width. An empty one gives width 0,
  // where a line still takes one character: "m|m". In "今天直播。好" the full stop may not start a line,
  // so 播 moves down with it, though four characters would fit. An opening bracket likewise may not
  // end a line, and the minus of -500 stays with its digits.
  const struct {
    std::string_view text, fits, wrapped;
  } cases[] = {
      {"one two  three", "one two", "one two  |three"},
      {"one\n\ntwo\n", "one two", "one\n|\n|two\n|"},
      {"a well-known cat", "a well-know", "a well-|known cat"},
      {"is it -500", "is it -5", "is it |-500"},
      {"ah bon ?", "ah bon", "ah |bon ?"},
      {"mmmmm", "mm", "mm|mm|m"},
      {"mm", "", "m|m"},
      {"今天直播。好", "今天直播", "今天直|播。好"},
      {"今天好「播」", "今天直播", "今天好|「播」"},
      {"今はチャット", "今天直播", "今は|チャット"},
      {"マイコンピュータ", "マイコンピュー", "マイコン|ピュータ"},  // no lone character at the end
      {"今天直播好", "今天直播", "今天直|播好"},
      {"看着他点按E。", "看着他点按", "看着他点|按E。"},
      {"一个大计划。", "一个大计", "一个大|计划。"},
      {"看着他，点按 E。", "看着他，点按", "看着他，点|按 E。"},
      {"a well-known", "a well-", "a well-|known"},
      {"今天直播\n好", "今天直播", "今天直播\n|好"},
      {"well a b", "well a", "well a |b"},
  };
  for (const auto& [text, fits, wrapped] : cases) EXPECT_EQ(Wrapped(text, WidthOf(fits)), wrapped);
}

TEST_F(TextLayoutTest, WhatPassesTheLastLineEndsInAnEllipsis) {
  const float width = WidthOf("one two");
  for (const std::string_view text : {"one two one two three", "one\ntwo\nthree"}) {
    layout.Set(text, {.maxLines = 2}, width);
    EXPECT_TRUE(layout.IsCut());
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_LE(layout.Size().x, width);
    EXPECT_EQ(layout.Glyphs().back().glyph, fonts.Find(U'…', Weight::regular));
  }
  // Text that exactly fills its last line is not cut. Even at width 0 one glyph is left.
  layout.Set("one two", {.maxLines = 1}, width);
  EXPECT_FALSE(layout.IsCut());
  layout.Set("one two", {.maxLines = 1}, 0);
  EXPECT_EQ(layout.Glyphs().size(), 1u);
}

TEST_F(TextLayoutTest, LettersAreKernedAndCountersStandStill) {
  // The half unit of slack makes sure that the pair is really drawn closer, beyond any rounding.
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  EXPECT_FLOAT_EQ(WidthOf("11:17", {.tabularDigits = true}), WidthOf("08:40", {.tabularDigits = true}));
}

TEST_F(TextLayoutTest, ATouchFindsTheCaretThatIsDrawnThere) {
  // Covers characters of one to four bytes, an empty line and an invalid byte. Stepping by
  // NextCharacter keeps the offsets on character boundaries.
  const std::string_view text = "aé 直😀 word\n\nend\xFF";
  layout.Set(text, {.align = TextAlign::center}, 100);
  for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) {
    EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
  }
  EXPECT_EQ(layout.OffsetAt({-50, -50}), 0u);
  EXPECT_EQ(layout.OffsetAt({500, 500}), text.size());

  layout.Set("", {.size = 10, .align = TextAlign::right, .lineHeight = 2}, 100);
  // With no glyphs the caret still follows the alignment, at x 100 for right, and its height is
  // size times line height, 10 * 2 = 20.
  EXPECT_EQ(layout.CaretAt(0), (Rect{{100, 0}, {0, 20}}));
}

TEST_F(TextLayoutTest, MarkupIsReadOnlyWhenAskedFor) {
  const std::string_view text = "<color=red>a<color=#0000ff><b>b</b></color><icon=heart></color>d";
  layout.Set(text, {.markup = true});
  const auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[1].color, (Color{0, 0, 1}));
  EXPECT_EQ(glyphs[1].glyph, fonts.Find('b', Weight::bold));
  // Closing the inner colour brings back the outer red, and after the outer one closes the glyph
  // has no colour of its own.
  EXPECT_EQ(glyphs[2].color, PaletteColor("red"));
  EXPECT_EQ(glyphs[2].glyph, fonts.FindIcon("heart"));
  EXPECT_EQ(glyphs[3].color, std::nullopt);

  layout.Set(text, {});
  // Without markup the tags are drawn as letters. Bytes and glyphs can be compared here because
  // the text is plain ASCII.
  EXPECT_EQ(layout.Glyphs().size(), text.size());
}

TEST_F(TextLayoutTest, EscapedTextAndUnknownTagsShowAsTheyStand) {
  for (const std::string text : {"<b>hi</b>", "<<icon=heart>", "</color>", "a<"}) {
    // Only the surrounding colour tags may vanish. The escaped part must come back byte for byte,
    // even when it looks like a closing tag.
    EXPECT_EQ(WithoutMarkup("<color=red>" + EscapeMarkup(text) + "</color>"), text);
  }
  for (const std::string_view text : {"I <3 you >_<", "<color=nope>", "<icon=nope>", "</b>", "<"}) {
    EXPECT_EQ(WithoutMarkup(text), text);
  }
}

}  // namespace
}  // namespace engine
