/*
 * Posted events drive buttons, keys and axes, which are then checked frame by frame. An event
 * takes effect at the next BeginFrame, while Press and Release on a button act at once. Typing and
 * key groups both take keys away from bindings, and the tests make sure that nothing held at that
 * moment stays held. Mouse look depends on how the player has been moving.
 */
#include "engine/input/input.h"

#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  void Frame() { input.BeginFrame(0.02f); }
  void Key(const char* name, bool down) { input.Post(KeyEvent{name, down}); }
  // Spells the button's state in letters: D for just pressed, H for held and U for just let go, so
  // DH is the first frame of a press.
  static std::string UseState() {
    return std::string(ButtonDown("use") ? "D" : "") + (ButtonHeld("use") ? "H" : "") +
           (ButtonUp("use") ? "U" : "");
  }

  Input input{ParseXml(R"(<input free-mouse="Left Alt">
    <button name="use"><key name="E"/></button>
    <axis name="walk"><key name="W" value="0.6"/><key name="W" with="Left Shift" value="0.6"/></axis>
    <axis name="look" mouse="2 0"/>
  </input>)")};
};

TEST_F(InputTest, ATapShorterThanAFrameLastsOneFrame) {
  Key("E", true);
  // Both events arrive before the same frame, which must still show the press; the release shows
  // one frame later.
  Key("E", false);
  for (const char* expected : {"DH", "U", ""}) {
    Frame();
    EXPECT_EQ(UseState(), expected);
  }
}

TEST_F(InputTest, AButtonStaysHeldUntilItsLastHolderLetsGo) {
  Key("E", true);
  Frame();
  // A second frame takes the button past its first, so only H is left.
  Frame();
  // The button now has two holders, so letting go of the key alone does not end it.
  input.Button("use").Press();
  EXPECT_EQ(UseState(), "H");
  Key("E", false);
  Frame();
  EXPECT_EQ(UseState(), "H");
  input.Button("use").Release();
  EXPECT_EQ(UseState(), "U");
}

// A frame passes over what rests, so what is held must be remembered across frames, and so must a let-go.
TEST_F(InputTest, AButtonHeldByTouchAndAKeyStayHeldOverFramesAndComeToRest) {
  input.Button("use").Press();
  Key("Q", true);
  for (const char* expected : {"H", "H", "H"}) {
    Frame();
    EXPECT_EQ(UseState(), expected);
    EXPECT_TRUE(input.KeyNamed("Q").IsHeld());
  }
  input.Button("use").Release();
  Key("Q", false);
  EXPECT_EQ(UseState(), "U");
  for (const char* expected : {"", "", "DH", "U", ""}) {
    // A tap after two frames of rest shows that a resting button wakes again.
    if (std::string_view(expected) == "DH") Key("E", true), Key("E", false);
    Frame();
    EXPECT_EQ(UseState(), expected);
  }
  EXPECT_FALSE(input.KeyNamed("Q").IsHeld());
}

TEST_F(InputTest, TypingTakesEveryKeyButReturnAndLeavesNoneStuck) {
  Key("W", true);
  Frame();
  // W is held at this moment and gets no release event, yet its axis must fall to 0.
  input.SetTyping(true);
  Key("E", true);
  Key("Return", true);
  Frame();
  EXPECT_EQ(UseState(), "");
  EXPECT_FALSE(KeyDown("E"));
  EXPECT_TRUE(KeyDown("Return"));
  EXPECT_EQ(Axis("walk"), 0);
  // E and Return are both kept as events of this frame, even though E does not count as a key
  // press.
  EXPECT_EQ(input.Events().size(), 2u);
}

// A game inside the computer binds keys that the walking player uses too.
TEST(InputGroupTest, AGroupWithTheKeysTakesThemFromEveryOtherBindingAndLeavesNoneStuck) {
  Input input{ParseXml(R"(<input>
    <button name="Jump"><key name="Space"/></button>
    <button name="E"><key name="E"/></button>
    <axis name="Vertical"><key name="W" value="1"/></axis>
    <button name="puzzle/Fire"><key name="Space"/></button>
    <axis name="puzzle/Vertical"><key name="W" value="1"/></axis>
  </input>)")};
  const auto frame = [&] { input.BeginFrame(0.02f); };
  const auto key = [&](const char* name, bool down) { input.Post(KeyEvent{name, down}); };

  // Until a group has the keys, Space drives both buttons bound to it.
  key("Space", true);
  frame();
  EXPECT_TRUE(input.Button("Jump").IsHeld());
  EXPECT_TRUE(input.Button("puzzle/Fire").IsHeld());

  // The part of a name before the slash is its group, so puzzle/Fire and puzzle/Vertical belong to
  // this one.
  input.GiveKeysTo("puzzle");
  frame();
  EXPECT_FALSE(input.Button("Jump").IsHeld()) << "what was held is let go";
  key("Space", false);
  key("Space", true);
  key("W", true);
  key("E", true);
  frame();
  EXPECT_FALSE(input.Button("Jump").IsHeld());
  EXPECT_TRUE(input.Button("puzzle/Fire").IsHeld());
  EXPECT_EQ(input.Axis("Vertical"), 0);
  EXPECT_EQ(input.Axis("puzzle/Vertical"), 1);
  EXPECT_TRUE(input.Button("E").IsHeld()) << "a key that the group does not bind stays the player's";

  input.GiveKeysTo("");
  frame();
  EXPECT_FALSE(input.Button("puzzle/Fire").IsHeld());
  // Both keys are still down from before, so each is let go and pressed anew to give the player's
  // bindings a fresh press.
  for (const char* name : {"Space", "W"}) {
    key(name, false);
    key(name, true);
  }
  frame();
  EXPECT_TRUE(input.Button("Jump").IsHeld());
  EXPECT_EQ(input.Axis("Vertical"), 1);
}

TEST_F(InputTest, ASticksAxisIsBoundedAndAPadsIsASpeed) {
  Key("W", true);
  input.Post(MouseLookEvent{{3, 7}});
  Frame();
  input.StrokeAxis("look", 4);
  EXPECT_FLOAT_EQ(Axis("walk"), 0.6f);
  // Mouse x 3 at weight 2 is 6, the stroke adds 4, and 10 over the 0.02 second frame is 500 per
  // second. Mouse y has weight 0.
  EXPECT_FLOAT_EQ(Axis("look"), 500);
  Key("Left Shift", true);
  Frame();
  // Both W bindings count once Left Shift is down: 0.6 + 0.6 = 1.2, held to 1.
  EXPECT_EQ(Axis("walk"), 1);
  // Mouse movement belongs to one frame, so without a new event the axis is back at 0.
  EXPECT_EQ(Axis("look"), 0);
  EXPECT_THAT(DataErrorOf([] { Axis("fly"); }), testing::HasSubstr("no axis 'fly'"));
}

TEST_F(InputTest, TheMouseSteersOnlyForSomeoneWhoWalksByTheKeys) {
  input.allowsMouseLook = true;
  // Being allowed is not enough: steering starts once W has been pressed, and Left Alt, the
  // free-mouse key, suspends it.
  EXPECT_FALSE(input.IsMouseLooking());
  Key("W", true);
  Frame();
  EXPECT_TRUE(input.IsMouseLooking());
  Key("Left Alt", true);
  Frame();
  EXPECT_FALSE(input.IsMouseLooking());
}

}  // namespace
}  // namespace engine
