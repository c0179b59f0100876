/*
 * Checks where the layout puts boxes, when it is redone, and how text adapts to a box that is too
 * small. Tests read Frame() straight after a change, without running a frame, so the layout has to
 * bring itself up to date when asked. Destroying an object is the exception here and is followed
 * by a Step.
 */
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

using Layout = InterfaceTestBase;

TEST_F(Layout, PlacesABoxByItsRules) {
  // Padding '10 20' is vertical, then horizontal. The second case puts x at 400 - 50 - 5 = 345 and
  // y at 200 - 50 - 6 = 144, with 25% of 200 giving the height of 50. Grow shares out the free
  // width, so 1 and 3 split 400 into 100 and 300. A capped box passes its share on, which leaves
  // 350 for its neighbour.
  const struct {
    const char* xml;  // within 400 by 200
    // Wrapping starts a new line because 250 + 10 + 150 is over 400, at y 30 + 10 = 40. Three grid
    // columns with gaps of 20 are (400 - 40) / 3 = 120 wide, so the fifth cell starts at x 140.
    // With cell='150' two columns fit and stretch to 200. An anchored child in a row ignores both
    // the padding and its neighbours.
    Rect frame;
  } cases[] = {
      {"<stack pad='10 20'><stack id='a'/></stack>", {{20, 10}, {360, 180}}},
      {"<stack id='a' anchor='bottom-right' offset='-5 -6' size='50 25%'/>", {{345, 144}, {50, 50}}},
      {"<stack id='a' anchor='top-right' margin='m' width='80' aspect='2'/>", {{304, 16}, {80, 40}}},
      {"<row gap='s'><stack size='100 20'/><stack id='a' grow='1' height='20'/></row>",
       {{108, 90}, {292, 20}}},
      {"<row align='stretch'><stack grow='1'/><stack id='a' grow='3'/></row>", {{100, 0}, {300, 200}}},
      {"<row><stack grow='1' max-width='50'/><stack id='a' grow='1'/></row>", {{50, 100}, {350, 0}}},
      {"<row justify='between' align='end'><stack size='9'/><stack id='a' size='40'/></row>",
       {{360, 160}, {40, 40}}},
      {"<row><stack id='a'><stack size='60'/></stack><stack><stack size='900 9'/></stack></row>",
       {{0, 70}, {60, 60}}},
      {"<row><stack size='60'/><stack id='a'><stack size='900 10'/></stack></row>", {{60, 95}, {340, 10}}},
      {"<row pad='m'><stack size='60'/><stack id='a' anchor='top-right' size='10'/></row>",
       {{390, 0}, {10, 10}}},
      {"<row wrap='true' gap='10'><stack size='250 30'/><stack id='a' size='150 30'/></row>",
       {{0, 40}, {150, 30}}},
      {"<column><stack height='50' hidden='true'/><spacer/><stack id='a' height='30'/></column>",
       {{0, 170}, {400, 30}}},
      {"<column justify='center'><stack id='a' self='end' size='40'/></column>", {{360, 80}, {40, 40}}},
      {"<column><scroll id='a' pad='0'><stack height='900'/></scroll><stack height='50'/></column>",
       {{0, 0}, {400, 150}}},
      {"<grid columns='3' gap='20'><repeat count='4'><stack height='30'/></repeat><stack id='a' "
       "height='9'/></grid>",
       {{140, 50}, {120, 9}}},
      {"<grid cell='150'><stack height='30'/><stack id='a'/></grid>", {{200, 0}, {200, 30}}},
  };
  for (const auto& [xml, frame] : cases) {
    // The outer stack sits at the top left, so its children's frames count from (0, 0).
    Show(fmt::format("<stack anchor='top-left' size='400 200'>{}</stack>", xml));
    EXPECT_THAT(Find("a").Frame().position, IsNear(frame.position, 0.01f)) << xml;
    EXPECT_THAT(Find("a").Frame().size, IsNear(frame.size, 0.01f)) << xml;
  }
}

