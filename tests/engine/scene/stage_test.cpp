/*
 * Checks the order of the steps within a frame, how real time becomes game time, and how one scene
 * gives way to the next. The frame cases use a component and a world system that note each turn in
 * a shared journal, while the scene cases use Probe, which can also act in the middle of a turn. A
 * scene is first defined with a function that builds it and then loaded by name; the change itself
 * takes place while a later frame runs.
 */
#include "engine/scene/world.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

// Unlike Probe it notes no object name, and it covers the fixed, animate and late turns too. It
// also sums the time it is given, so that a test can compare frames, fixed steps and seconds.
class StepProbe : public Component {
 public:
  StepProbe(Object& object, Journal& journal) : Component(object), journal(journal) {}

  int fixedSteps = 0;
  int frames = 0;
  float seconds = 0;

 private:
  void FixedUpdate(float /*dt*/) override {
    ++fixedSteps;
    journal.Note("fixed");
  }
  void Update(float dt) override {
    ++frames;
    seconds += dt;
    journal.Note("update");
  }
  void Animate(float /*dt*/) override { journal.Note("animate"); }
  void LateUpdate(float /*dt*/) override { journal.Note("late"); }
  void OnDestroy() override { journal.Note("destroy"); }

  Journal& journal;
};

// The world makes the system itself, so the journal is handed over afterwards, and must be before
// the first fixed step, which uses the pointer unchecked.
struct SystemProbe : WorldSystem {
  void FixedStep(float /*dt*/) override { journal->Note("system"); }

  Journal* journal = nullptr;
};

struct Manager : Component, Shared<Manager> {
  using Component::Component;
};

using Frames = ProbeTest;
using Scenes = ProbeTest;

TEST_F(Frames, TakeTheirStepsInOrder) {
  auto& probe = NewObject().Add<StepProbe>(journal);
  World::Of(probe.object).System<SystemProbe>().journal = &journal;
  probe.CallAfter(0, [&] { journal.Note("call"); });
  // Destroyed before the frame, the object still takes every turn of it and goes only at its end.
  probe.object.Destroy();
  stage.RunFrame(0.05f, [&] { journal.Note("input"); });
  EXPECT_EQ(journal.Take(), "input fixed system fixed system update call animate late destroy");
  // Fixed steps are 0.02 long, so 0.05 holds two of them and leaves 0.01, half a step.
  EXPECT_NEAR(stage.FixedStepFraction(), 0.5f, 1e-4f);
}

TEST_F(Frames, AreCappedAndThenScaled) {
  // The last row tells the order: 100 real seconds are capped to a third of a second and then
  // tripled to one, which makes 50 fixed steps. Scaling first would leave only the third. At scale
  // 0 frames go on without fixed steps. Each row adds up to whole fixed steps, so it leaves no
  // remainder to the next.
  const struct {
    float scale, realSeconds;
    int frames, fixedSteps;
    float seconds;
  } cases[] = {
      {1, kTestFrame, 60, 50, 1}, {0, kTestFrame, 60, 0, 0}, {0.5f, 0.1f, 10, 25, 0.5f}, {3, 100, 1, 50, 1}};
  for (const auto& row : cases) {
    const auto& probe = NewObject().Add<StepProbe>(journal);
    Time::Instance->scale = row.scale;
    for (int i = 0; i < row.frames; ++i) stage.RunFrame(row.realSeconds);
    EXPECT_EQ(probe.frames, row.frames);
    EXPECT_EQ(probe.fixedSteps, row.fixedSteps);
    EXPECT_NEAR(probe.seconds, row.seconds, 1e-4f);
  }
}

TEST_F(Scenes, TheOldOneEndsAndThenAllOfTheNewOneIsCreatedBeforeAnyStarts) {
  stage.DefineScene("Next", {[&](Object& root) {
                      AddProbe(root, "a");
                      AddProbe(root, "b");
                    }});
  AddProbe(stage.Root(), "old");
  // Lets the old probe start, so that "old.start" does not turn up among the notes of the change.
  RunFrames();
  stage.LoadScene("Next");
  EXPECT_EQ(NextFrameNotes(),
            "old.update old.hide old.destroy a.create b.create a.show b.show a.start b.start");
  EXPECT_EQ(stage.Root().name, "Next");
}

