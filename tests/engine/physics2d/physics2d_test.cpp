/*
 * Runs flat bodies, colliders, triggers, rays and worlds through short scenes and checks where
 * things end up and what they hear. The Flat fixture makes still objects from a collider alone and
 * moving ones by adding a body, on a stage whose root has the physics that the ray tests ask. Most
 * scenes set a velocity, run frames and then read a Diary2D, whose text is emptied by each Read,
 * so the order of reads is part of what is tested. Expected places follow from speed times time.
 */
#include "engine/physics2d/physics2d.h"

#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

/// Writes down what its object hears: "+Wall" and "-Wall" for contacts, ">Coin" and "<Coin" for triggers.
class Diary2D : public Component, public ContactListener {
 public:
  using Component::Component;

  // The exchange hands over the text and leaves it empty, so two reads never report the same
  // event.
  std::string Read() { return std::exchange(text, {}); }

  // Called after the name has been written down, so a deed that destroys the other object does not
  // cost the diary its entry.
  std::function<void(Object&)> onEnter;
  Vec3 lastPoint;

 private:
  void OnContactBegin(Object& other) override { text += "+" + other.name; }
  void OnContactEnd(Object& other) override { text += "-" + other.name; }
  void OnTriggerEnter(Object& other) override {
    text += ">" + other.name;
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Object& other) override { text += "<" + other.name; }
  void OnContactPoint(Object& /*other*/, Vec3 point) override { lastPoint = point; }

  std::string text;
};

/// A plane without gravity, as the games inside the computer have it.
class Flat : public StageTestBase {
 protected:
  // Without a body the collider stays where it is put. The position is in the world even under a
  // parent, and z starts at 0.
  Object& NewStill(std::string name, Vec2 position, ColliderPiece2D piece,
                   Collider2D::Kind kind = Collider2D::Kind::solid, Object* parent = nullptr) {
    Object& object = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
    object.SetPosition(Vec3(position, 0));
    object.Add<Collider2D>(std::move(piece), kind);
    return object;
  }
  Body2D& NewMover(std::string name, Vec2 position, ColliderPiece2D piece = {RectShape{}},
                   Object* parent = nullptr) {
    Object& object = NewStill(std::move(name), position, std::move(piece), Collider2D::Kind::solid, parent);
    return object.Add<Body2D>();
  }
  /// A square that runs along x at that speed.
  Body2D& NewRunner(Vec2 position, float speed, Object* parent = nullptr) {
    // The square's half width is 0.25, which the tests subtract from a wall's face to get the
    // place where it stops. Its fixed rotation keeps a knock from turning it.
    Body2D& runner = NewMover("Runner", position, {RectShape{Vec2(0.5f)}}, parent);
    runner.SetFixedRotation(true);
    runner.SetVelocity({speed, 0});
    return runner;
  }

  Physics2D& physics = Physics2D::Of(stage.Root());
};

TEST_F(Flat, ImpulsesForcesAndTurnsMoveTheObjectAndCodeMovesTheBody) {
  Body2D& box = NewMover("Box", {0, 0});
  // A depth and a tilt that the plane knows nothing of; both must survive the body's writing its
  // pose to the object.
  box.object.SetPosition({0, 0, 3});
  box.object.SetRotation(Euler({30, 0, 0}));
  RunFrames();
  ASSERT_FLOAT_EQ(box.Mass(), 1);
  // On a mass of 1 this gives 2 m/s, so x is 2 after a second, while 90 degrees a second make a
  // quarter turn that takes right to up.
  box.AddImpulse({2, 0});
  box.SetAngularVelocity(90);
  RunSeconds(1);
  EXPECT_THAT(box.object.Position(), IsNear(Vec3(2, 0, 3), 0.06f));
  // The turn is about the plane's z; the tilt that the object had stays.
  EXPECT_THAT(box.object.Rotation() * kRight, IsNear(Vec3(0, 1, 0), 0.05f));
  // The quarter turn stands to the left of the tilt because it is made about the world's z, after
  // the tilt.
  EXPECT_THAT(box.object.Rotation() * kForward,
              IsNear(glm::angleAxis(glm::radians(90.0f), kForward) * Euler({30, 0, 0}) * kForward, 0.05f));

  box.SetAngularVelocity(0);
  // Moving the object must carry the body along, or the next step would put it back near x = 2.
  box.object.SetPosition({-5, 1, 3});
  box.SetVelocity({});
  box.AddForce({0, 50});  // for one step: 1 m/s
  RunSeconds(1);
  EXPECT_THAT(box.object.Position(), IsNear(Vec3(-5, 2, 3), 0.05f));
}

