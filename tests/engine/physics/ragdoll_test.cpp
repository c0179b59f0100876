/*
 * Drops a small jointed figure and checks how its limbs fall, come to rest, keep to their joints'
 * limits and go back into their tree. NewFigure builds the objects first and then the limbs, which
 * refer to those objects by name. The falling tests run a frame, call Fall, let simulated time
 * pass and read the parts' places and turns, with GetUp between one fall of a figure and its next.
 * The last test needs no figure: it reads limbs from XML and expects a DataError for limbs that
 * cannot be joined.
 */
#include "engine/physics/ragdoll.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/physics/body.h"
#include "tests/engine/allocations.h"
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

class Ragdolls : public PhysicsTestBase {
 protected:
  /// A figure 1.75 m tall standing at the origin: hips, a torso and head, and two legs of two parts.
  Ragdoll& NewFigure() {
    // The heights add up through the tree: hips at 0.9, shins at 0.9 - 0.45 = 0.45, head at 0.9 +
    // 0.6 = 1.5. The head's ball is centred 0.12 above that with a radius of 0.12, so its top is
    // at 1.74.
    Object& figure = NewObject("Figure");
    Object& hips = figure.AddChild("hips");
    hips.SetLocalPosition({0, 0.9f, 0});
    Object& torso = hips.AddChild("torso");
    Object& head = torso.AddChild("head");
    head.SetLocalPosition({0, 0.6f, 0});
    for (const char* side : {"left", "right"}) {
      Object& thigh = hips.AddChild(std::string(side) + "Thigh");
      thigh.SetLocalPosition({side[0] == 'l' ? -0.1f : 0.1f, 0, 0});
      thigh.AddChild(std::string(side) + "Shin").SetLocalPosition({0, -0.45f, 0});
    }
    const auto capsule = [](float radius, float height, float y) {
      return ColliderPiece{CapsuleShape{radius, height}, {{0, y, 0}}};
    };
    // Every limb names one that stands before it in the list, and the hips, which hang from
    // nothing, come first. The tests rely on Bodies() having the same order as limbs.
    std::vector<Ragdoll::Limb> limbs{
        {"hips", "", {BoxShape{{0.32f, 0.2f, 0.2f}}}, 12},
        {"torso", "hips", capsule(0.15f, 0.55f, 0.3f), 15, Joint::Cone{.axis = kUp, .swing = 30}},
        {"head", "torso", {SphereShape{0.12f}, {{0, 0.12f, 0}}}, 5, Joint::Cone{.axis = kUp, .swing = 40}},
    };
    for (const std::string side : {"left", "right"}) {
      // A leg's cone points down along the thigh, where those of torso and head point up. The
      // capsule, 0.45 long about -0.22, ends at -0.445, just short of the knee.
      limbs.push_back({side + "Thigh", "hips", capsule(0.07f, 0.45f, -0.22f), 8, Joint::Cone{.axis = -kUp}});
      limbs.push_back({side + "Shin", side + "Thigh", capsule(0.06f, 0.45f, -0.22f), 4,
                       Joint::Hinge{.axis = kRight, .lowest = -140, .highest = 0}});
    }
    return figure.Add<Ragdoll>(std::move(limbs));
  }
};

TEST_F(Ragdolls, FallLimpInOnePieceAndGetUpIntoTheirOwnTree) {
  Ragdoll& figure = NewFigure();
  RunFrames();
  EXPECT_TRUE(figure.Bodies()[0]->IsSleeping());
  const Vec3 headStanding = figure.object.Find("head").Position();

  // The second round shows that GetUp leaves the figure fit to fall again from the same pose.
  for (int fall = 0; fall < 2; ++fall) {
    figure.Fall({0, 0, 1}, {0, 0, 40}, headStanding);
    RunSeconds(0.2f);
    EXPECT_GT(figure.object.Find("head").Position().z, 0.2f) << fall;
    RunSeconds(5);
    // The shins, the lowest parts of the tree, start at a height of 0.45, so below that every part
    // has come down.
    for (std::size_t i = 0; i < figure.limbs.size(); ++i) {
      const Body& limb = *figure.Bodies()[i];
      EXPECT_LT(limb.object.Position().y, 0.45f) << figure.limbs[i].part;
      EXPECT_TRUE(limb.IsSleeping()) << figure.limbs[i].part;
    }
    const Object& thigh = figure.object.Find("leftThigh");
    // The offsets are those NewFigure gave the parts: knee and hip may drift by 5 cm at most.
    EXPECT_THAT(figure.object.Find("leftShin").Position(), IsNear(thigh.ToWorld({0, -0.45f, 0}), 0.05f));
    EXPECT_THAT(thigh.Position(), IsNear(figure.object.Find("hips").ToWorld({-0.1f, 0, 0}), 0.05f));

    figure.GetUp();
    RunFrames();
    EXPECT_EQ(figure.object.Find("leftShin").Parent()->name, "leftThigh");
    EXPECT_THAT(figure.object.Find("head").Position(), IsNear(headStanding, 0.001f));
    EXPECT_FALSE(figure.object.Find("head").Get<Body>()->IsShown());
  }
}

