/*
 * Runs animators on a small scene and checks how machines written in XML pose objects, choose
 * states and raise events. A test loads clips and a machine, adds an animator to the body, sets
 * parameters, and lets frames pass before it reads the pose, the state or the words that listeners
 * noted. Poses build on where an object rested, and parameters take effect when the animator next
 * updates, so most checks need frames between a change and its result. Drawing range and colliders
 * also decide whether a pose is applied at all.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <optional>

#include "engine/animation/animations.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animated.h"
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a component with an animated value. It counts its writes, so a test can tell an
// animator that has come to rest from one that keeps writing the same value.
class Fader : public Component, public Animated {
 public:
  using Component::Component;

  Setter AnimatedProperty(std::string_view name) override {
    // An empty setter says that there is no such property, which the animator turns into an error
    // when a track asks for one.
    if (name != "opacity") return {};
    return [this](Vec4 value) { opacity = value.x, ++writes; };
  }

  // Starts outside the range that the tracks write, so a value that was never set cannot pass for
  // a real one.
  float opacity = -1;
  int writes = 0;
};

class AnimatorTest : public StageTestBase {
 protected:
  // A rest position other than zero lets the tests tell an offset from rest apart from an absolute
  // position.
  AnimatorTest() { arm.SetLocalPosition({0, 1, 0}); }

  Animator& Load(std::string_view xml) {
    // The animations must be in place before the animator is added, since it looks up its machine
    // by name there. Each call replaces the set loaded before.
    animations.emplace(std::vector{ParseXml(fmt::format("<animations>{}</animations>", xml))});
    return body.Add<Animator>("m");
  }
  Animator& LoadPanel() {
    // Without XML of its own, the test uses the default set, which has a machine named panel.
    animations.emplace();
    return body.Add<Animator>("panel");
  }
  void Note(Event<>& event, std::string word) {
    event.Listen([this, word] { heard.push_back(word); });
  }

  std::optional<Animations> animations;
  Object& body = NewObject("body");
  Object& arm = body.AddChild("arm");
  Fader& fader = body.Add<Fader>();
  std::vector<std::string> heard;
};

// Position is added to the rest pose, rotation is combined with it and scale multiplies it:
// halfway, x is 0 + 2 and y stays 1, while a scale of 2 times 1.5 gives 3. Opacity is different: a
// component offers only a setter, so its rest value cannot be read and the track names it. The
// optional track may miss its target without an error.
TEST_F(AnimatorTest, TracksAreRelativeToTheRestPoseAndReturnToIt) {
  arm.SetLocalRotation(Euler({0, 90, 0}));
  arm.SetLocalScale(Vec3(2));
  Animator& animator = Load(R"(
    <clip name="wave" ease="linear">
      <track target="arm" property="position" keys="0: 0 0 0; 1: 4 0 0"/>
      <track target="arm" property="rotation" value="30 0 0"/>
      <track target="arm" property="scale" value="1.5"/>
      <track target="arm" property="active" keys="0: true; 0.75: false"/>
      <track target="hat" property="scale" value="2" optional="true"/>
      <track property="opacity" value="0.2" rest="1"/>
    </clip>
    <machine name="m">
      <state name="wave" clip="wave"><to state="rest" at="end"/></state> <state name="rest"/>
    </machine>)");
  EXPECT_EQ(arm.LocalScale(), Vec3(3)) << "the first pose needs no frame";
  RunSeconds(0.5f);
  EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(2, 1, 0), 1e-3f));
  EXPECT_LT(AngleBetween(arm.LocalRotation(), Euler({30, 90, 0})), 0.1f);
  EXPECT_TRUE(arm.IsActive());
  RunSeconds(0.3f);
  EXPECT_FALSE(arm.IsActive());

  // By now 1.1 seconds have passed, so the one-second clip has ended and the state without a clip
  // gives everything back, including the arm that the clip had hidden.
  RunSeconds(0.3f);
  EXPECT_EQ(animator.State(), "rest");
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(arm.LocalScale(), Vec3(2));
  EXPECT_TRUE(arm.IsActive());
  EXPECT_EQ(fader.opacity, 1);
}

TEST_F(AnimatorTest, APanelBlendsDuringAPauseTurnsBackWithoutAJumpAndThenRests) {
  Animator& animator = LoadPanel();
  // With the time scale at zero, game time stands still, yet the panel must go on blending.
  Time::Instance->scale = 0;
  RunFrames(3);
  animator.SetBool("open", true);
  RunFrames(7);
  const float halfway = fader.opacity;
  EXPECT_NEAR(halfway, 0.55f, 0.1f);

  // Turned round at about the middle, the blend has to start from the value on show. Starting from
  // the fully open pose would jump by nearly half, well over the 0.15 allowed for a frame.
  animator.SetBool("open", false);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = fader.opacity;
    RunFrames();
    EXPECT_NEAR(fader.opacity, before, 0.15f);
  }
  EXPECT_EQ(fader.opacity, 0);
  // Once the panel has settled, a further second must bring no write at all, not even of an
  // unchanged value.
  const int writes = fader.writes;
  RunSeconds(1);
  EXPECT_EQ(fader.writes, writes);
}

TEST_F(AnimatorTest, ItsOwnObjectCanBeMovedAndHidingKeepsOnlyTheParameters) {
  Animator& animator = LoadPanel();
  // The closed pose already lifts the body by 24, so the move is added to the current position
  // instead of replacing it. When the panel is open that offset is gone and 100 remains.
  body.SetLocalPosition(body.LocalPosition() + Vec3(100, 0, 0));
  animator.SetBool("open", true);
  RunSeconds(1);
  EXPECT_EQ(body.LocalPosition(), Vec3(100, 0, 0));

  body.SetActive(false);
  EXPECT_TRUE(animator.GetBool("open"));
  body.SetActive(true);
  // Showing the object again restarts the machine at its closed pose, 24 above the moved place.
  // The parameter survived, so the panel then opens again by itself.
  EXPECT_EQ(body.LocalPosition(), Vec3(100, 24, 0));
  RunSeconds(1);
  EXPECT_EQ(fader.opacity, 1);
}

TEST_F(AnimatorTest, WhatOnlyDrawsNearIsPosedWhileACameraIsNearAndShowsItsLastPoseOnceItEnds) {
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = {Vec3(-0.5f), Vec3(0.5f)};
  // The drawing range is 20, so the camera at 100 is too far to see the arm and the one at 10 is
  // near enough.
  arm.Add<MeshRenderer>(mesh).range = 20;
  Object& eye = NewObject("eye");
  eye.Add<Camera>();
  eye.SetPosition({100, 0, 0});
  Load(R"(
    <clip name="reach" ease="linear"><track target="arm" property="position" keys="0: 0 0 0; 1: 4 0 0"/></clip>
    <machine name="m"><state name="reach" clip="reach"/></machine>)");
  RunSeconds(0.5f);
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0)) << "nobody is near enough to see it";
  eye.SetPosition({10, 0, 0});
  RunFrames();
  // The clip's time ran on unseen: at 0.5 seconds the offset is 2, not the 0 of a clip that waited
  // for the camera. The tolerance covers the extra frame.
  EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(2, 1, 0), 0.1f));

  eye.SetPosition({100, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(arm.LocalPosition(), Vec3(4, 1, 0)) << "the clip ended out of sight, and its last pose shows";
  eye.SetPosition({0, 0, 10});
  RunFrames();
  EXPECT_EQ(arm.LocalPosition(), Vec3(4, 1, 0));
}

// Anything solid below a moving limb has to follow the pose even when nobody sees it, because
// physics still meets it. A collider on the root is not moved by this clip, so that figure may
// skip its pose.
TEST_F(AnimatorTest, ASolidThatThePoseDoesNotMoveLetsItRestOutOfSightAndOneThatItMovesDoesNot) {
  animations.emplace(std::vector{ParseXml(R"(<animations>
    <clip name="reach" ease="linear"><track target="arm" property="position" keys="0: 0 0 0; 1: 4 0 0"/></clip>
    <machine name="m"><state name="reach" clip="reach"/></machine></animations>)")});
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = {Vec3(-0.5f), Vec3(0.5f)};
  NewObject("eye").Add<Camera>().object.SetPosition({100, 0, 0});
  // A figure's capsule stands on its root, which its clips leave where the game puts it.
  for (const bool onTheHand : {false, true}) {
    Object& figure = NewObject("figure");
    Object& limb = figure.AddChild("arm");
    limb.Add<MeshRenderer>(mesh).range = 20;
    (onTheHand ? limb.AddChild("hand") : figure).Add<Collider>(Block(Vec3(0.3f)));
    figure.Add<Animator>("m");
    RunSeconds(0.5f);
    // Halfway through the clip a posed limb stands at x = 2 and a skipped one at 0, so a limit of
    // 1 separates them.
    EXPECT_EQ(limb.LocalPosition().x > 1, onTheHand) << (onTheHand ? "on the hand" : "on the root");
  }
}

TEST_F(AnimatorTest, ShowingWhatIsOnlyDrawnWaitsForSightAndShowingAnythingMoreDoesNot) {
  animations.emplace(std::vector{ParseXml(R"(<animations>
    <clip name="blink" loop="true"><track target="lid" property="active" keys="0: false; 0.5: true; 1: true"/></clip>
    <machine name="m"><state name="blink" clip="blink"/></machine></animations>)")});
  auto mesh = std::make_shared<Mesh>();
  mesh->bounds = {Vec3(-0.5f), Vec3(0.5f)};
  NewObject("eye").Add<Camera>().object.SetPosition({100, 0, 0});
  for (const bool withMore : {false, true}) {
    Object& face = NewObject("face");
    Object& lid = face.AddChild("lid", false);
    lid.Add<MeshRenderer>(mesh).range = 20;
    // Any component beyond the renderer will do here; it means that showing the lid has an effect
    // other than drawing.
    if (withMore) lid.Add<Fader>();
    face.Add<Animator>("m");
    // Falls in the half of the loop in which the lid is shown, from 0.5 to 1.
    RunSeconds(0.75f);
    EXPECT_EQ(lid.IsActive(), withMore) << (withMore ? "it shows more than a drawing" : "only a drawing");
  }
}

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
  Animator& animator = Load(R"(
    <machine name="m">
      <bool name="tired" value="true"/> <int name="mood"/> <float name="pace"/> <trigger name="hit"/>
      <any><to state="hurt" trigger="hit" unless="tired"/> <to state="idle" when="mood == -1"/></any>
      <state name="idle"><to state="run" when="pace > 0.5 and mood >= 2" unless="tired or mood == 9"/></state>
      <state name="run"/> <state name="hurt"/>
    </machine>)");
  // The rows build on one another, as the machine keeps its state and its waiting trigger between
  // them. The first four each fail one condition: tired, mood below 2, pace not above 0.5, and the
  // excluded mood 9. The fifth meets them all.
  const struct {
    bool tired;
    int mood;
    float pace;
    bool hit;
    std::string_view state;
  } steps[] = {
      {true, 2, 1, false, "idle"},   {false, 1, 1, false, "idle"}, {false, 2, 0.5f, false, "idle"},
      {false, 9, 1, false, "idle"},  {false, 2, 1, false, "run"},  {true, 2, 1, true, "run"},
      {false, 2, 1, false, "hurt"},   // the trigger has waited
      {false, -1, 1, false, "idle"},  // and is used up
  };
  Note(animator.StateEntered("idle"), "idle");
  for (const auto& [tired, mood, pace, hit, state] : steps) {
    animator.SetBool("tired", tired);
    animator.SetInt("mood", mood);
    animator.SetFloat("pace", pace);
    if (hit) animator.SetTrigger("hit");
    RunFrames(3);
    EXPECT_EQ(animator.State(), state);
  }
  // One entry is the start, which is raised only once frames run, so a listener added after
  // loading still hears it. The other is the last row, where the condition stays true for three
  // frames without entering the state again.
  EXPECT_THAT(heard, ElementsAre("idle", "idle"));
}

TEST_F(AnimatorTest, ATriggerThatIsTakenBackLeadsNowhere) {
  Animator& animator = Load(R"(
    <machine name="m">
      <bool name="ready"/> <trigger name="hit"/>
      <state name="idle"><to state="hurt" trigger="hit" when="ready"/></state>
      <state name="hurt"/>
    </machine>)");
  // The trigger waits because ready is false. Taking it back before ready turns true must leave
  // nothing behind, and the second trigger shows that the transition itself works.
  animator.SetTrigger("hit");
  RunFrames(2);
  animator.ResetTrigger("hit");
  animator.SetBool("ready", true);
  RunFrames(2);
  EXPECT_EQ(animator.State(), "idle");
  animator.SetTrigger("hit");
  RunFrames(2);
  EXPECT_EQ(animator.State(), "hurt");
}

// At pace 2 a one-second round takes half a second. After 0.6 seconds the loop is 1.2 rounds in,
// so the stop request waits until round two ends at 1.0 second. The wrap there still raises the
// event at time 0, which gives the third "left" before the state is left, and one second remains
// for standing.
TEST_F(AnimatorTest, ALoopRaisesItsEventsInEachRoundAndIsLeftAtARoundsEnd) {
  Animator& animator = Load(R"(
    <clip name="walk" loop="true" length="1"><event name="left" time="0"/><event name="right" time="0.5"/></clip>
    <machine name="m">
      <float name="pace" value="2"/> <bool name="stop"/>
      <state name="walk" clip="walk" speed="pace"><to state="stand" when="stop" at="end"/></state>
      <state name="stand"/>
    </machine>)");
  Note(animator.ClipEvent("left"), "left");
  Note(animator.ClipEvent("right"), "right");
  Note(animator.StateLeft("walk"), "walked");
  Note(animator.StateEntered("stand"), "stands");
  float stood = 0;
  animator.StateUpdated("stand").Listen([&](float dt) { stood += dt; });

  RunSeconds(0.6f);
  animator.SetBool("stop", true);
  RunSeconds(1.4f);
  EXPECT_THAT(heard, ElementsAre("left", "right", "left", "right", "left", "walked", "stands"));
  EXPECT_NEAR(stood, 1, 0.02f);
}

TEST_F(AnimatorTest, EventsCarryTheirValuesAndPlainOnesStillCome) {
  Animator& animator = Load(R"(
    <clip name="pass" length="1">
      <event name="OnPass" time="0.2" value="1"/> <event name="step" time="0.3"/>
      <event name="side" time="0.4" value="left"/> <event name="OnPass" time="0.8" value="2"/>
    </clip>
    <machine name="m"><state name="pass" clip="pass"/></machine>)");
  for (const std::string_view name : {"OnPass", "step", "side"}) {
    Note(animator.ClipEvent(name), std::string(name));
    // Both kinds of listener hear the same event, the plain one first as it was added first. Int()
    // gives 0 where the value is missing or is not a number, and the text stays available beside
    // it.
    animator.ClipEventWithValue(name).Listen([this](Animator::ClipValue value) {
      heard.push_back(fmt::format("{}:{}", value.Int(), value.text));
    });
  }
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("OnPass", "1:1", "step", "0:", "side", "0:left", "OnPass", "2:2"));
}

// During a blend the two readings can disagree: the normalized time belongs to the state being
// entered, while the clip name is that of the heavier side. After 0.3 seconds the time is 0.3 /
// 0.5 = 0.6 and the blend is 0.3 / 0.4 = 0.75 done, so by then both speak of the tackle.
TEST_F(AnimatorTest, NormalizedTimeAndTheClipThatWeighsMostFollowTheStateInForce) {
  Animator& animator = Load(R"(
    <clip name="run" loop="true" length="1"><track target="arm" property="position" value="1"/></clip>
    <clip name="tackle" length="0.5"><track target="arm" property="position" value="2"/></clip>
    <machine name="m">
      <trigger name="Tackle"/>
      <state name="run" clip="run"><to state="tackle" trigger="Tackle" blend="0.4" ease="linear"/></state>
      <state name="tackle" clip="tackle"/> <state name="rest"/>
    </machine>)");
  const struct {
    float seconds;
    bool tackle;
    float time;
    bool blending;
    std::string_view clip;
  } steps[] = {
      {1.25f, false, 1.25f, false, "run"},  // a loop counts its rounds
      {0, true, 0, true, "run"},            // the state that was left still weighs more
      {0.3f, false, 0.6f, true, "tackle"},  // three quarters through the blend
      {0.5f, false, 1, false, "tackle"},    // over, and it stays at its end
  };
  for (const auto& [seconds, tackle, time, blending, clip] : steps) {
    if (tackle) animator.SetTrigger("Tackle");
    RunSeconds(seconds);
    // That row lets no time pass, so it needs one frame for the animator to take the trigger and
    // begin the blend.
    if (tackle) RunFrames(1);
    EXPECT_NEAR(animator.NormalizedTime(), time, 0.05f) << seconds;
    EXPECT_EQ(animator.IsInTransition(), blending) << seconds;
    EXPECT_EQ(animator.ClipName(), clip) << seconds;
  }
  animator.Play("rest");
  // A state without a clip counts as finished.
  EXPECT_EQ(animator.NormalizedTime(), 1);
  EXPECT_EQ(animator.ClipName(), "");
}

// Both events sit at 0.2, and the first listener switches state and thereby hides the body, so the
// second event must not come any more. The reversed clip begins at its last key: an offset of 1 on
// each axis over the rest position gives (1, 2, 1), and the arm keeps it. Hiding puts the machine
// back to its first state.
TEST_F(AnimatorTest, AListenerMayPlayAnotherStateOrHideIt) {
  Animator& animator = Load(R"(
    <clip name="c">
      <track target="arm" property="position" keys="0: 0; 1: 1"/>
      <event name="early" time="0.2"/> <event name="late" time="0.2"/>
    </clip>
    <machine name="m"><state name="go" clip="c"/> <state name="back" clip="c" reverse="true"/></machine>)");
  animator.ClipEvent("early").Listen([&] { animator.Play("back"); });
  animator.StateEntered("back").Listen([&] { body.SetActive(false); });
  Note(animator.ClipEvent("late"), "late");
  RunSeconds(1);
  EXPECT_EQ(arm.LocalPosition(), Vec3(1, 2, 1));
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(animator.State(), "go");
}

TEST_F(AnimatorTest, MistakesAreRefusedWithTheirPlace) {
  const struct {
    std::string_view track, transition, error;
  } cases[] = {
      {R"(property="position" keys="1: 0; 0: 1")", R"(state="a" at="end")", "order of their times"},
      {R"(property="position" keys="0 1")", R"(state="a" at="end")", "time: value"},
      {R"(property="position" value="1 2")", R"(state="a" at="end")", "does not suit"},
      {R"(property="scale" value="1" esae="out")", R"(state="a" at="end")", "esae"},
      {R"(property="scale" value="1" target="leg")", R"(state="a" at="end")", "has no 'leg'"},
      {R"(property="glow" value="amber")", R"(state="a" at="end")", "no property 'glow'"},
      {R"(property="scale" value="1")", R"(state="b" at="end")", "not a state"},
      {R"(property="scale" value="1")", R"(state="a" when="shut")", "'shut'"},
      {R"(property="scale" value="1")", R"(state="a" when="open = 1")", "must read like"},
      {R"(property="scale" value="1")", R"(state="a")", "needs one of"},
  };
  for (const auto& mistake : cases) {
    const std::string error = DataErrorOf([&] {
      Load(fmt::format(R"(<clip name="c"><track {}/></clip><machine name="m"><bool name="open"/>
                          <state name="a" clip="c"><to {}/></state></machine>)",
                       mistake.track, mistake.transition));
    });
    // The message has to begin with the source it was read from, which for XML given as a string
    // is "text".
    EXPECT_THAT(error, testing::AllOf(testing::StartsWith("text:"), HasSubstr(mistake.error)));
  }
  // The parameter exists as a bool, so setting it as an int is refused by its type and not for an
  // unknown name.
  EXPECT_THAT(DataErrorOf([&] { LoadPanel().SetInt("open", 1); }), HasSubstr("has no int 'open'"));
}

}  // namespace
}  // namespace engine
