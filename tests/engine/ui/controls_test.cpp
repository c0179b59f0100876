/*
 * Drives the interface controls with simulated touches, keys and wheel turns, and checks their
 * values, events and look. A test shows XML elements in a small column, finds controls by id,
 * listens to their signals and then sends input that runs frames as it goes. Most tests need no
 * drawing, but one fixture adds an offscreen window and compares the pixels of live and disabled
 * controls. The column fills the top left 400 by 300 pixels, so touches such as (900, 600) land
 * beside it.
 */
#include "engine/render/window.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/controls/scratch.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/row_template.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Controls : public InterfaceTestBase {
 protected:
  // The elements are passed as an argument and not as part of the format string, so braces such as
  // {i} reach the XML untouched.
  void ShowColumn(std::string_view elements) {
    Show(fmt::format("<column anchor='top-left' size='400 300'>{}</column>", elements));
  }
  void TapText(std::string_view text) {
    const auto shown = ListShown();
    // Searches from the end of the list, so the last element with this text wins.
    const auto found = std::ranges::find(shown.rbegin(), shown.rend(), text, &ShownElement::text);
    // On failure this leaves only the helper, and the calling test runs on.
    ASSERT_NE(found, shown.rend()) << text;
    // An element scrolled out of view has no pixel to touch, and value() would throw.
    ScrollIntoView(*found->element);
    Tap(PixelToTouch(*found->element).value());
  }
};

TEST_F(Controls, AButtonClicksOnlyWhenLiftedOnItAndInteractable) {
  ShowColumn("<button id='a' label='Go'/>");
  int clicks = 0;
  Button& button = Find<Button>("a");
  button.clicked.Listen([&] { ++clicks; });
  Touch(Phase::down, Middle("a"));
  EXPECT_TRUE(button.Is(ControlState::pressed));
  // Lifting the finger away from the button ends the press without a click. The tap that follows
  // is the one that counts.
  Touch(Phase::up, {900, 600});
  EXPECT_FALSE(button.Is(ControlState::pressed));
  Tap("a");
  button.SetInteractable(false);
  Tap("a");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
  // The second member sits inside a row, so a group must reach across containers.
  ShowColumn(
      "<toggle id='a' type='radio' group='g' on='true'/><row><toggle id='b' type='chip' group='g'/></row>"
      "<toggle id='c' type='check'/>");
  std::vector<std::string> changes;
  for (const char* id : {"a", "b", "c"}) {
    // The id is captured by value because the loop variable is gone by the time the signal fires.
    Find<Toggle>(id).changed.Listen([&, id](bool on) { changes.push_back(fmt::format("{}{:d}", id, on)); });
  }
  for (const char* id : {"b", "b", "c", "c"}) Tap(id);
  // Turning b on first turns a off. The second tap on b does nothing, as a grouped toggle can't be
  // tapped off, while c has no group and flips both ways.
  EXPECT_THAT(changes, ElementsAre("a0", "b1", "c1", "c0"));
}

TEST_F(Controls, ASliderKeepsToItsRangeAndTellsEachChange) {
  ShowColumn("<slider id='a' min='-10' max='30' whole='true'/><progress id='b' max='50' value='80'/>");
  Slider& slider = Find<Slider>("a");
  std::vector<float> values;
  slider.changed.Listen([&](float value) { values.push_back(value); });
  Tap(slider.PointOf(7.3f));
  // Rounds to 7, the value it already has, so no event follows.
  slider.SetValue(7.2f);
  Drag(slider.PointOf(7), {900, 300}, 1);
  // A whole slider can't stop at 9.6, and rounding up to 10 would pass the maximum, so the value
  // falls from 30 to 9.
  slider.SetMax(9.6f);
  slider.SetValue(-99);
  // With the maximum below the minimum the value settles on the minimum, 0.
  slider.SetRange(0, -5);
  EXPECT_THAT(values, ElementsAre(7, 30, 9, -10, 0));
  EXPECT_EQ(Find<Progress>("b").Value(), 50);
}

