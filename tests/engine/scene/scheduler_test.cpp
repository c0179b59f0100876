/*
 * Checks routines and delayed calls that belong to a component: when they wake, in what order, and
 * what ends them. The routines note their start and end in the journal, and NextFrameNotes empties
 * it before it steps, so it returns just what that frame added. Pending is the handle to one of
 * them; dropping it cancels nothing, which is why many cases ignore it.
 */
#include <array>
#include <memory>
#include <string>

#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

class Tasks : public ProbeTest {
 protected:
  // Takes both arguments by value, since the routine outlives the call that made it and keeps them
  // in its own frame.
  template <class Wait>
  Routine Around(std::string name, Wait wait) {
    journal.Note(name + "<");
    co_await std::move(wait);
    journal.Note(">" + name);
  }

  // Waits a frame before it acts, so that StartRoutine has returned and the test holds the handle
  // by the time the action uses it.
  Routine Do(std::function<void()> action) {
    co_await NextFrame();
    action();
    journal.Note("went-on");
    co_await NextFrame();
    journal.Note("resumed");
  }

  // Its wait outlasts the test, so held is let go only when the routine itself is freed.
  Routine Hold([[maybe_unused]] std::shared_ptr<int> held) { co_await Seconds(100); }
  Routine Nothing() { co_return; }

  Pending NoteAfter(float seconds, const std::string& word) {
    return owner.CallAfter(seconds, [this, word] { journal.Note(word); });
  }

  Component& owner = NewObject().Add<Component>();
};

TEST_F(Tasks, ARoutineRunsAtOnceAndWakesInTheFrameThatEndsItsWait) {
  const Pending pending = owner.StartRoutine(Around("a", Seconds(1)));
  RunFrames(59);
  // 59 frames of a sixtieth fall short of one second; the next one completes it.
  EXPECT_EQ(journal.Take(), "a<");
  EXPECT_TRUE(pending.IsPending());
  EXPECT_EQ(NextFrameNotes(), ">a");
  EXPECT_FALSE(pending.IsPending());
}

TEST_F(Tasks, NestedRoutinesLoseNoFrameBetweenThem) {
  owner.StartRoutine(Around("a", Around("b", Around("c", NextFrame()))));
  owner.StartRoutine(Around("x", Nothing()));
  // The inner routines are made first, as arguments, yet "a<" comes first: a body runs only once
  // it is started or awaited. Nothing() never waits, so x is over before StartRoutine returns.
  EXPECT_EQ(journal.Take(), "a< b< c< x< >x");
  EXPECT_EQ(NextFrameNotes(), ">c >b >a");
}

TEST_F(Tasks, APauseHoldsOnlyGameTime) {
  Time::Instance->scale = 0;
  owner.StartRoutine(Around("game", Seconds(0.5f)));
  owner.StartRoutine(Around("real", RealSeconds(0.5f)));
  owner.StartRoutine(Around("frame", NextFrame()));
  NoteAfter(0.5f, "call");
  journal.Take();
  RunSeconds(1);
  EXPECT_EQ(journal.Take(), ">frame >real");
  Time::Instance->scale = 2;
  // 15 frames at double speed make the half second of game time that both still lack, as the pause
  // gave them none.
  RunSeconds(0.25f);
  EXPECT_EQ(journal.Take(), ">game call");
}

TEST_F(Tasks, HidingEndsRoutinesForGoodButNotDelayedCalls) {
  owner.StartRoutine(Around("a", Around("b", NextFrame())));
  owner.object.SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(Around("hidden", NextFrame())).IsPending());
  owner.object.SetActive(true);
  // Showing the object again does not bring back what hiding ended.
  EXPECT_EQ(NextFrameNotes(), "");

  NoteAfter(0, "call");
  owner.object.SetActive(false);
  EXPECT_EQ(NextFrameNotes(), "call");
}

TEST_F(Tasks, DisablingEndsNothing) {
  owner.StartRoutine(Around("a", NextFrame()));
  owner.SetEnabled(false);
  EXPECT_EQ(NextFrameNotes(), ">a");
}

TEST_F(Tasks, ARoutineThatEndsItselfStillReachesItsNextWait) {
  Pending self;
  // Destroying has to come last, because each round shows the owner again and starts a new routine
  // on it.
  const std::function<void()> endings[] = {[&] { self.Cancel(); }, [&] { owner.object.SetActive(false); },
                                           [&] { owner.object.Destroy(); }};
  for (const auto& ending : endings) {
    owner.object.SetActive(true);
    self = owner.StartRoutine(Around("outer", Do(ending)));
    // The routine is ended while its own code runs, so its frame must last until the next
    // co_await; after that neither "resumed" nor ">outer" may appear.
    EXPECT_EQ(NextFrameNotes(), "went-on");
    EXPECT_FALSE(self.IsPending());
    EXPECT_EQ(NextFrameNotes(), "");
  }
}

TEST_F(Tasks, DieWithTheirObjectAndFreeWhatTheyHold) {
  const auto held = std::make_shared<int>();
  owner.StartRoutine(Around("a", Hold(held)));
  Pending call = owner.CallAfter(0.1f, [held] { ADD_FAILURE(); });
  owner.object.Destroy();
  RunFrames();
  // The routine and the call each held a copy; a count of one means that both are freed, not just
  // stopped.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_FALSE(call.IsPending());
  // A handle may be cancelled even after its call and its owner are gone.
  call.Cancel();
}

TEST_F(Tasks, ThoseDueInOneFrameRunInTheOrderOfTheirScheduling) {
  NoteAfter(0.3f, "first");
  owner.StartRoutine(Around("second", Seconds(0.2f)));
  NoteAfter(0.1f, "third");
  NoteAfter(0.4f, "later");
  journal.Take();
  // One long frame makes the delays of 0.3, 0.2 and 0.1 due together. They run as they were
  // scheduled, not by the time they were due.
  stage.RunFrame(0.3f);
  EXPECT_EQ(journal.Take(), "first >second third");
}

TEST_F(Tasks, ACallMayCancelTheNextAndScheduleAnotherForALaterFrame) {
  Pending next;
  owner.CallAfter(0, [&] {
    next.Cancel();
    // A delay of zero asked for within a call waits for the following frame, so a call that renews
    // itself cannot hold up a frame forever.
    NoteAfter(0, "again");
  });
  next = NoteAfter(0, "cancelled");
  NoteAfter(0, "kept");
  EXPECT_EQ(NextFrameNotes(), "kept");
  EXPECT_EQ(NextFrameNotes(), "again");
}

// Slots are used again: what is said of a call that is over must not reach the one that took its place.
TEST_F(Tasks, APendingThatIsOverCancelsNothingThatTookItsSlot) {
  Pending made = NoteAfter(0, "made");
  EXPECT_EQ(NextFrameNotes(), "made");
  Pending cancelled = NoteAfter(0, "cancelled");
  cancelled.Cancel();
  RunFrames();
  const Pending next = NoteAfter(0, "next");
  // One that holds too much to be kept within its slot is held apart, and still called and freed.
  const auto held = std::make_shared<int>();
  // The three strings, the pointer and the shared pointer are what make this capture large.
  const Pending large = owner.CallAfter(
      0, [this, held, words = std::array<std::string, 3>{"a", "b", "large"}] { journal.Note(words[2]); });
  made.Cancel();
  cancelled.Cancel();
  EXPECT_FALSE(made.IsPending());
  EXPECT_FALSE(cancelled.IsPending());
  EXPECT_TRUE(next.IsPending());
  EXPECT_TRUE(large.IsPending());
  EXPECT_EQ(NextFrameNotes(), "next large");
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine
