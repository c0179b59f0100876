#include "engine/scene/world.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

struct MoveCounter : Component {
  using Component::Component;
  void OnMoved() override { ++moves; }

  int moves = 0;
};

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
  EXPECT_THAT(cup.Position(), IsNear(Vec3(12, 2, 0), 1e-4f));
  EXPECT_THAT(cup.Forward(), IsNear(kRight, 1e-4f));
  const auto& counter = cup.Add<MoveCounter>();
  table.SetLocalPosition({0, 5, 0});
  table.SetLocalPosition({0, 5, 0});
  EXPECT_THAT(cup.Position(), IsNear(Vec3(2, 7, 0), 1e-4f));
  EXPECT_EQ(counter.moves, 1);
}

TEST_F(Tree, APlaceInTheWorldIsSetThroughAnyParent) {
  cup.SetPose({{1, 2, 3}, Euler({10, 20, 30})});
  EXPECT_THAT(cup.Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
  EXPECT_THAT(EulerAngles(cup.Rotation()), IsNear(Vec3(10, 20, 30), 1e-3f));
  cup.LookAt({1, 2, -5});
  EXPECT_THAT(cup.ToLocal({1, 2, -1}), IsNear(Vec3(0, 0, 2), 1e-4f));
}

TEST_F(Tree, ANewParentKeepsThePlaceAndAttachingOnlyTheSize) {
  Object& hand = NewObject("hand");
  hand.SetLocalPose({{0, 1, 0}, Euler({30, 0, 45})});
  hand.SetLocalScale(Vec3(0.5f));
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
  cup.SetParent(stage.Root());
  RunFrames();
  EXPECT_TRUE(rescued && !rescued->IsDoomed());
}

TEST_F(Tree, NamesAreFoundByPathAndAMissNamesThePlace) {
  Object& shelf = table.AddChild("shelf", false);
  const Object& spare = shelf.AddChild("cup");
  EXPECT_EQ(stage.Root().TryFind("cup"), &cup);
  EXPECT_EQ(stage.Root().TryFind("shelf/cup"), &spare);
  shelf.SetSiblingIndex(0);
  EXPECT_EQ(stage.Root().TryFind("cup"), &spare);
  EXPECT_EQ(DataErrorOf([&] { table.Find("cup/shelf"); }), "Empty/table has no 'cup/shelf'");
  EXPECT_EQ(DataErrorOf([&] { table.Find<Probe>("shelf"); }), "Empty/table/shelf has no 'engine::Probe'");
}

TEST_F(Tree, ALayerIsInheritedAndPassingIsMutual) {
  table.SetLayer("Ghost");
  EXPECT_EQ(cup.GetLayer().Name(), "Ghost");
  cup.SetLayer("Default");
  EXPECT_FALSE(layers.CollidingWith(cup.GetLayer()).Has(table.GetLayer()));
  EXPECT_TRUE(layers.CollidingWith(cup.GetLayer()).Has(Layer::Named("Other")));
}

}  // namespace
}  // namespace engine
