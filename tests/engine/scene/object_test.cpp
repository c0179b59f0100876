/*
 * Checks what an object takes from its parent and what it keeps when it changes parents: pose,
 * visibility, life, name lookup and layer. The cases share a small tree in which a table, scaled
 * by two and turned a quarter round, holds a cup, so a slip in scale, turn or order shows in the
 * cup's world place. MoveCounter counts the moves an object is told of, Probe notes its shows and
 * hides in the journal, and one long random run compares world poses with ones worked out afresh
 * from the root.
 */
#include <fmt/core.h>

#include <random>

#include "engine/scene/world.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

// The order of the members counts: cup is made from table, and both need the stage of the base
// class. The constructor's body runs after them, so it can pose both.
class Tree : public ProbeTest {
 protected:
  Tree() {
    table.SetLocalPose({{10, 0, 0}, Euler({0, 90, 0})});
    table.SetLocalScale(Vec3(2));
    cup.SetLocalPosition({0, 1, 1});
  }

  Object& table = NewObject("table");
  Object& cup = table.AddChild("cup");
};

TEST_F(Tree, AChildFollowsItsParent) {
  // The cup's (0, 1, 1) doubles to (0, 2, 2), the quarter turn carries z over to x and gives (2,
  // 2, 0), and the table's (10, 0, 0) makes it (12, 2, 0).
  EXPECT_THAT(cup.Position(), IsNear(Vec3(12, 2, 0), 1e-4f));
  EXPECT_THAT(cup.Forward(), IsNear(kRight, 1e-4f));
  const auto& counter = cup.Add<MoveCounter>();
  table.SetLocalPosition({0, 5, 0});
  // Setting the position it already has is no move, so the counter below stays at one.
  table.SetLocalPosition({0, 5, 0});
  EXPECT_THAT(cup.Position(), IsNear(Vec3(2, 7, 0), 1e-4f));
  EXPECT_EQ(counter.moves, 1);
}

