/*
 * Changes a fighter's capsule while it stands, falls or is hidden, and locks axes of bodies that
 * are pushed and struck. The crouch tests give each capsule a centre at half its height, so that
 * the feet stay at the object's origin, and then compare contacts, speed and place from before and
 * after SetCapsule. The lock test makes its bodies from XML and compares a second of motion with
 * sums done by hand.
 */
#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

constexpr CapsuleShape kStanding{0.3f, 1.8f};
constexpr CapsuleShape kCrouching{0.3f, 0.9f};

class Fighters : public PhysicsTestBase {
 protected:
  Object& NewFighter() {
    Object& fighter = NewObject("Fighter");
    fighter.Add<Collider>(ColliderPiece{kStanding, {kUp * 0.9f}});
    // With x and z locked it can still turn about its upright axis but cannot topple.
    fighter.Add<Body>(70).LockRotation({true, false, true});
    return fighter;
  }
};

TEST_F(Fighters, ACrouchEndsAndBeginsWhatTheCapsuleReachesAndKeepsTheFall) {
  Object& fighter = NewFighter();
  Object& lamp = NewObject("Lamp");
  // The lamp fills heights 1.5 to 2. The standing capsule reaches 1.8, inside it; the crouching
  // one ends at 0.9.
  lamp.Add<Collider>(ColliderPiece{BoxShape{{1, 0.5f, 1}}, {kUp * 1.75f}}, Collider::Kind::trigger);
  ContactDiary& diary = fighter.Add<ContactDiary>();
  RunSeconds(0.5f);
  // Throws away what was heard while it settled, so that the next Read holds just what the crouch
  // causes.
  diary.Read();

  Collider& capsule = fighter.Require<Collider>();
  capsule.SetCapsule(kCrouching, kUp * 0.45f);
  EXPECT_EQ(capsule.Capsule().height, 0.9f);
  EXPECT_EQ(capsule.CapsuleCenter(), kUp * 0.45f);
  RunFrames(2);
  // A "-Floor" or "+Floor" here would mean that the new shape had broken the contact with the
  // floor.
  EXPECT_EQ(diary.Read(), "<Lamp") << "and it stays on the floor";
  EXPECT_THAT(fighter.Position(), IsNear(Vec3(0), 0.002f));
  capsule.SetCapsule(kStanding, kUp * 0.9f);
  RunFrames(2);
  EXPECT_EQ(diary.Read(), ">Lamp");

  fighter.SetPosition({0, 6, 0});
  RunFrames(10);
  Body& body = fighter.Require<Body>();
  body.SetVelocity(body.Velocity() + Vec3(2, 0, 0));
  const Vec3 velocity = body.Velocity();
  const Vec3 place = fighter.Position();
  capsule.SetCapsule(kCrouching, kUp * 0.45f);
  RunFrames();
  // Across the change the speed may differ by about one frame of gravity; a body begun afresh
  // would have lost its fall.
  EXPECT_THAT(body.Velocity(), IsNear(velocity + kGravity * kTestFrame, 0.2f)) << "a step at most";
  EXPECT_EQ(body.Velocity().x, velocity.x);
  EXPECT_THAT(fighter.Position(), IsNear(place + velocity * kTestFrame, 0.1f)) << "with no jump";
  RunSeconds(2);
  EXPECT_THAT(fighter.Position().y, testing::FloatNear(0, 0.003f));
  EXPECT_LT(fighter.Require<Collider>().WorldBounds().max.y, 0.91f);
}

TEST_F(Fighters, CopiesOfAModelKeepTheirShapeAndAHiddenOneTakesItsNewOne) {
  const ColliderPieces shared = Shareable({{kStanding, {kUp * 0.9f}}});
  Object& one = NewObject("One");
  Object& other = NewObject("Other");
  Collider& first = one.Add<Collider>(shared);
  Collider& second = other.Add<Collider>(shared);
  one.Add<Body>(70);
  RunSeconds(0.2f);
  one.SetActive(false);
  // Both colliders were given the same list of pieces, so the new capsule must not be written into
  // that list.
  first.SetCapsule(kCrouching, kUp * 0.45f);
  EXPECT_EQ(second.Capsule().height, kStanding.height);
  one.SetPosition({3, 0, 0});
  one.SetActive(true);
  RunSeconds(0.5f);
  EXPECT_THAT(one.Position(), IsNear(Vec3(3, 0, 0), 0.003f)) << "it stands on the floor, not in it";
  // The ray passes at a height of 1.2, above the crouching capsule and through where the standing
  // one would be.
  EXPECT_FALSE(physics.Raycast({{3, 1.2f, -1}, kForward}, 2).has_value());

  Object& box = NewFixed("Box", {Block(Vec3(1))});
  EXPECT_THROW(box.Require<Collider>().SetCapsule(kCrouching, {}), std::logic_error);
}

TEST_F(Fighters, LockedAxesHoldAgainstGravityBlowsAndSpins) {
  DefinePhysicsKinds(componentKinds);
  const struct {
    std::string_view xml;
    // The blow of 0.3 adds 0.3 m/s to a mass of 1, hence z = 1 + 0.3. Free to fall, y is 1 - 9.8 /
    // 2.
    Vec3 moved;    // in a second of falling, after a push to (1, 1, 1) m/s and a blow to +Z above one edge
    bool upright;  // still
  } cases[] = {
      {R"(<body lock-position="y"/>)", {1, 0, 1.3f}, false},
      {R"(<body lock-position="x z" lock-rotation="x y z"/>)", {0, 1 - 4.9f, 0}, true},
      {R"(<body lock-rotation="x z" lock-position="y"/>)", {1, 0, 1.3f}, true},
  };
  for (const auto& [xml, moved, upright] : cases) {
    Object& box = NewObject("Box");
    box.SetPosition({0, 20, 0});
    box.Add<Collider>(ColliderPiece{BoxShape{Vec3(0.5f)}});
    componentKinds.AddTo(box, ParseXml(std::string(xml)));
    Body& body = box.Require<Body>();
    body.SetVelocity({1, 1, 1});
    // The arm (0.25, 0.25, 0) and a blow along z give a turning push of (0.075, -0.075, 0). The
    // part about x tips the box unless that axis is locked; the part about y leaves it upright.
    body.AddImpulseAtPosition(Vec3(0, 0, 0.3f), box.Position() + Vec3(0.25f, 0.25f, 0));
    RunSeconds(1);
    EXPECT_THAT(box.Position() - Vec3(0, 20, 0), IsNear(moved, 0.15f)) << xml;
    EXPECT_EQ(glm::dot(box.Up(), kUp) > 0.9999f, upright) << xml;
    // The next case starts at the same place, so this box must be gone.
    box.Destroy();
  }
  Object& box = NewObject();
  EXPECT_THAT(DataErrorOf([&] { componentKinds.AddTo(box, ParseXml(R"(<body lock-rotation="x w"/>)")); }),
              testing::HasSubstr("may list: x y z"));
}

}  // namespace
}  // namespace engine