TEST_F(Ragdolls, FallAndLieWithoutAllocating) {
  // A figure that falls in the middle of a match must not make the game wait for the heap. The first to fall
  // widens the physics' working lists, once, to hold a figure's limbs; they grow again only when more lie
  // awake at once than ever before.
  Ragdoll& first = NewFigure();
  Ragdoll& second = NewFigure();
  second.object.SetPosition({5, 0, 0});
  RunFrames();
  first.Fall({0, 0, 2}, {0, 0, 40}, first.object.Find("head").Position());
  RunSeconds(1);
  // With the first figure up again, no more than one figure's limbs are awake during the counted
  // falls.
  first.GetUp();
  for (int fall = 0; fall < 2; ++fall) {
    {
      // The inner block ends the counting before GetUp and the frame after it, which are not held
      // to zero.
      const CountedAllocations allocations;
      second.Fall({0, 0, 2}, {0, 0, 40}, second.object.Find("head").Position());
      RunSeconds(1);
      EXPECT_EQ(allocations.Count(), 0) << fall;
    }
    EXPECT_LT(second.object.Find("head").Position().y, 0.5f) << fall;
    second.GetUp();
    RunFrames();
  }
}

TEST_F(Ragdolls, HoldTheirLimitsFromTheFigureAsItWasMadeHoweverItStandsAsItFalls) {
  Ragdoll& figure = NewFigure();
  RunFrames();
  // The shin's turn as the thigh sees it. A turn by a about x has x = sin(a/2) and w = cos(a/2),
  // so x = -0.5 and w = 0.866 give back -60 degrees, with the sign kept.
  const auto knee = [&](const std::string& side) {
    const Quat turn = glm::inverse(figure.object.Find(side + "Thigh").Rotation()) *
                      figure.object.Find(side + "Shin").Rotation();
    return glm::degrees(2 * std::atan2(turn.x, turn.w));
  };
  // One knee bent as in a stride, the other the wrong way, past its straight leg.
  figure.object.Find("leftShin").SetLocalRotation(Euler({-60, 0, 0}));
  figure.object.Find("rightShin").SetLocalRotation(Euler({30, 0, 0}));
  figure.Fall({}, {}, {});
  RunFrames();
  // Had the hinge taken the pose at the fall as its zero, it would read about 0 here instead of
  // -60.
  EXPECT_NEAR(figure.object.Find("leftShin").Require<Joint>().Angle(), -60, 2);
  RunSeconds(0.5f);
  // The right knee began 30 degrees past its limit of 0 and must be drawn back. Both checks allow
  // 3 degrees beyond the limits of 0 and -140.
  EXPECT_LT(knee("right"), 3);
  EXPECT_GT(knee("left"), -143);
}

TEST_F(Ragdolls, ReadTheirLimbsFromData) {
  const DataNode node = ParseXml(R"(
    <ragdoll>
      <limb part="hips" mass="10"><box size="0.3 0.2 0.2"/></limb>
      <limb part="leftShin" hangs-from="hips" joint="hinge" axis="1 0 0" lowest="-140" highest="0">
        <capsule radius="0.06" height="0.45" at="0 -0.2 0"/>
      </limb>
    </ragdoll>)");
  const std::vector<Ragdoll::Limb> limbs = Ragdoll::ReadLimbs(node);
  ASSERT_EQ(limbs.size(), 2u);
  EXPECT_EQ(limbs[1].hangsFrom, "hips");
  EXPECT_EQ(std::get<Joint::Hinge>(limbs[1].joint).lowest, -140);
  EXPECT_EQ(std::get<CapsuleShape>(limbs[1].shape.shape).height, 0.45f);

  // No limb is called "neck", so the head has nothing to hang from.
  const DataNode orphan = ParseXml(R"(<ragdoll><limb part="hips"><box size="1"/></limb>
                                       <limb part="head" hangs-from="neck"><box size="1"/></limb></ragdoll>)");
  EXPECT_THROW(Ragdoll::ReadLimbs(orphan), DataError);

  // A cone swings short of a right angle, or its limits would fold over.
  for (const char* swing : {"90", "120", "-10"}) {
    const DataNode wide = ParseXml(fmt::format(R"(<ragdoll><limb part="hips"><box size="1"/></limb>
        <limb part="head" hangs-from="hips" swing="{}"><box size="1"/></limb></ragdoll>)",
                                               swing));
    EXPECT_THROW(Ragdoll::ReadLimbs(wide), DataError) << swing;
  }
}

}  // namespace
}  // namespace engine