TEST_F(Flat, AVelocityHeldToATopSpeedGoesNoFaster) {
  Body2D& player = NewMover("Player", {0, 0}, {CircleShape{0.2f}});
  const float maxSpeed = 1.6f;
  for (int frame = 0; frame < 60; ++frame) {
    // The circle weighs about 0.126, so each push would add some 9 m/s. The cap works because
    // Velocity() already counts the push before any step has run.
    player.AddImpulse(Vec2(1, 1) * 0.5f * maxSpeed);
    if (glm::length(player.Velocity()) > maxSpeed)
      player.SetVelocity(Normalized(player.Velocity()) * maxSpeed);
    ASSERT_LE(glm::length(player.Velocity()), maxSpeed + 1e-4f);
    RunFrames();
  }
  const float travelled = glm::length(Vec2(player.object.Position()));
  // Sixty frames make a second, so the way travelled equals the top speed.
  EXPECT_NEAR(travelled, maxSpeed, 0.1f);
  EXPECT_NEAR(player.object.Position().x, player.object.Position().y, 1e-4f);
}

TEST_F(Flat, DrawnPosesMoveEvenlyBetweenSteps) {
  Body2D& runner = NewRunner({0, 0}, 3);
  RunFrames(3);
  for (int frame = 0; frame < 100; ++frame) {
    const float before = runner.object.Position().x;
    // A step lasts 1/50 s, longer than these frames. Were the pose drawn just as the steps leave
    // it, x would stand still for some frames and then jump by 0.06, instead of moving 0.021 each
    // time.
    stage.RunFrame(1.0f / 144);
    ASSERT_NEAR(runner.object.Position().x - before, 3.0f / 144, 1e-3f);
  }
}

TEST_F(Flat, ATriggerIsEnteredAndLeftOnceHoweverManyShapesItHas) {
  // The arch has bars at y = 0.1 to 0.3 and -0.3 to -0.1, and the runner, 0.25 to either side of
  // the middle, touches both at once. It must still hear of one entry and one exit.
  const struct {
    const char* name;
    std::vector<ColliderPiece2D> pieces;
  } triggers[] = {
      {"Coin", {{CircleShape{0.3f}}}},
      {"Goal", {{CellGrid{.cellSize = Vec2(0.5f), .columns = 2, .filled = {true, false, true, true}}}}},
      {"Arch", {{RectShape{{1, 0.2f}}, {0, 0.2f}}, {RectShape{{1, 0.2f}}, {0, -0.2f}}}},
  };
  float x = 0;
  for (const auto& [name, pieces] : triggers) {
    Object& trigger = NewObject(name);
    trigger.SetPosition({x += 20, 0, 0});
    trigger.Add<Collider2D>(pieces, Collider2D::Kind::trigger);
    auto& own = trigger.Add<Diary2D>();
    Body2D& runner = NewRunner({x - 4, 0}, 3);
    auto& heard = runner.object.Add<Diary2D>();
    // After 0.9 s the runner's front is at x - 4 + 2.7 + 0.25 = x - 1.05, short of every trigger.
    // At 1.4 s its middle is at x + 0.2, and two seconds later it is well past.
    RunSeconds(0.9f);
    EXPECT_EQ(heard.Read(), "");
    RunSeconds(0.5f);
    EXPECT_EQ(heard.Read(), ">" + std::string(name));
    EXPECT_NEAR(heard.lastPoint.x, x, 0.6f);
    RunSeconds(2);
    EXPECT_EQ(heard.Read(), "<" + std::string(name));
    EXPECT_EQ(own.Read(), ">Runner<Runner");
  }
}