/// Controls drawn with the game's own theme, on a light panel.
class DrawnControls : public Controls {
 protected:
  // Pixels are read straight after drawing, without a frame run in between.
  Pixels Draw() {
    interface.DrawScreen();
    return window.ReadPixels();
  }
  /// How far an element's pixels lie from the panel's colour, on average.
  float StandsOut(const Pixels& picture, std::string_view id) {
    const Rect box = *PixelsOf(Find(id));
    // The panel's colour is sampled two pixels right of the box at half its height. That spot must
    // show bare panel, or the average means nothing.
    const Color panel = picture.ColorAt({box.End().x + 2, box.Center().y});
    float sum = 0;
    for (int y = box.position.y; y < box.End().y; ++y) {
      for (int x = box.position.x; x < box.End().x; ++x) {
        const Color seen = picture.ColorAt({x, y});
        sum += std::abs(seen.r - panel.r) + std::abs(seen.g - panel.g) + std::abs(seen.b - panel.b);
      }
    }
    return sum / (box.size.x * box.size.y);
  }

  Window window{"Test", Window::Kind::offscreen};
};

TEST_F(DrawnControls, ADisabledControlIsGreyedAndDimmedAndAnswersNoHoverOrPress) {
  // Each as it is live and as it is disabled, with room to its right.
  const char* controls[] = {
      "<button id='{}' style='primary' label='Go' {}/>",
      "<button id='{}' label='Chosen' {}/>",
      "<toggle id='{}' on='true' {}/>",
      "<toggle id='{}' type='chip' label='Pick' on='true' {}/>",
      "<toggle id='{}' type='check' label='Tick' on='true' {}/>",
      "<slider id='{}' value='0.8' width='260' {}/>",
      "<field id='{}' value='Typed' width='260' {}/>",
  };
  std::string rows;
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    // Puts the live and the disabled copy side by side, with a gap wide enough for the colour
    // sample. The patterns come from an array, so fmt can't check them when compiling and needs
    // fmt::runtime.
    rows += fmt::format("<row gap='xl'>{}{}</row>",
                        fmt::format(fmt::runtime(controls[i]), fmt::format("live{}", i), ""),
                        fmt::format(fmt::runtime(controls[i]), fmt::format("dead{}", i), "disabled='true'"));
  }
  Show(fmt::format(
      "<column style='sheet' tone='light' anchor='top-left' size='1000 700' pad='l' gap='s'>{}</column>",
      rows));
  // Both copies of the second button are switched on, so that the pair differs only in being
  // disabled.
  Find<Button>("live1").SetOn(true);
  Find<Button>("dead1").SetOn(true);
  // Gives the controls ten frames to reach their final look before the picture is taken.
  Step(10);
  const Pixels picture = Draw();
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    const std::string live = fmt::format("live{}", i), dead = fmt::format("dead{}", i);
    // The disabled copy must stand out from the panel less than 60% as much as the live one.
    EXPECT_LT(StandsOut(picture, dead), StandsOut(picture, live) * 0.6f) << controls[i];
  }

  const Vec2 button = Middle("dead0");
  Touch(Phase::hover, button, kMouseFinger);
  Touch(Phase::down, button);
  Step(10);
  const Pixels touched = Draw();
  EXPECT_FALSE(Find<Button>("dead0").Is(ControlState::hovered) ||
               Find<Button>("dead0").Is(ControlState::pressed));
  // The picture is compared as well as the states, so a reaction that only shows on screen is
  // caught too.
  EXPECT_FLOAT_EQ(StandsOut(touched, "dead0"), StandsOut(picture, "dead0"));
}

TEST_F(Controls, ASliderWithAStepOfItsOwnStopsOnItAndAtTheTop) {
  ShowColumn("<slider id='a' max='917.354' step='0.01'/>");
  Slider& slider = Find<Slider>("a");
  // The top is a stop even though it is no multiple of the step. 917.35 lies 0.004 below it, less
  // than half a step, and so goes to 917.354, while 917.34 stays.
  const std::pair<float, float> cases[] = {
      {0.5f, 0.5f},       {0.004f, 0},         {123.456f, 123.46f},
      {917.34f, 917.34f}, {917.35f, 917.354f}, {1000, 917.354f},
  };
  for (const auto& [wanted, value] : cases) {
    slider.SetValue(wanted);
    EXPECT_FLOAT_EQ(slider.Value(), value) << wanted;
  }
  Drag(slider.PointOf(100), {2000, 0}, 1);
  // Compared exactly: dragging past the end must give the maximum itself, not a rounded neighbour.
  EXPECT_EQ(slider.Value(), slider.Max());
}

