/*
 * Takes items into the hand, turns them into previews and places, cancels or throws them in an
 * empty room, where nothing else is in the way. Look aims the camera, and the ray's building part
 * then moves the preview and decides whether it may stand there. That decision shows in three ways
 * that must agree: IsBuildable, the green tint and the state of the build button. Placing and
 * throwing both save the object, with a different mark for each.
 */
#include "player/hand/building.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/key.h"
#include "player/hand/hand.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "player/walking/camera_controller.h"
#include "tests/game_test_base.h"
#include "tests/player/bare_room.h"

namespace player {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

class Placing : public MainSceneTest {
 protected:
  void StandInRoom(const std::string& floorTag = "Floor") { StandInBareRoom(game, floorTag); }

  // A positive pitch looks down, yaw 0 faces the wall and 180 turns away from it. The three frames
  // let the ray and the preview follow the new view.
  void Look(float pitch, float yaw) {
    controller.cameraController.SetAngles({pitch, yaw});
    game.RunFrames(3);
  }

  /// Takes one into the hand, looking at the floor.
  Parts& Hold(std::string_view item) {
    // The item is spawned while the view rests on open floor, away from the wall.
    Look(60, 180);
    Play(fmt::format("spawn item:{} \n look-at item:{} \n press E \n wait 0.1", item, item));
    EXPECT_TRUE(ray.hand.handedItem);
    return *ray.hand.handedItem;
  }

  // One renderer without a material, or with one that is not greener than it is red, makes the
  // whole object count as not green.
  static bool LooksGreen(const Parts& part) {
    bool green = true;
    part.object.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
      green = green && renderer.material && renderer.material->color.g > renderer.material->color.r;
    });
    return green;
  }

  static constexpr float kHeight = kBareRoomHeight;
  PlayerController& controller = *PlayerController::Instance;
  // Initialised from controller, so it must be declared after it.
  PlayerRay& ray = *controller.playerRay;
};

TEST_F(Placing, ThePreviewIsGreenOnlyOnItsSurfacesWithinFourMetres) {
  StandInRoom();
  Parts& vase = Hold("vase1");
  Play("press Build");
  ASSERT_EQ(ray.building.buildableItem, &vase);
  EXPECT_EQ(LastSound(), "startBuild");

  const struct {
    float pitch;
    // The flatter the look, the farther away the floor is met: at 25 degrees it is within reach,
    // at 19 beyond it, and at -30 the view goes up past the floor.
    bool green;
  } cases[] = {{50, true}, {25, true}, {19, false}, {-30, false}};
  for (const auto& [pitch, green] : cases) {
    SCOPED_TRACE(pitch);
    Look(pitch, 180);
    EXPECT_EQ(ray.building.IsBuildable(), green);
    EXPECT_EQ(LooksGreen(vase), green);
    EXPECT_EQ(Play("screen").find("@BuildButton [disabled]") == std::string::npos, green);
  }
  // The wall is only 3 metres away, so the refusal comes from the kind of surface and not from the
  // distance.
  Look(0, 0);
  EXPECT_FALSE(ray.building.IsBuildable()) << "a vase does not go on a wall";
}

TEST_F(Placing, ThePreviewIsRedOnAFloorThatTheItemCannotStandOn) {
  StandInRoom("Grass");
  Hold("vase1");
  Play("press Build");
  // The same angle is green on the usual floor, so only the floor's tag makes the difference.
  Look(50, 180);
  EXPECT_FALSE(ray.building.IsBuildable());
  EXPECT_THAT(Play("screen"), testing::HasSubstr("@BuildButton [disabled]")) << "a red preview is not placed";
}

TEST_F(Placing, APlacedObjectStaysWhereItWasPutAndIsSaved) {
  StandInRoom();
  Parts& vase = Hold("vase1");
  Play("press Build");
  Look(50, 180);
  // Copied before placing, so that it can be compared with where the object rests later.
  const engine::Pose preview = vase.object.GetPose();
  Play("press Build");
  EXPECT_FALSE(ray.building.buildableItem || ray.hand.handedItem);
  EXPECT_THAT(LastSound(), testing::StartsWith("buildCompleted"));
  EXPECT_TRUE(vase.builded);
  EXPECT_EQ(vase.object.GetLayer().Name(), "Default");
  ASSERT_NE(vase.saveSlot, nullptr);
  // The mark is kept under the object's own name: 50 when it is placed, 0 after a throw.
  EXPECT_EQ(engine::Key<int>("builded").Of(vase.object.name).Get(), 50);

  game.RunSeconds(5);
  EXPECT_LT(glm::distance(vase.object.Position(), preview.position), 0.01f);
  EXPECT_LT(glm::distance(engine::EulerAngles(vase.object.Rotation()), engine::EulerAngles(preview.rotation)),
            0.5f);
}

TEST_F(Placing, APreviewPushedAgainstSomethingFlatStaysOnTheSurfaceAndIsNotLiftedOntoIt) {
  StandInRoom();
  Parts& vase = Hold("vase1");
  Play("press Build");
  Look(45, 180);
  Object& block = engine::SceneRoot().AddChild("flat block");
  // The block is 0.02 thick with its middle 0.01 above the vase's base, so it lies flat on the
  // floor with its top 0.02 higher.
  block.SetPosition(vase.object.Position() + Vec3(0, 0.01f, 0));
  block.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{{0.5f, 0.02f, 0.2f}}});

  int green = 0;
  // Sweeps the view across the block in half-degree steps, starting before it and ending past it.
  for (float pitch = 38; pitch <= 52; pitch += 0.5f) {
    SCOPED_TRACE(pitch);
    Look(pitch, 180);
    if (!ray.building.IsBuildable()) continue;
    ++green;
    // A preview lifted onto the block would be 0.02 too high, four times the tolerance.
    EXPECT_NEAR(vase.object.Position().y, kHeight, 0.005f);
  }
  // Without this the loop would pass even if every preview had been red.
  EXPECT_GT(green, 0) << "there is room before the block and behind it";
}