TEST_F(Flat, ATriggerNoticesBodiesButNeitherStillCollidersNorOtherTriggers) {
  Body2D& runner = NewRunner({0, 0}, 3);
  // This second collider, on the runner's own object, reaches 1 to either side, where the solid
  // square reaches 0.25.
  runner.object.Add<Collider2D>(ColliderPiece2D{RectShape{Vec2(2)}}, Collider2D::Kind::trigger);
  auto& heard = runner.object.Add<Diary2D>();
  NewStill("Post", {2, 1.5f}, {RectShape{Vec2(0.5f)}});
  Object& coin = NewStill("Coin", {4, 0}, {CircleShape{0.3f}}, Collider2D::Kind::trigger);
  Body2D& sleeper = NewMover("Sleeper", {8, 1.5f});
  auto& sleepers = sleeper.object.Add<Diary2D>();
  RunSeconds(4);
  // The coin lies in the way of the solid square, while the sleeper, whose lower edge is at y = 1,
  // is noticed by the wide trigger alone.
  EXPECT_EQ(heard.Read(), ">Coin<Coin>Sleeper<Sleeper");
  // Being noticed by a trigger must not push a body.
  EXPECT_THAT(sleeper.object.Position(), IsNear(Vec3(8, 1.5f, 0), 1e-4f));
  // One that code moves onto a body that has gone to sleep is still noticed.
  EXPECT_EQ(sleepers.Read(), ">Runner<Runner");
  coin.SetPosition({8.2f, 1.5f, 0});
  RunFrames(2);
  EXPECT_EQ(sleepers.Read(), ">Coin");
}

TEST_F(Flat, ListenersMayDestroyHideOrMakeThingsInTheirCalls) {
  // Each deed runs inside OnTriggerEnter and takes the coin away in its own manner; each must
  // still be followed by exactly one exit. The last also makes a new body during the call.
  const std::function<void(Object&)> deeds[] = {
      [](Object& other) { other.Destroy(); },
      [](Object& other) { other.SetActive(false); },
      [](Object& other) { other.SetLayer("Ghost"); },
      [this](Object& other) {
        other.SetPosition({40, 40, 0});
        NewRunner({other.Position().x, 2}, 1);
      },
  };
  float x = 0;
  for (const auto& deed : deeds) {
    Body2D& runner = NewRunner({x += 10, 0}, 4);
    auto& heard = runner.object.Add<Diary2D>();
    heard.onEnter = deed;
    NewStill("Coin", {x + 1, 0}, {CircleShape{0.3f}}, Collider2D::Kind::trigger);
    RunSeconds(1);
    EXPECT_EQ(heard.Read(), ">Coin<Coin");
    // The runner goes on at 4 m/s and can reach a later coin, to which it must not do this deed
    // again.
    heard.onEnter = {};
  }
}

