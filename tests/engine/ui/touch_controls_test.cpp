#include "engine/ui/touch_controls.h"

#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

class TouchControls : public InterfaceTestBase {
 protected:
  TouchControls() {
    DefineTouchControlKinds(componentKinds);
    Show(R"(
      <stack><look-pad x="Mouse X" y="Mouse Y"/></stack>
      <stack id="stick" anchor="bottom-left" size="300">
        <joystick x="Horizontal" y="Vertical" reach="100"/>
        <stack id="base" anchor="center" size="100"><stack id="knob"/></stack>
      </stack>
      <button id="jump" anchor="bottom-right" size="80"><named-button name="Jump"/></button>)");
    Step();
  }

  ~TouchControls() override { root->SetActive(false); }  // while there is still an Input to let go of

  static Vec2 Stick() { return {Axis("Horizontal"), Axis("Vertical")}; }

  static constexpr Vec2 kOnStick{90, 600};
};

TEST_F(TouchControls, ThreeFingersWalkLookAndPressAtOnce) {
  Touch(Phase::down, kOnStick, 1);
  Touch(Phase::move, kOnStick + Vec2(0, -50), 1);
  Touch(Phase::down, {800, 300}, 2);
  input.Post(FingerEvent{Phase::down, 3, Middle("jump")});
  Touch(Phase::move, {803, 298}, 2);
  EXPECT_EQ(Stick(), Vec2(0, 0.5f));
  EXPECT_THAT(Vec2(Axis("Mouse X"), Axis("Mouse Y")), IsNear(Vec2(180, 120), 0.01f));
  EXPECT_TRUE(ButtonDown("Jump"));

  Touch(Phase::move, {600, 300}, 3);
  EXPECT_TRUE(ButtonHeld("Jump"));
  EXPECT_EQ(Axis("Mouse X"), 0);
}

TEST_F(TouchControls, TheStickHasADeadZoneARimAndStraightDirections) {
  const struct {
    Vec2 thumb, stick;
  } cases[] = {
      {{8, -8}, {0, 0}},
      {{300, -400}, {0.6f, 0.8f}},
      {{10, 200}, {0, -1}},
      {{-150, 9}, {-1, 0}},
  };
  Touch(Phase::down, kOnStick);
  for (const auto& [thumb, stick] : cases) {
    Touch(Phase::move, kOnStick + thumb);
    EXPECT_EQ(Stick(), stick);
  }
}

TEST_F(TouchControls, AControlThatIsHiddenUnderAFingerLetsGo) {
  Touch(Phase::down, kOnStick, 1);
  Touch(Phase::move, kOnStick + Vec2(70, 0), 1);
  Touch(Phase::down, Middle("jump"), 2);
  root->SetActive(false);
  Step();
  EXPECT_EQ(Stick(), Vec2(0));
  EXPECT_FALSE(ButtonHeld("Jump"));
}

}  // namespace
}  // namespace engine