TEST_F(Controls, AScratchedCoverClearsOnlyWhereTheFingerMovesAndNoMoreThanOnce) {
  ShowColumn("<image id='a' size='200 100' control='scratch' brush='10'/>");
  Scratch& cover = Find("a").object.Require<Scratch>();
  Pixels gold = Pixels::Blank({100, 50});
  std::fill(gold.rgba.begin(), gold.rgba.end(), 255);
  cover.Cover(gold);
  std::vector<Vec2> passed;
  cover.scratched.Listen([&](Vec2 point) { passed.push_back(point); });

  const Rect box = *PixelsOf(Find("a"));
  // Goes from 30% left of the middle to 30% right of it in three moves, each 20% of the width, or
  // 40 units of 200.
  Drag(box.Center() - Vec2(box.size.x * 0.3f, 0), {box.size.x * 0.6f, 0}, 3);
  const float once = cover.Uncovered();
  EXPECT_GT(once, 0.05f);
  EXPECT_LT(once, 0.4f);
  ASSERT_GE(passed.size(), 2u);
  for (std::size_t i = 1; i < passed.size(); ++i) {
    // Points are filled in between the moves: they lie at most 5 apart, half the brush, although
    // the finger jumps 40 at a time.
    EXPECT_LE(glm::distance(passed[i - 1], passed[i]), 5.01f);
    EXPECT_NEAR(passed[i].y, 50, 1);
  }

  // The same way again clears nothing more, and a stroke beside the cover touches nothing.
  passed.clear();
  Drag(box.Center() - Vec2(box.size.x * 0.3f, 0), {box.size.x * 0.6f, 0}, 3);
  // Starts half a width beyond the right edge and moves down. Points reported from here would
  // drift away from y 50 and fail the check below.
  Drag(box.Center() + Vec2(box.size.x, 0), {0, 50}, 3);
  EXPECT_FLOAT_EQ(cover.Uncovered(), once);
  // Scratching bare ground is still reported, though the uncovered share stays the same.
  EXPECT_FALSE(passed.empty());
  for (const Vec2& point : passed) EXPECT_NEAR(point.y, 50, 1);

  // Covering again starts afresh from zero.
  cover.Cover(gold);
  EXPECT_EQ(cover.Uncovered(), 0);
}

TEST_F(Controls, ADropdownOpensOverClipsAndCloses) {
  ShowColumn(
      "<stack clip='true'><dropdown id='a'><repeat count='20'><option>No "
      "{i}</option></repeat></dropdown></stack>");
  Dropdown& dropdown = Find<Dropdown>("a");
  std::vector<int> values;
  dropdown.changed.Listen([&](int value) { values.push_back(value); });
  Tap("a");
  TapText("No 17");
  Tap("a");
  // A tap outside closes the list and leaves the value alone, so just the dropdown's own text is
  // still shown.
  Tap({1200, 700});
  EXPECT_EQ(ListShown().size(), 1);
  EXPECT_EQ(ListShown()[0].text, "No 17");
  Tap("a");
  // New options close the open list. Index 17 no longer exists among two options, so the value
  // drops to the last one, 1, and that is reported.
  dropdown.SetOptions({"One", "Two"});
  EXPECT_THAT(values, ElementsAre(17, 1));
  EXPECT_EQ(ListShown().size(), 1);
}

TEST_F(Controls, AFieldEditsByCharacters) {
  const auto typed = [](const char* text) { return TextEvent{text}; };
  const auto key = [](const char* name) { return KeyEvent{name}; };
  const struct {
    const char* attributes;
    std::vector<InputEvent> events;
    const char* value;
  } cases[] = {
      {"", {typed("aж日"), key("Left"), key("Backspace"), typed("é")}, "aé日"},
      {"value='日本'", {key("Home"), key("Backspace"), key("Delete"), key("End"), key("Delete")}, "本"},
      {"limit='3'", {typed("жж"), typed("жж")}, "жжж"},
      {"digits='true'", {typed("-1a2.5")}, "125"},
      {"", {typed("a\nb\t")}, "ab"},
      {"multiline='true'", {typed("a"), key("Return"), typed("b"), key("Up"), typed("c")}, "ac\nb"},
      {"value='a'", {TextEvent{"ni", true}, key("Backspace"), key("Return"), typed("你")}, "a你"},
      {"", {typed("a"), key("Escape"), typed("b")}, "a"},
  };
  for (const auto& [attributes, events, value] : cases) {
    ShowColumn(fmt::format("<field id='a' {}/>", attributes));
    Tap("a");
    for (const InputEvent& event : events) Send(event);
    EXPECT_EQ(Find<Field>("a").GetText(), value);
    // Hiding the field must end typing. It also takes this canvas out of the way, since Show
    // leaves earlier ones on the stage.
    root->SetActive(false);
    EXPECT_FALSE(input.IsTyping());
  }
}

