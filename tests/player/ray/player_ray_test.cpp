/*
 * Checks what the player's ray names, outlines and offers for the thing in view, and which deed a
 * key press then does. Scripts turn the view to an object, and the tests compare the text on the
 * screen with the aimed part, the hand and the building state of the ray. What is offered depends
 * on more than the aim: a pause, a freeze, a thing being placed or a thing in the hand each change
 * it.
 */
#include "player/ray/player_ray.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/day/time_manager.h"
#include "player/desk/table.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using testing::HasSubstr;
using testing::Not;

class Ray : public MainSceneTest {
 protected:
  // Holds a test back until the game shows this prompt, so that its own prompts are not looked for
  // too early.
  Ray() { Play("until 30 text \"Talk to Tovrin\""); }

  // The object must carry an outline, since Require is asked for it and the result is used at
  // once.
  static bool IsOutlined(const engine::Object& object) {
    return object.Require<engine::Outline>().IsEnabled();
  }

  PlayerController& controller = *PlayerController::Instance;
};

TEST_F(Ray, WhatIsLookedAtIsNamedOutlinedAndPromptedUnlessThePlayerIsBusy) {
  Play("look-at group:bed");
  // Kept through the whole test, so that the outline is checked on the same bed after the player
  // is frozen.
  const Parts* aimed = controller.playerRay->AimedPart();
  ASSERT_NE(aimed, nullptr);
  EXPECT_EQ(aimed->item.itemGroup, "bed");
  std::string screen = Play("screen");
  EXPECT_THAT(screen, HasSubstr("@iteminfoTxt \"Squeaky Iron Bed\""));
  EXPECT_THAT(screen, HasSubstr("Press to Sleep"));
  EXPECT_TRUE(IsOutlined(aimed->object));

  Play("press pause \n wait 0.5");
  screen = Play("screen");
  EXPECT_THAT(screen, Not(HasSubstr("Press to Sleep"))) << "paused, nothing is offered";
  EXPECT_THAT(screen, HasSubstr("Squeaky Iron Bed")) << "but it is still named";
  Play("key Escape");

  // A freeze goes further than the pause above: the name and the outline go too, not only the
  // prompt.
  controller.Freeze();
  screen = Play("wait 0.5 \n screen");
  EXPECT_THAT(screen, Not(HasSubstr("Squeaky Iron Bed")));
  EXPECT_THAT(screen, Not(HasSubstr("Press to")));
  EXPECT_FALSE(IsOutlined(aimed->object));
}

TEST_F(Ray, WhileSomethingIsPlacedNothingElseIsNamedOrOffered) {
  // The first Build press starts the placing of the vase from the hand. The view then turns to the
  // bed, which must stay unnamed although it is straight ahead.
  Play("spawn item:vase1 \n look-at item:vase1 \n press E \n wait 0.1 \n press Build \n look-at group:bed");
  ASSERT_TRUE(controller.playerRay->building.buildableItem);
  const std::string screen = Play("wait 0.2 \n screen");
  EXPECT_THAT(screen, Not(HasSubstr("Squeaky Iron Bed")));
  EXPECT_THAT(screen, Not(HasSubstr("Press to")));
  EXPECT_EQ(controller.playerRay->AimedPart(), nullptr);

  Play("press Cancel \n wait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("Squeaky Iron Bed")) << "the bed is there again";
}

TEST_F(Ray, OnePressOfFDoesOneThingAndItsButtonNamesIt) {
  foundation::TimeManager::Instance->awakeTime = 0;  // so that the bed refuses, and the game goes on
  Play("spawn item:food1 \n look-at item:food1 \n press E \n wait 0.5 \n look-at group:bed");
  // Makes sure that the hand has finished taking the apple, so that a missing "Eat" is due to the
  // bed and not to a busy hand.
  ASSERT_TRUE(controller.playerRay->hand.IsReady());
  std::string screen = Play("screen");
  EXPECT_THAT(screen, HasSubstr("Press to Sleep"));
  EXPECT_THAT(screen, Not(HasSubstr("\"Eat\""))) << "F sleeps here, so its button does not say that it eats";
  Play("press F");
  EXPECT_THAT(Play("screen"), HasSubstr("I can sleep after"));
  ASSERT_TRUE(controller.playerRay->hand.handedItem) << "the apple is still in the hand";
  // Lets the refusal fade, because the end of the test expects it to be gone.
  Play("wait 3.5");

  // Turns the view away from the bed. With nothing else to use, F now belongs to the apple in the
  // hand.
  Play("turn 0 -80");
  screen = Play("screen");
  EXPECT_THAT(screen, Not(HasSubstr("Press to Sleep")));
  EXPECT_THAT(screen, HasSubstr("@caption \"Eat\""));
  Play("press F \n wait 0.1");
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("eat"));
  EXPECT_THAT(Play("screen"), Not(HasSubstr("I can sleep after")));
}

TEST_F(Ray, ASmallThingOnTheDeskIsEasyToAimAt) {
  const Table& desk = *engine::FindAll<Table>().front();
  // The place is given in the desk's own coordinates, so the mouse lies on its top wherever the
  // desk stands.
  Parts& mouse = AllGameObjets::Instance->Spawn(*AllGameObjets::Instance->FindItem("mouse1"),
                                                {desk.object.ToWorld({0.3f, 0.8f, 0.15f}), {}});
  // Puts the mouse into the placed state without playing the placing itself.
  mouse.builded = true;
  mouse.BuildCompleted(false);
  Play("teleport group:table \n look-at item:mouse1");
  ASSERT_EQ(controller.playerRay->AimedPart(), &mouse);
  const engine::Vec2 angles = controller.cameraController.DesiredAngles();
  // Each offset is added to the angles of the exact aim, so the offsets do not add up. The view is
  // 2.5 degrees off to either side and once off vertically, and must still find the mouse.
  for (const engine::Vec2& off : {engine::Vec2(2.5f, 0), engine::Vec2(0, 2.5f), engine::Vec2(-2.5f, 0)}) {
    controller.cameraController.SetAngles(angles + off);
    Play("wait 0.1");
    EXPECT_EQ(controller.playerRay->AimedPart(), &mouse) << off.x << " " << off.y;
  }
}

}  // namespace
}  // namespace player