TEST_F(Placing, HoldingTurnTurnsSeventyFiveDegreesASecondAndTheTurnIsKept) {
  StandInRoom();
  Parts& first = Hold("vase1");
  Play("press Build");
  Look(50, 180);
  const float before = engine::EulerAngles(first.object.Rotation()).y;
  Play("press R 2");
  // 75 degrees a second for 2 seconds makes 150. DeltaAngle keeps this right when the heading
  // passes 360.
  EXPECT_NEAR(engine::DeltaAngle(before, engine::EulerAngles(first.object.Rotation()).y), 150, 2);
  Play("press Build");

  Parts& second = Hold("toy1");
  Play("press Build");
  Look(50, 180);
  // The second item starts with the turn given to the first, measured from the first one's
  // original heading. Two seconds of Q then take it back to 0.
  EXPECT_NEAR(engine::DeltaAngle(before, engine::EulerAngles(second.object.Rotation()).y), 150, 2);
  Play("press Q 2");
  EXPECT_NEAR(engine::DeltaAngle(before, engine::EulerAngles(second.object.Rotation()).y), 0, 2);
}

TEST_F(Placing, WhatHangsIsPutOnTheWallAndStaysFixed) {
  StandInRoom();
  Parts& poster = Hold("poster1");
  Play("press Build");
  Look(50, 180);
  EXPECT_FALSE(ray.building.IsBuildable()) << "a poster does not lie on the floor";
  Look(0, 0);
  ASSERT_TRUE(ray.building.IsBuildable());
  Play("press Build");
  // A kinematic body is not pulled down by gravity, so the poster stays up without support.
  EXPECT_TRUE(poster.body.IsKinematic());
  const Vec3 put = poster.object.Position();
  game.RunSeconds(3);
  EXPECT_LT(glm::distance(poster.object.Position(), put), 0.001f);
}

TEST_F(Placing, CancelBringsThePreviewBackIntoTheHand) {
  StandInRoom();
  Parts& vase = Hold("vase1");
  Play("press Build");
  Look(50, 180);
  Play("press Cancel");
  EXPECT_FALSE(ray.building.buildableItem);
  // The very same object returns to the hand, with its layer and look restored.
  EXPECT_EQ(ray.hand.handedItem, &vase);
  EXPECT_FALSE(vase.builded);
  EXPECT_EQ(vase.object.GetLayer().Name(), "Hand");
  EXPECT_EQ(LastSound(), "cancelBuild");
  EXPECT_FALSE(LooksGreen(vase));
}

TEST_F(Placing, AnObjectOfManyPartsIsPreviewedWholeAndGetsItsOwnLookBack) {
  StandInRoom();
  Parts& vase = Hold("vase1");
  const engine::MeshRenderer& model = *vase.object.GetBelow<engine::MeshRenderer>();
  // These pieces carry no material of their own, while the painted one does. Both kinds must come
  // back as they were.
  for (int i = 0; i < 60; ++i) vase.object.AddChild("piece").Add<engine::MeshRenderer>(model.SharedMesh());
  auto& painted = vase.object.AddChild("painted").Add<engine::MeshRenderer>(model.SharedMesh());
  painted.material = engine::Material{.color = {0.2f, 0.3f, 0.9f, 1}};

  Play("press Build");
  Look(50, 180);
  ASSERT_TRUE(ray.building.IsBuildable());
  EXPECT_TRUE(LooksGreen(vase));
  Play("press Build");
  int ownLooks = 0;
  vase.object.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
    if (&renderer != &painted) ownLooks += !renderer.material;
  });
  // More than 60 means all the added pieces and at least one renderer of the vase itself have
  // dropped the tint.
  EXPECT_GT(ownLooks, 60);
  ASSERT_TRUE(painted.material);
  EXPECT_EQ(painted.material->color, engine::Color(0.2f, 0.3f, 0.9f, 1));
}

TEST_F(Placing, AThrowLeavesTheHandFastAndSavesTheObjectAsNotPlaced) {
  StandInRoom();
  Parts& toy = Hold("toy1");
  // Faces away from the wall, which a throw at 8 metres a second would hit in under half a second.
  Look(0, 180);
  Play("press Throw");
  EXPECT_FALSE(ray.hand.handedItem);
  EXPECT_EQ(LastSound(), "dropItem");
  game.RunFrames(2);
  // Only the horizontal speed is measured, as gravity changes the vertical part from the first
  // frame.
  EXPECT_NEAR(glm::length(Vec2(toy.body.Velocity().x, toy.body.Velocity().z)), 8, 0.5f);
  EXPECT_EQ(toy.object.GetLayer().Name(), "Object");
  ASSERT_NE(toy.saveSlot, nullptr);
  EXPECT_EQ(engine::Key<int>("builded").Of(toy.object.name).Get(), 0);
  // The object keeps the layer Object in flight and is back on Default once it has landed.
  game.RunSeconds(1.5f);
  EXPECT_EQ(toy.object.GetLayer().Name(), "Default");
  EXPECT_GT(toy.object.Position().y, kHeight - 0.01f) << "it lands on the floor";
}

}  // namespace
}  // namespace player