TEST_F(Layout, TheCanvasGrowsToTheWindowsShape) {
  Show("<stack id='a'/>");
  // The smaller of the two scales against 1280 by 720 wins, and the other side gains units. 1024
  // by 768 has scale 0.8, so its height is 768 / 0.8 = 960.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}};
  for (const auto& [window, units] : cases) {
    display.size = window;
    EXPECT_THAT(Find("a").Frame().size, IsNear(units, 0.01f));
  }
}

TEST_F(Layout, FollowsChangesOfTheTree) {
  Show(R"(<column><repeat over="a b c"><stack id="{i}" height="10"/></repeat></column><column id="other"/>)");
  const auto top = [&] { return Find("c").Frame().position.y; };
  EXPECT_EQ(top(), 20);
  Find<Object>("a").SetActive(false);
  EXPECT_EQ(top(), 10);
  Find<Object>("a").SetActive(true);
  Find<Object>("b").MoveToFront();
  // The front is the end of the order: b now comes after c, and a alone stands above it.
  EXPECT_EQ(top(), 10);
  Find<Object>("a").SetParent(Find<Object>("other"));
  EXPECT_EQ(top(), 0);
  // Puts c below b again, so that the final 0 can only come from b's removal.
  Find<Object>("c").MoveToFront();
  Find<Object>("b").Destroy();
  Step();
  EXPECT_EQ(top(), 0);
}

TEST_F(Layout, IsRedoneOnlyAboveAChange) {
  Show(
      "<column><row id='changing'><text id='text'>One</text></row><row "
      "id='still'><text>Two</text></row></column>");
  // Settles the first layout before anyone listens, or it would be counted as a change.
  Find("text").Frame();
  std::string redone;
  for (const char* id : {"changing", "still"}) Find(id).arranged.Listen([&redone, id] { redone += id; });
  // Setting the same text and moving by an offset leave the rows' arrangement alone.
  Find<Text>("text").SetText("One");
  Find("text").SetOffset({3, 3});
  Find("text").Frame();
  EXPECT_EQ(redone, "");
  Find<Text>("text").SetText("Three");
  Find("text").Frame();
  // The new text has another width, so its own row is arranged again, but the sibling row is not.
  EXPECT_EQ(redone, "changing");
}

TEST_F(Layout, ALongTextGivesWayBeforeItIsCut) {
  const struct {
    const char* attributes;
    int lines;
    bool isCut;
  } cases[] = {
      {"width='200'", 2, false},
      {"width='225' fit='shrink'", 1, false},
      {"width='150' fit='shrink'", 2, false},
      {"width='100' fit='ellipsis'", 1, false},
      {"size='100 24'", 1, true},
      {"width='100' fit='none'", 1, true},
  };
  for (const auto& [attributes, lines, isCut] : cases) {
    Show(fmt::format("<text id='a' anchor='top' {}>A rather long line of words here</text>", attributes));
    // A line is 22 units high, so the rounded quotient is the number of lines. Lines that were
    // shrunk a little still round to the right count.
    EXPECT_EQ(std::lround(Find("a").Frame().size.y / 22), lines) << attributes;
    EXPECT_EQ(Find<Text>("a").IsCut(), isCut) << attributes;
  }
}

TEST_F(Layout, AWordTooWideForItsBoxIsSetSmallerUnlessAPlayerWroteIt) {
  const auto widthAt = [](float size) {
    TextLayout measured;
    measured.Set("Abbrechen", {.size = size});
    return measured.Size().x;
  };
  // Midway between the two widths, the word fits at size 15 but not at 18.
  const float width = (widthAt(15) + widthAt(18)) / 2;
  // Ordinary text shrinks to stay on one line, whereas raw text keeps its size and breaks inside
  // the word. Neither is cut.
  for (const auto& [raw, lines] : {std::pair{"false", 1}, {"true", 2}}) {
    Show(fmt::format("<text id='a' anchor='top' width='{}' raw='{}'>Abbrechen</text>", width, raw));
    EXPECT_EQ(std::lround(Find("a").Frame().size.y / 22), lines) << raw;
    EXPECT_FALSE(Find<Text>("a").IsCut()) << raw;
  }
}

}  // namespace
}  // namespace engine
