/*
 * Plays scripts in the main scene to check the wind's volume indoors and outdoors and how doors
 * answer a press. An animator's "open" flag tells which way a door was last sent, and the last
 * sound tells how it answered.
 */
#include "home/house/house_number.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/stage.h"
#include "home/house/door.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

class House : public MainSceneTest {
 protected:
  Door& frontDoor = engine::SceneRoot().Find<Door>("home1/frontDoor");
  // Taken from frontDoor, so it must stay declared after it.
  engine::Animator& leaf = frontDoor.object.Require<engine::Animator>();
};

TEST_F(House, TheWindDropsIndoorsAndRisesOutdoors) {
  const auto& wind = HouseNumber::Instance->windSource;
  // The volume needs time to settle, here and after each walk. Indoors the wind is turned down to
  // 0.1 but keeps playing.
  Play("wait 2");
  EXPECT_TRUE(HouseNumber::Instance->isHome);
  EXPECT_FLOAT_EQ(wind.volume, 0.1f);
  EXPECT_TRUE(wind.IsPlaying());
  Play("walk-to tag:cartrunk\nwait 2");
  EXPECT_FALSE(HouseNumber::Instance->isHome);
  EXPECT_FLOAT_EQ(wind.volume, 0.6f);
  Play("walk-to group:bed\nwait 2");
  EXPECT_TRUE(HouseNumber::Instance->isHome);
  EXPECT_FLOAT_EQ(wind.volume, 0.1f);
}

TEST_F(House, ADoorTakesNoSecondPressWhileItSwingsAndALockedOneOnlyRattles) {
  // Were the press at 0.3 seconds to count, the flag would flip back to false. The next one, a
  // second after the first, does count.
  Play("walk-to name:frontDoor\npress E\nwait 0.3\npress E");
  EXPECT_TRUE(leaf.GetBool("open"));
  Play("wait 0.7\npress E");
  EXPECT_FALSE(leaf.GetBool("open"));

  frontDoor.isLocked = true;
  Play("wait 1\npress E\nwait 0.1");
  EXPECT_FALSE(leaf.GetBool("open"));
  EXPECT_EQ(LastSound(), "doorLocked");
}

TEST_F(House, ACageDoorSwingsOutAtEveryPressWithTheSoundOfWhichWayItGoes) {
  Play("teleport tag:cagedoor\nexpect text \"Press to interact to door\"\npress E\nwait 0.1");
  auto& gate = engine::SceneRoot().Find<engine::Animator>("PetShop/Interior/Cage/CageDoor");
  EXPECT_TRUE(gate.GetBool("open"));
  EXPECT_EQ(LastSound(), "metaDoorOpen");
  Play("press E\nwait 0.1");
  EXPECT_FALSE(gate.GetBool("open")) << "no pause between presses";
  EXPECT_EQ(LastSound(), "metaDoorClose");
}

}  // namespace
}  // namespace home
