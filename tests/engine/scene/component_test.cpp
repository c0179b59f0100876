/*
 * Checks when components are created, shown, started, updated, hidden and destroyed, and in which
 * order. Probes write these events to a journal that they share: Take hands over what it has
 * gathered and empties it, and NextFrameNotes gives the notes of one frame alone. A function
 * placed in a probe's on runs inside that callback, which lets a test change the tree in the
 * middle of a step.
 */
#include "engine/scene/template.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LifeCycle : public ProbeTest {
 protected:
  // Inactive at first, so nothing is created, b included, until a test shows it.
  Probe& a = AddProbe(stage.Root(), "a", false);
  Probe& b = AddProbe(a.object, "b");
};

TEST_F(LifeCycle, CreatesAndStartsOnceAndTellsOfEveryShowingAndHiding) {
  EXPECT_EQ(NextFrameNotes(), "");
  a.object.SetActive(true);
  EXPECT_EQ(journal.Take(), "a.create b.create a.show b.show");
  EXPECT_EQ(NextFrameNotes(), "a.start b.start a.update b.update");

  a.object.SetActive(false);
  EXPECT_EQ(journal.Take(), "b.hide a.hide");
  EXPECT_EQ(NextFrameNotes(), "");
  for (const bool active : {true, false, true}) a.object.SetActive(active);
  EXPECT_EQ(NextFrameNotes(), "a.update b.update");
}

TEST_F(LifeCycle, ADisabledComponentIsCreatedButWaitsToStart) {
  a.SetEnabled(false);
  a.object.SetActive(true);
  RunFrames();
  EXPECT_EQ(journal.Take(), "a.create b.create b.show b.start b.update");
  a.SetEnabled(true);
  // Once enabled, a is updated after b, having joined the updates later.
  EXPECT_EQ(NextFrameNotes(), "a.start b.update a.update");
}

TEST_F(LifeCycle, HidingItselfWhileBeingCreatedPutsOffTheRest) {
  a.on["create"] = [&] { a.object.SetActive(false); };
  a.object.SetActive(true);
  RunFrames();
  EXPECT_EQ(journal.Take(), "a.create");
  a.object.SetActive(true);
  // Creation takes up where it broke off: b has its turn, and a is not created twice.
  EXPECT_EQ(journal.Take(), "b.create a.show b.show");
}

TEST_F(LifeCycle, ShowingAndHidingStayInPairsWhenCallbacksUndoThem) {
  a.on["show"] = [&] { a.object.SetActive(false); };
  a.object.SetActive(true);
  // b is hidden before its turn to be shown, so it hears of neither showing nor hiding.
  EXPECT_EQ(journal.Take(), "a.create b.create a.show a.hide");

  a.on.clear();
  a.object.SetActive(true);
  journal.Take();
  b.on["hide"] = [&] { a.object.SetActive(true); };
  a.object.SetActive(false);
  EXPECT_EQ(journal.Take(), "b.hide b.show");
  EXPECT_TRUE(a.IsShown() && b.IsShown());
  b.on.clear();
}

TEST_F(LifeCycle, WhatAStepHidesIsSkippedAndWhatItAddsStartsBeforeItsFirstStep) {
  a.on["update"] = [&] {
    // The test for b keeps c from being added again in the second frame.
    if (b.IsShown()) AddProbe(a.object, "c");
    b.object.SetActive(false);
  };
  a.object.SetActive(true);
  EXPECT_EQ(NextFrameNotes(), "a.start b.start a.update c.create c.show b.hide c.start");
  EXPECT_EQ(NextFrameNotes(), "a.update c.update");
}

TEST_F(LifeCycle, WhatRestsSkipsItsFramesUntilItIsWokenOrShownAgain) {
  a.object.SetActive(true);
  RunFrames();
  a.on["update"] = [&] { a.Rest(); };
  EXPECT_EQ(NextFrameNotes(), "a.update b.update");
  EXPECT_EQ(NextFrameNotes(), "b.update");
  a.on.clear();
  a.Wake();
  EXPECT_EQ(NextFrameNotes(), "a.update b.update") << "in its place, once a frame";
  EXPECT_EQ(NextFrameNotes(), "a.update b.update");

  // Woken in the step in which it came to rest, it goes on as if it never had.
  a.on["update"] = [&] { a.Rest(), a.Wake(); };
  EXPECT_EQ(NextFrameNotes(), "a.update b.update");
  EXPECT_EQ(NextFrameNotes(), "a.update b.update");

  a.on["update"] = [&] { a.Rest(); };
  RunFrames();
  a.on.clear();
  a.object.SetActive(false);
  a.object.SetActive(true);
  EXPECT_THAT(NextFrameNotes(), testing::HasSubstr("a.update"));
  EXPECT_FALSE(a.IsResting());
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndThenClearsReferences) {
  const Ref<Object> object = b.object, neverActive = AddProbe(a.object, "never", false).object;
  const Ref<Component> component = b;
  const Ref<Object> other = NewObject();
  a.object.SetActive(true);
  RunFrames();
  // Asks for another object's destruction while destruction is under way; it too is gone when the
  // frame ends.
  b.on["destroy"] = [&] { other->Destroy(); };
  a.object.Destroy();
  a.object.Destroy();
  b.object.Destroy();
  EXPECT_TRUE(object && component);

  // Hiding goes from the child up and destroying from the parent down, once each despite the
  // repeated calls. The probe that was never active leaves no note.
  EXPECT_EQ(NextFrameNotes(), "a.update b.update b.hide a.hide a.destroy b.destroy");
  EXPECT_FALSE(object || component || neverActive || other);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_TRUE(stage.Root().Children().empty());
}

TEST_F(LifeCycle, FindAllSeesWhatIsActiveAndStays) {
  a.object.SetActive(true);
  b.SetEnabled(false);
  AddProbe(a.object, "hidden", false);
  Probe& lasting = AddProbe(stage.Lasting(), "lasting");
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(&a, &b, &lasting));
  a.object.Destroy();
  // a is skipped as soon as its destruction is asked for, though it exists until the frame ends.
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(&lasting));
}

TEST_F(LifeCycle, ATemplatesCopyIsWholeAndInPlaceBeforeItIsCreated) {
  const Template plain("copy", [&](Object& copy) { AddProbe(copy, "part"); });
  const Template probed = plain.With<Probe>(std::ref(journal)).Then([](Object& copy) {
    // Runs as the copy is created, when its part and its place must be there already. The place is
    // the world's: the parent's shift to x = 1 is not added.
    copy.Require<Probe>().on["create"] = [&copy] { EXPECT_EQ(copy.Find("part").Position(), Vec3(1, 2, 3)); };
  });
  Object& parent = NewObject();
  parent.SetPosition({1, 0, 0});

  probed.CopyHidden(parent);
  EXPECT_EQ(journal.Take(), "");
  probed.Copy(parent, {.position = {1, 2, 3}});
  EXPECT_EQ(journal.Take(), "copy.create part.create copy.show part.show");
  // With and Then made a new template and left plain without a probe.
  EXPECT_EQ(plain.Copy(parent).Get<Probe>(), nullptr);
}

}  // namespace
}  // namespace engine