TEST_F(Controls, TheFocusLeavesAFieldOnReturnOrATouchElsewhere) {
  ShowColumn("<field id='a'/><field id='b'/>");
  std::string sent;
  Find<Field>("a").submitted.Listen(
      [&](const std::string& text) { Find<Field>("a").SetText(""), sent = text; });
  Tap("a");
  Send(TextEvent{"<b>hi"});
  EXPECT_TRUE(input.IsTyping());
  Press("Return");
  EXPECT_EQ(sent, "<b>hi");
  EXPECT_EQ(interface.Focused(), nullptr);
  Tap("a");
  Tap("b");
  EXPECT_FALSE(Find<Field>("a").IsFocused());
  // Moving from one field to another keeps typing on. It ends with the touch on empty space.
  EXPECT_TRUE(input.IsTyping());
  Tap({900, 600});
  EXPECT_FALSE(input.IsTyping());
}

TEST_F(Controls, AnInputMethodIsToldWhereTheCaretIs) {
  ShowColumn("<field id='a' value='ab'/><field id='b' multiline='true' height='120'/>");
  const Rect a = *PixelsOf(Find("a"));
  Tap("a");
  // The place is in window pixels, so it can be compared with the field's own box.
  const Rect atEnd = input.typingPlace;
  EXPECT_TRUE(a.Contains(atEnd.Center()));
  // Guards against a place without height, which the Contains check alone would let through.
  EXPECT_GT(atEnd.size.y, 10);
  Press("Home");
  EXPECT_LT(input.typingPlace.position.x, atEnd.position.x);

  Tap("b");
  const Rect firstLine = input.typingPlace;
  EXPECT_TRUE(PixelsOf(Find("b"))->Contains(firstLine.Center()));
  Press("Return");
  EXPECT_GT(input.typingPlace.position.y, firstLine.position.y);
}

TEST_F(Controls, AScrollViewIsDraggedByItsButtonsWhichStillClick) {
  ShowColumn(
      "<scroll id='view' pad='0'><repeat count='20'><button id='b{i}' height='50'/></repeat></scroll>");
  ScrollView& view = Find<ScrollView>("view");
  int clicks = 0;
  root->ForEachBelow<Button>([&](Button& button) { button.clicked.Listen([&] { ++clicks; }); });
  // Twenty buttons of 50 make 1000, less the 300 in view.
  EXPECT_NEAR(view.Range().y, 700, 0.01f);

  Drag({100, 250}, {0, -100});
  Step(200);
  // The finger accounts for 100 and the rest has to come from coasting after it lifts.
  EXPECT_GT(view.Position().y, 130) << "it coasts on";
  EXPECT_EQ(clicks, 0);
  view.ScrollToStart();
  Send(WheelEvent{{100, 100}, {0, -1}});
  EXPECT_EQ(view.Position().y, 72);
  // Near the right edge the drag takes hold of the scroll bar, so moving down goes towards the
  // end, opposite to dragging the content.
  Drag({394, 60}, {0, 400});
  EXPECT_EQ(view.Position(), view.Range());

  // At the end of the range b3 has scrolled off the top and offers no pixel to touch.
  EXPECT_FALSE(PixelToTouch(Find("b3")));
  ScrollIntoView(Find("b3"));
  Tap("b3");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AListStaysAtItsEndAsRowsComeAndGo) {
  ShowColumn("<scroll id='view' pad='0'><template id='row'><stack height='100'/></template></scroll>");
  RowTemplate& rows = Find<RowTemplate>("row");
  // The view is sent to its end while still empty, and must stay there as rows arrive.
  Find<ScrollView>("view").ScrollToEnd();
  Object& first = rows.Add();
  for (int i = 0; i < 4; ++i) rows.Add();
  const Element& last = rows.Add().Require<Element>();
  // Six rows of 100 make 600, so the last one ends at the view's bottom edge only if the position
  // has followed to 300.
  EXPECT_NEAR(last.Frame().End().y, 300, 0.01f);
  first.Destroy();
  // A destroyed object leaves the layout once a frame has run.
  Step();
  EXPECT_NEAR(last.Frame().End().y, 300, 0.01f);
  rows.Clear();
  EXPECT_EQ(Find<ScrollView>("view").Position(), Vec2(0));
}

}  // namespace
}  // namespace engine