TEST_F(Flat, ContactsEndWhenEitherIsHiddenOrDestroyedAndBeginAgainWhenShown) {
  Object& wall = NewStill("Wall", {1, 0}, {RectShape{{0.5f, 4}}});
  Body2D& runner = NewRunner({0, 0}, 2);
  auto& heard = runner.object.Add<Diary2D>();
  auto& walls = wall.Add<Diary2D>();
  RunSeconds(1);
  EXPECT_EQ(heard.Read(), "+Wall");
  EXPECT_EQ(walls.Read(), "+Runner");
  wall.SetActive(false);
  // No frame runs between hiding the wall and this read: the end of the contact is told at once.
  EXPECT_EQ(heard.Read(), "-Wall");
  wall.SetActive(true);
  // The wall took the runner's speed, so it needs a new push to touch again.
  runner.SetVelocity({2, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(heard.Read(), "+Wall");
  runner.SetEnabled(false);  // the body goes, and its collider stands still
  EXPECT_EQ(heard.Read(), "-Wall");
  runner.SetEnabled(true);
  runner.SetVelocity({2, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(heard.Read(), "+Wall");
  runner.object.Destroy();
  RunFrames();
  // Nothing was read here since the first "+Runner". The pairs come from hiding and showing the
  // wall, then from disabling and enabling the body; the last end comes from destroying the
  // runner.
  EXPECT_EQ(walls.Read(), "-Runner+Runner-Runner+Runner-Runner");
}

TEST_F(Flat, AGridOfCellsStopsABodyWhereItIsFilledAndLetsItThroughAGap) {
  // A wall one cell thick at x = 2, with a gap at y = 2 to 3.
  CellGrid grid{.columns = 1};
  // Rows count upwards from the grid's position, its lower left corner, so leaving out row 2 opens
  // y = 2 to 3. The second runner, at 2.25 to 2.75, fits through.
  for (int row = 0; row < 6; ++row) grid.filled.push_back(row != 2);
  NewStill("Wall", {2, 0}, {grid});
  Body2D& stopped = NewRunner({0, 0.5f}, 3);
  Body2D& through = NewRunner({0, 2.5f}, 3);
  RunSeconds(2);
  EXPECT_NEAR(stopped.object.Position().x, 2 - 0.25f, 0.02f);
  EXPECT_GT(through.object.Position().x, 5);
}

TEST_F(Flat, ABodyPressedAlongTheFaceOfAGridSlidesOverTheJoinsOfItsBoxes) {
  // A box for the lowest row and another for the rows above: their join is on the left face at y = 1.
  CellGrid grid{.columns = 2, .filled = {true, true}};
  for (int row = 1; row < 6; ++row) grid.filled.insert(grid.filled.end(), {true, false});
  NewStill("Wall", {2, 0}, {grid});
  Body2D& slider = NewRunner({1.5f, 0.5f}, 0);
  slider.object.Require<Collider2D>().SetFriction(0);
  // Each frame presses the square against the face at 1 m/s and pushes it up at 2 m/s. In a second
  // it should rise from 0.5 to 2.5, over the join; catching on the corner there would leave it
  // lower.
  for (int frame = 0; frame < 60; ++frame) {
    slider.SetVelocity({1, 2});
    RunFrames();
  }
  EXPECT_NEAR(slider.object.Position().y, 0.5f + 2, 0.05f);
  EXPECT_NEAR(slider.object.Position().x, 2 - 0.25f, 0.02f);
}

TEST_F(Flat, AFastBulletDoesNotPassThroughAThinMovingBody) {
  Body2D& target = NewMover("Target", {5, 0}, {RectShape{{0.05f, 2}}});
  target.SetVelocity({-0.5f, 0});
  Body2D& bullet = NewMover("Bullet", {0, 0}, {CircleShape{0.02f}});
  bullet.SetContinuous(true);
  // At 300 m/s a step of 1/50 s covers 6 m, which would carry the bullet from 0 past the target at
  // 5 without ever overlapping it.
  bullet.SetVelocity({300, 0});
  RunSeconds(0.5f);
  EXPECT_LT(bullet.object.Position().x, target.object.Position().x);
}

TEST_F(Flat, RaysAndPointsPassTriggersAndKeepToTheirLayers) {
  NewStill("Fog", {2, 0}, {RectShape{}}, Collider2D::Kind::trigger);
  Object& crate = NewStill("Crate", {4, 0}, {RectShape{}});
  Object& wall = NewStill("Wall", {6, 0}, {RectShape{}});
  wall.SetLayer("Other");
  // The fog, a trigger at 1.5 to 2.5, is passed over. The crate's near face is at 4 - 0.5 = 3.5,
  // which is 0.35 of the ray's 10.
  const auto hit = physics.Raycast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &crate);
  EXPECT_THAT(hit->point, IsNear(Vec2(3.5f, 0), 1e-4f));
  EXPECT_THAT(hit->normal, IsNear(Vec2(-1, 0), 1e-4f));
  EXPECT_NEAR(hit->fraction, 0.35f, 1e-4f);
  EXPECT_EQ(physics.Raycast({0, 0}, {10, 0}, LayerMask::Of({"Other"}))->object, &wall);
  EXPECT_FALSE(physics.Raycast({0, 0}, {3, 0}));
  // A ray of no length hits nothing and must not fail.
  EXPECT_FALSE(physics.Raycast({1, 1}, {1, 1}));
  // What code has just moved is seen where it is now.
  crate.SetPosition({20, 0, 0});
  // No frame has run since the crate was moved, so the query itself has to take in the new
  // position.
  EXPECT_EQ(physics.Raycast({0, 0}, {10, 0})->object, &wall);
  // The crate now covers 19.5 to 20.5 in x and -0.5 to 0.5 in y, with this point near its corner.
  EXPECT_EQ(physics.SolidAt({20.4f, 0.4f}), &crate);
  EXPECT_EQ(physics.SolidAt({2, 0}), nullptr);
  EXPECT_EQ(physics.SolidAt({6, 0}, LayerMask::Of({"Default"})), nullptr);
}

TEST_F(Flat, LayersThatPassLetBodiesThroughAndEndTheirContacts) {
  Object& wall = NewStill("Wall", {1, 0}, {RectShape{{0.5f, 4}}});
  Body2D& ghost = NewRunner({0, 2}, 2);
  ghost.object.SetLayer("Ghost");
  Body2D& runner = NewRunner({0, 0}, 2);
  auto& heard = wall.Add<Diary2D>();
  RunSeconds(2);
  EXPECT_GT(ghost.object.Position().x, 3);
  EXPECT_EQ(heard.Read(), "+Runner");
  // The change comes while the two touch. The contact ends, and the runner, held at x = 0.5 until
  // now, gets through with a new push.
  runner.object.SetLayer("Ghost");
  RunFrames(2);
  EXPECT_EQ(heard.Read(), "-Runner");
  runner.SetVelocity({2, 0});
  RunSeconds(1);
  EXPECT_GT(runner.object.Position().x, 2);
}

TEST_F(Flat, AChildColliderFollowsItsBodyAndNeverMeetsIt) {
  Body2D& runner = NewRunner({0, 0}, 2);
  Object& shield =
      NewStill("Shield", {0.5f, 0}, {RectShape{{0.2f, 1}}}, Collider2D::Kind::solid, &runner.object);
  auto& heard = shield.Add<Diary2D>();
  NewStill("Wall", {3, 0}, {RectShape{{0.5f, 4}}});
  RunSeconds(0.5f);
  // After half a second the shield is at 1.5 with its front at 1.6, short of the wall's face at
  // 2.75. Anything in its diary could only have come from its own body.
  EXPECT_THAT(shield.Position(), IsNear(runner.object.Position() + Vec3(0.5f, 0, 0), 1e-4f));
  EXPECT_EQ(heard.Read(), "");
}

TEST_F(Flat, AHaltedWorldStandsStillWhileTheRestGoesOn) {
  Object& game = NewObject("Game");
  // A World component gives what lies under its object a simulation of its own, apart from that of
  // the stage.
  World& world = game.Add<World>();
  Body2D& inside = NewRunner({0, 0}, 2, &game);
  Body2D& outside = NewRunner({0, 5}, 2);
  RunSeconds(0.5f);
  world.halted = true;
  const Vec3 held = inside.object.Position();
  RunSeconds(1);
  // Compared exactly: a halted body may not creep at all.
  EXPECT_EQ(inside.object.Position(), held);
  EXPECT_NEAR(outside.object.Position().x, 3, 0.05f);
  world.halted = false;
  RunSeconds(0.5f);
  // Half a second before the halt and half a second after make 2 m. The second spent halted is not
  // caught up.
  EXPECT_NEAR(inside.object.Position().x, 2, 0.05f);
}

TEST_F(Flat, TwoWorldsNeitherMeetNorSeeEachOther) {
  Object& game = NewObject("Game");
  game.Add<World>();
  Object& wall = NewStill("Wall", {2, 0}, {RectShape{{0.5f, 4}}}, Collider2D::Kind::solid, &game);
  Body2D& runner = NewRunner({0, 0}, 3);
  auto& heard = runner.object.Add<Diary2D>();
  RunSeconds(2);
  EXPECT_GT(runner.object.Position().x, 5);
  EXPECT_EQ(heard.Read(), "");
  EXPECT_FALSE(physics.Raycast({0, 0}, {5, 0}));
  // Asked through the wall, Physics2D::Of finds the world the wall lives in, so the same ray now
  // hits it.
  EXPECT_EQ(Physics2D::Of(wall).Raycast({0, 0}, {5, 0})->object, &wall);
}

TEST_F(Flat, DataNamesBodiesAndCollidersAndRefusesWhatCannotBe) {
  DefinePhysics2DKinds(componentKinds);
  Object& box = NewObject("Box");
  componentKinds.AddTo(box, ParseXml(R"(<body2d kind="dynamic" fixed-rotation="true" damping="2"/>)"));
  componentKinds.AddTo(box, ParseXml(R"(<collider2d box="1 2" density="2" friction="0"/>)"));
  componentKinds.AddTo(box, ParseXml(R"(<collider2d circle="0.3" offset="0 1" trigger="true"/>)"));
  RunFrames();
  const Body2D& body = box.Require<Body2D>();
  EXPECT_TRUE(body.HasFixedRotation());
  EXPECT_EQ(body.Damping(), 2);
  // The box weighs 1 x 2 x 2 = 4, and the circle adds nothing to it.
  EXPECT_FLOAT_EQ(body.Mass(), 4);  // a trigger weighs nothing
  Object& map = NewObject("Map");
  componentKinds.AddTo(map, ParseXml(R"(<collider2d grid="#.. ###" cell="0.5"/>)"));
  const auto& grid = std::get<CellGrid>(map.Require<Collider2D>().Pieces().front().shape);
  // The text gives the top row first, but the cells are kept from the lowest row up, so "###"
  // comes before "#..".
  EXPECT_EQ(grid.filled, (std::vector<bool>{true, true, true, true, false, false}));

  // The complaint must name the attribute at fault, or say "one of" when there is no shape or more
  // than one. Among the rest are a polygon with its points on one line, one with two points, and a
  // grid with rows of unequal length.
  const struct {
    const char* xml;
    const char* complaint;
  } refused[] = {
      {R"(<body2d kind="floaty"/>)", "kind"},
      {R"(<collider2d/>)", "one of"},
      {R"(<collider2d box="1" circle="1"/>)", "one of"},
      {R"(<collider2d box="0 1"/>)", "box"},
      {R"(<collider2d circle="-1"/>)", "circle"},
      {R"(<collider2d polygon="0 0 1 1 2 2"/>)", "polygon"},
      {R"(<collider2d polygon="0 0 1 0"/>)", "polygon"},
      {R"(<collider2d grid="#. #"/>)", "grid"},
      {R"(<collider2d box="1" friction="-1"/>)", "friction"},
  };
  for (const auto& [xml, complaint] : refused) {
    EXPECT_THAT(DataErrorOf([&] { componentKinds.AddTo(NewObject(), ParseXml(xml)); }),
                testing::HasSubstr(complaint))
        << xml;
  }
}

}  // namespace
}  // namespace engine