TEST_F(Tree, APlaceInTheWorldIsSetThroughAnyParent) {
  cup.SetPose({{1, 2, 3}, Euler({10, 20, 30})});
  EXPECT_THAT(cup.Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
  EXPECT_THAT(EulerAngles(cup.Rotation()), IsNear(Vec3(10, 20, 30), 1e-3f));
  cup.LookAt({1, 2, -5});
  // From (1, 2, 3) the cup now faces down the z axis, with this point 4 ahead of it; its world
  // scale of 2 makes that 2 in its own units.
  EXPECT_THAT(cup.ToLocal({1, 2, -1}), IsNear(Vec3(0, 0, 2), 1e-4f));
}

TEST_F(Tree, ANewParentKeepsThePlaceAndAttachingOnlyTheSize) {
  Object& hand = NewObject("hand");
  hand.SetLocalPose({{0, 1, 0}, Euler({30, 0, 45})});
  hand.SetLocalScale(Vec3(0.5f));
  // A point away from the cup's origin, so that a changed turn or size would shift it as well as a
  // changed position.
  const Vec3 rim = cup.ToWorld({1, 2, 3});
  cup.SetParent(hand);
  EXPECT_THAT(cup.ToWorld({1, 2, 3}), IsNear(rim, 1e-4f));
  EXPECT_TRUE(table.Children().empty());

  cup.AttachTo(hand);
  EXPECT_THAT(cup.Position(), IsNear(hand.Position(), 1e-4f));
  EXPECT_NEAR(AngleBetween(cup.Rotation(), hand.Rotation()), 0, 1e-3f);
  EXPECT_EQ(cup.Scale(), Vec3(2));
}

TEST_F(Tree, ANewParentHidesOnlyWhenItIsHiddenOrInAnotherWorld) {
  Object& otherWorld = NewObject();
  otherWorld.Add<World>();
  cup.Add<Probe>(journal);
  journal.Take();
  // The rows build on each other: the table shows the cup only because the hidden drawer hid it
  // before. The last row hides and shows it although both places are visible, since it changes
  // worlds.
  const std::pair<Object&, const char*> moves[] = {{stage.Root(), ""},
                                                   {table.AddChild("drawer", false), "cup.hide"},
                                                   {table, "cup.show"},
                                                   {otherWorld, "cup.hide cup.show"}};
  for (const auto& [parent, notes] : moves) {
    cup.SetParent(parent);
    EXPECT_EQ(journal.Take(), notes);
  }
}

TEST_F(Tree, AChildThatIsTakenAwayInTimeOutlivesItsParent) {
  const Ref<Object> rescued = cup;
  table.Destroy();
  EXPECT_TRUE(cup.IsDoomed());
  // Destroy only dooms until the frame ends, and leaving the doomed parent before that lifts the
  // doom from the cup.
  cup.SetParent(stage.Root());
  RunFrames();
  EXPECT_TRUE(rescued && !rescued->IsDoomed());
}

TEST_F(Tree, NamesAreFoundByPathAndAMissNamesThePlace) {
  Object& shelf = table.AddChild("shelf", false);
  const Object& spare = shelf.AddChild("cup");
  EXPECT_EQ(stage.Root().TryFind("cup"), &cup);
  EXPECT_EQ(stage.Root().TryFind("shelf/cup"), &spare);
  // The search goes depth first in sibling order: with the shelf in front, its cup is met before
  // the table's own, though it lies deeper. That the shelf is inactive does not matter.
  shelf.SetSiblingIndex(0);
  EXPECT_EQ(stage.Root().TryFind("cup"), &spare);
  EXPECT_EQ(DataErrorOf([&] { table.Find("cup/shelf"); }), "Empty/table has no 'cup/shelf'");
  EXPECT_EQ(DataErrorOf([&] { table.Find<Probe>("shelf"); }), "Empty/table/shelf has no 'engine::Probe'");
}

// Works the world matrix out from local values alone, up to the root, so it shares no stored pose
// with the objects it is compared with.
Mat4 MatrixFromTheRoot(const Object& object) {
  const Mat4 own = ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
  return object.Parent() ? MatrixFromTheRoot(*object.Parent()) * own : own;
}

// World poses are worked out when they are read, and what a move carries hears of it once.
TEST_F(Tree, PosesAndWhatHearsOfMovesAreRightAfterAnyMovesAndReadsInAnyOrder) {
  std::vector<Object*> objects{&table, &cup};
  // Hangs the pieces in turn under the table, the cup and piece0, which gives branches as well as
  // depth.
  for (int i = 0; i < 8; ++i) objects.push_back(&objects[i % 3]->AddChild(fmt::format("piece{}", i)));
  std::vector<MoveCounter*> counters;
  for (Object* object : objects) counters.push_back(&object->Add<MoveCounter>());
  const auto heard = [&] {
    std::vector<int> moves;
    for (MoveCounter* counter : counters) moves.push_back(std::exchange(counter->moves, 0));
    return moves;
  };
  // What heard() should return, in the same order of objects: one for each that is a moved object
  // or lies below it, zero for the others.
  const auto within = [&](const std::vector<Object*>& moved) {
    std::vector<int> moves;
    for (const Object* object : objects) {
      moves.push_back(std::ranges::any_of(moved, [&](Object* above) { return object->IsWithin(*above); }));
    }
    return moves;
  };

  // A fixed seed, so that a step named in a failure comes up again in the next run.
  std::mt19937 random(7);
  const auto pick = [&] { return objects[random() % objects.size()]; };
  const auto number = [&] { return std::uniform_real_distribution<float>(-2, 2)(random); };
  for (int step = 0; step < 2000; ++step) {
    Object& object = *pick();
    switch (random() % 4) {
      case 0:
        object.SetLocalPose(
            {{number(), number(), number()}, Euler(Vec3(number(), number(), number()) * 60.0f)});
        EXPECT_EQ(heard(), within({&object})) << step;
        break;
      case 1:
        // Stays between 1 and 2 and is the same on all axes, so no matrix collapses or shears
        // under a turned parent.
        object.SetLocalScale(Vec3(1.5f + number() / 4));
        EXPECT_EQ(heard(), within({&object})) << step;
        break;
      case 2:
        // A parent from the object's own branch, or the object itself, would close a loop. One
        // that is its parent already is let through, and counts as a move too.
        if (Object& parent = *pick(); !parent.IsWithin(object)) {
          object.SetParent(parent);
          EXPECT_EQ(heard(), within({&object})) << step;
        }
        break;
      default:
        ASSERT_THAT(Vec3(object.Matrix()[3]), IsNear(Vec3(MatrixFromTheRoot(object)[3]), 1e-3f)) << step;
        // With w at 0 only turn and scale act on the direction; dividing by the world scale brings
        // it back to length one.
        EXPECT_THAT(object.Forward(),
                    IsNear(Vec3(MatrixFromTheRoot(object) * Vec4(kForward, 0)) / object.Scale().z, 1e-3f))
            << step;
    }
  }
  for (Object* object : objects) {
    const Mat4 expected = MatrixFromTheRoot(*object);
    for (int column = 0; column < 4; ++column) {
      EXPECT_THAT(Vec4(object->Matrix()[column]), IsNear(Vec4(expected[column]), 1e-3f)) << object->name;
    }
  }
}

// Counts like its base, but after one move it is passed by until its object's place is read,
// unless a rule tested below has it told anyway.
struct PlaceReader : MoveCounter {
  explicit PlaceReader(Object& object) : MoveCounter(object) { HearMovesUntilPlaceIsRead(); }
};

// One that reads its place before it acts on a move is told again once it has read it, and what is below an
// unread one is passed by, unless something there hears of every move.
TEST_F(Tree, WhatWaitsToReadItsPlaceHearsOfMovesAgainOnceItHasReadIt) {
  Object& saucer = cup.AddChild("saucer");
  Object& spoon = saucer.AddChild("spoon");
  PlaceReader& reader = spoon.Add<PlaceReader>();
  saucer.Add<Component>();  // which hears nothing, and says so at the first move
  const auto heardAfterMoving = [&](Object& moved) {
    moved.SetLocalPosition(moved.LocalPosition() + Vec3(0.5f, 0, 0));
    return std::exchange(reader.moves, 0);
  };
  spoon.Position();
  EXPECT_EQ(heardAfterMoving(table), 1);
  EXPECT_EQ(heardAfterMoving(table), 0) << "its place is unread since";
  EXPECT_EQ(heardAfterMoving(cup), 0);
  EXPECT_EQ(heardAfterMoving(spoon), 1) << "a move of its own is always told";
  // The cup and the spoon were each moved by 0.5 along x, so in the table's space the spoon stands
  // at (0, 1, 1) + (1, 0, 0).
  EXPECT_THAT(spoon.Position(), IsNear(table.ToWorld({1, 1, 1}), 1e-5f));
  EXPECT_EQ(heardAfterMoving(cup), 1);

  MoveCounter& everyMove = spoon.Add<MoveCounter>();
  EXPECT_EQ(heardAfterMoving(table), 1) << "told along with one that hears of every move";
  EXPECT_EQ(heardAfterMoving(cup), 1);
  EXPECT_EQ(everyMove.moves, 2);
  everyMove.SetEnabled(false);
  EXPECT_EQ(heardAfterMoving(table), 0);
  everyMove.SetEnabled(true);

  PlaceReader& onSaucer = saucer.Add<PlaceReader>();
  // Takes the listener to every move out of the saucer's branch. If the saucer still counted it,
  // onSaucer would be told of both moves below instead of the first alone.
  spoon.SetParent(table);
  reader.moves = 0;
  saucer.Position();
  for (int move = 0; move < 2; ++move) cup.SetLocalPosition(cup.LocalPosition() + Vec3(0, 0.5f, 0));
  EXPECT_EQ(onSaucer.moves, 1) << "the one that hears of every move went with the spoon";
  EXPECT_EQ(heardAfterMoving(table), 1);
}

TEST_F(Tree, ALayerIsInheritedAndPassingIsMutual) {
  table.SetLayer("Ghost");
  EXPECT_EQ(cup.GetLayer().Name(), "Ghost");
  cup.SetLayer("Default");
  // Only Ghost lists Default among the layers it passes, yet Default must leave Ghost out as well.
  EXPECT_FALSE(layers.CollidingWith(cup.GetLayer()).Has(table.GetLayer()));
  EXPECT_TRUE(layers.CollidingWith(cup.GetLayer()).Has(Layer::Named("Other")));
}

}  // namespace
}  // namespace engine