TEST_F(Scenes, WhatDestroysItselfAsItLoadsNeverSeesAFrame) {
  stage.DefineScene("Next", {[&](Object& root) {
                      Probe& probe = AddProbe(root, "a");
                      // Can be set after the probe is added, because nothing in a new scene is
                      // created until its build function has returned.
                      probe.on["create"] = [&probe] { probe.object.Destroy(); };
                    }});
  stage.LoadScene("Next");
  RunFrames();
  EXPECT_TRUE(stage.Root().Children().empty());
}

TEST_F(Scenes, AHeldBackLoadPreparesAStepAFrameAndWaitsToBeLetIn) {
  const auto prepare = [&] { journal.Note("prepare"); };
  stage.DefineScene("Next", {[&](Object&) { journal.Note("build"); }, {prepare, prepare}});
  stage.LoadSceneHeldBack("Next");
  EXPECT_EQ(stage.LoadProgress(), 0);
  EXPECT_EQ(NextFrameNotes(), "prepare");
  // One of the two steps is done, which is half the way to kLoadReady.
  EXPECT_FLOAT_EQ(stage.LoadProgress(), 0.45f);
  EXPECT_EQ(NextFrameNotes(), "prepare");
  EXPECT_EQ(NextFrameNotes(), "");
  EXPECT_EQ(stage.LoadProgress(), Stage::kLoadReady);
  stage.AllowActivation();
  EXPECT_EQ(NextFrameNotes(), "build");

  stage.LoadScene("Next");
  // A load that is not held back does all its steps and the change in a single frame.
  EXPECT_EQ(NextFrameNotes(), "prepare prepare build");
}

TEST_F(Scenes, AnObjectThatMadeItselfLastingGoesOnWithItsDelayedCalls) {
  stage.DefineScene("Next", {[](Object&) {}});
  // Added inactive, so that it is not created before the action for that turn is set.
  Probe& probe = AddProbe(stage.Root(), "a", false);
  probe.on["create"] = [&] { probe.object.SetParent(stage.Lasting()); };
  probe.object.SetActive(true);
  EXPECT_EQ(journal.Take(), "a.create a.show");
  probe.CallAfter(2 * kTestFrame, [&] { journal.Note("call"); });
  stage.LoadScene("Next");
  // The scene changes in this frame, yet no hide or destroy is noted: the object left the old root
  // while it was being created.
  EXPECT_EQ(NextFrameNotes(), "a.start a.update");
  EXPECT_EQ(NextFrameNotes(), "a.update call");
}

TEST_F(Scenes, ADuplicateThatGoesGivesInstanceBack) {
  const Manager& first = stage.Lasting().AddChild("first").Add<Manager>();
  Manager& second = NewObject().Add<Manager>();
  const Manager& third = NewObject().Add<Manager>();
  second.object.Destroy();
  RunFrames();
  // The newest holds Instance. When it goes, Instance passes to the newest one left, which is the
  // first, as the second is gone by then.
  EXPECT_EQ(Manager::Instance.Get(), &third);
  third.object.Destroy();
  RunFrames();
  EXPECT_EQ(Manager::Instance.Get(), &first);
}

// A plain TEST, since the fixture would already hold a stage. The delayed call tells whether a
// scheduler lives on: it is not due after the first game's 0.1 seconds, but would be within the
// second's.
TEST(Games, OneLeavesNothingToTheNext) {
  for (int game = 0; game < 2; ++game) {
    EXPECT_FALSE(Manager::Instance || Stage::Instance || Time::Instance || Scheduler::Instance);
    Stage stage;
    Manager& manager = stage.Lasting().AddChild("manager").Add<Manager>();
    manager.CallAfter(0.15f, [] { ADD_FAILURE(); });
    stage.RunFrame(0.1f);
    EXPECT_EQ(Manager::Instance.Get(), &manager);
    EXPECT_EQ(Time::Instance->Frame(), 1);
  }
}

}  // namespace
}  // namespace engine
