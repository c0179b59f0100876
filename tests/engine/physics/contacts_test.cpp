/*
 * Records which contacts and triggers objects report and compares the record, as a string, with
 * what should have happened. In it + and - mark a contact's begin and end, > and < the entering
 * and leaving of a trigger, each followed by the other object's name. Reading the diary empties
 * it, so each check covers only what happened since the last one, and an unexpected or doubled
 * event fails it.
 */
#include <map>

#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

class DeskContacts : public PhysicsTestBase {
 protected:
  Object& NewKeyboard(float lift = 0) {
    return NewLoose("Keyboard", {Block(kKeyboardSize)}, kUp * (kDeskHeight + lift));
  }
  std::string HeardAfterAWhile() {
    RunSeconds(1.5f);
    return heard.Read();
  }

  // The order of these three members matters, as they are initialised from top to bottom: the
  // desk, its diary, then a run of 1.5 s that lets the desk settle and takes its floor contact out
  // of the diary before a test begins.
  Object& desk = NewDesk();
  ContactDiary& heard = desk.Add<ContactDiary>();
  const std::string heardAtFirst = HeardAfterAWhile();
};

TEST_F(DeskContacts, BeginOnceForBothWhetherPutDroppedOrKinematic) {
  EXPECT_EQ(heardAtFirst, "+Floor");
  // Laid flat, laid with a slight tilt, dropped from 0.4 while tilted, and held in place as a
  // kinematic body.
  const struct {
    float lift, tilt;
    bool kinematic;
  } cases[] = {{0, 0, false}, {0, 1, false}, {0.4f, 25, false}, {0, 0, true}};
  for (const auto& [lift, tilt, kinematic] : cases) {
    Object& keyboard = NewKeyboard(lift);
    keyboard.SetRotation(Euler({tilt, 0, tilt}));
    // With a second collider two pairs can touch the desk, but the objects must still report one
    // contact.
    keyboard.Add<Collider>(Block(kMouseSize));
    keyboard.Require<Body>().SetKinematic(kinematic);
    auto& own = keyboard.Add<ContactDiary>();
    EXPECT_EQ(HeardAfterAWhile(), "+Keyboard");
    keyboard.SetActive(false);
    // No frame has run since the keyboard was switched off, so the end has to be told at once.
    EXPECT_EQ(heard.Read(), "-Keyboard");
    EXPECT_EQ(own.Read(), "+Desk-Desk");
  }
}

TEST_F(DeskContacts, EndWhenCarriedOffDestroyedOrOnALayerThatPasses) {
  Object& keyboard = NewKeyboard();
  EXPECT_EQ(HeardAfterAWhile(), "+Keyboard");
  // This layer still meets the desk's, so the change must not end the contact and begin it again.
  keyboard.SetLayer("Other");
  EXPECT_EQ(HeardAfterAWhile(), "");
  // Passing through the ghost layer and back counts as an end and a new beginning, even with no
  // frame between.
  keyboard.SetLayer("Ghost");
  keyboard.SetLayer("Default");
  EXPECT_EQ(HeardAfterAWhile(), "-Keyboard+Keyboard");
  keyboard.Require<Body>().SetKinematic(true);
  keyboard.SetPosition({0, 2, 0});
  EXPECT_EQ(HeardAfterAWhile(), "-Keyboard");
  keyboard.Require<Body>().SetKinematic(false);
  EXPECT_EQ(HeardAfterAWhile(), "+Keyboard");
  // Both of these end the contact, yet only one end may be heard.
  keyboard.SetLayer("Ghost");
  keyboard.Destroy();
  // A frame of no length lets the destruction take effect without simulating any time.
  stage.RunFrame(0);
  EXPECT_EQ(heard.Read(), "-Keyboard");
}

TEST_F(DeskContacts, ListenersMayDoAnything) {
  const std::function<void(Object&)> deeds[] = {
      [](Object& other) { other.SetActive(false); },
      [](Object& other) { other.Destroy(); },
      [](Object& other) { other.SetLayer("Ghost"); },
      [](Object& other) {
        other.SetPosition({9, 0, 9});
      },
  };
  for (const auto& deed : deeds) {
    // The deed runs inside the begin callback, so the contact is undone while it is still being
    // reported. Its end must follow exactly once.
    heard.onBegin = deed;
    NewKeyboard(0.1f);
    EXPECT_EQ(HeardAfterAWhile(), "+Keyboard-Keyboard");
  }
}

TEST_F(DeskContacts, AChildTriggerFollowsAndNoticesSleepersButNotItsOwnBody) {
  NewLoose("Chair", {Block({0.5f, 0.9f, 0.5f})}, {5, 0, 1});
  NewObject("Zone").Add<Collider>(Block(Vec3(20)), Collider::Kind::trigger);
  Object& volume = desk.AddChild("Volume");
  volume.Add<Collider>(Block({2, 1, 3}), Collider::Kind::trigger);
  desk.AddChild("Drawer").Add<Collider>(Block(Vec3(0.3f), {0, 0.5f, 0}));
  auto& noticed = volume.Add<ContactDiary>();
  EXPECT_EQ(HeardAfterAWhile(), ">Zone");
  EXPECT_EQ(desk.Position(), Vec3(0));
  // The volume overlaps its own desk, the drawer and another trigger, and must report none of
  // them.
  EXPECT_EQ(noticed.Read(), "");
  // The chair has come to rest at x 5 by now. It does nothing itself, so the moving trigger has to
  // find it, and then lose it on going back to 0.
  for (const auto& [x, expected] : {std::pair(5.0f, ">Chair"), std::pair(0.0f, "<Chair")}) {
    desk.SetPosition({x, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(noticed.Read(), expected);
  }
}

/// Keeps the first point where its object met each other.
class MeetingPoints : public Component, public ContactListener {
 public:
  using Component::Component;
  std::map<std::string, Vec3> points;

 private:
  // An entry that exists is left as it is, so later points with the same name are dropped.
  void OnContactPoint(Object& other, Vec3 point) override { points.try_emplace(other.name, point); }
};

TEST_F(DeskContacts, TellWhereABodyFirstMetASolidOrATrigger) {
  NewFixed("Wall", {Block({0.2f, 2, 4}, {3, 0, 0})});
  NewObject("Zone").Add<Collider>(Block({0.2f, 2, 4}, {1.5f, 0, 0}), Collider::Kind::trigger);
  Object& ball = NewObject("Ball");
  ball.SetPosition({0, 1, 0});
  ball.Add<Collider>(ColliderPiece{SphereShape{0.1f}});
  Body& body = ball.Add<Body>(1);
  auto& met = ball.Add<MeetingPoints>();
  // At 20 m/s a step of 0.02 s covers 0.4, twice the thickness of the zone or the wall, so looking
  // only at where steps end could miss them.
  body.SetVelocity({20, 0, 0});
  RunSeconds(1);
  ASSERT_TRUE(met.points.contains("Wall"));
  ASSERT_TRUE(met.points.contains("Zone"));
  // The wall's near face is at 3 - 0.1 = 2.9, and the zone's at 1.4.
  EXPECT_NEAR(met.points["Wall"].x, 2.9f, 0.05f);
  EXPECT_NEAR(met.points["Wall"].z, 0, 0.05f);
  // It falls by only about 0.1 in the 0.14 s it takes to get there, so a much lower point would
  // come from a later touch.
  EXPECT_GT(met.points["Wall"].y, 0.7f);
  EXPECT_NEAR(met.points["Zone"].x, 1.4f, 0.15f);
}

}  // namespace
}  // namespace engine
