/*
 * Plays household activities in the main scene and checks what each one does to needs, health,
 * money and sound. The tests steer the game with Play scripts and read the outcome from the shared
 * PlayerStats, from kMoney and from the screen text. Values are set just below and exactly at a
 * limit, so that both the refusal and the deed are seen. A refusal stays on the screen for a
 * while, so a test waits it out before it provokes another.
 */
#include "player/household/activities.h"

#include <algorithm>

#include "engine/store/key.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "player/town/ware.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using foundation::kMoney;
using testing::HasSubstr;

class Activities : public MainSceneTest {
 protected:
  // The body of a test begins only when this text is on the screen, or the wait has run out.
  Activities() { Play("until 30 text \"Talk to Tovrin\""); }

  /// Lets a refusal go, so that the next can show.
  void AfterTheWarning() { Play("wait 3.5"); }

  // Both signs are needed: the controller is frozen and the fade is on. Either alone does not
  // count as being away.
  static bool IsAway() {
    return PlayerController::Instance->freezed && foundation::SleepManager::Instance->faderAnim.GetBool("on");
  }

  foundation::PlayerStats& stats = *foundation::PlayerStats::Instance;
};

TEST_F(Activities, AToiletIsUsedFromAnUrgeOfThirtyBehindTheFade) {
  Play("spawn item:toilet1 \n look-at item:toilet1 \n need toilet 29.9 \n press F");
  EXPECT_THAT(Play("screen"), HasSubstr("I don't want to do this"));
  EXPECT_FALSE(IsAway());
  AfterTheWarning();

  // Hygiene starts at 80 so that its loss can be measured: 5 to 14 points, which leaves 66 to 75.
  // The first look at 0.4 seconds falls inside the fade, the sound is checked at 0.6, and by 2.1
  // the player is back.
  Play("need toilet 30 \n need hygiene 80 \n press F \n wait 0.4");
  EXPECT_TRUE(IsAway());
  Play("wait 0.2");
  EXPECT_EQ(LastSound(), "pee");
  Play("wait 1.5");
  EXPECT_FALSE(IsAway());
  EXPECT_EQ(stats.toilet, 0);
  EXPECT_GE(stats.hygiene, 80 - 14);
  EXPECT_LE(stats.hygiene, 80 - 5);
}

TEST_F(Activities, AShowerGivesHygieneByTheTubsStarsAndCostsFiveEnergy) {
  // The gain does not simply rise with the stars: 3.5 and 4.5 give a flat 100, while 4 gives 50 to
  // 79 and 5 gives 80 to 99.
  const struct {
    float stars;
    int least, most;
  } cases[] = {{1, 50, 59},      {3, 50, 59}, {3.5f, 100, 100}, {4, 50, 79},
               {4.5f, 100, 100}, {5, 80, 99}, {6, 100, 100}};
  for (const auto& [stars, least, most] : cases) {
    int lowest = 1000, highest = 0;
    // Both ends of a range must turn up, hence the many draws. If the thirty values from 50 to 79
    // are equally likely, 300 draws miss a given end with a chance of about 0.00004.
    for (int draw = 0; draw < 300; ++draw) {
      const int gain = DrawShowerGain(stars);
      lowest = std::min(lowest, gain), highest = std::max(highest, gain);
    }
    EXPECT_EQ(lowest, least) << stars;
    EXPECT_EQ(highest, most) << stars;
  }

  Play("need energy 4.9 \n walk-to group:bathtub \n press F");
  EXPECT_THAT(Play("screen"), HasSubstr("Owned energy must be greater than 5"));
  AfterTheWarning();
  // Exactly 5 energy is enough, and paying it leaves 0. Hygiene starts at 0, so what it ends at is
  // the gain itself, and 50 is the least in the table above.
  Play("need energy 5 \n need hygiene 0 \n press F \n wait 0.6");
  EXPECT_TRUE(IsAway());
  EXPECT_EQ(LastSound(), "shower");
  Play("wait 1.5");
  EXPECT_FALSE(IsAway());
  EXPECT_EQ(stats.energy, 0);
  EXPECT_GE(stats.hygiene, 50);
}

TEST_F(Activities, ThePublicToiletAndTheIceCreamCostTenAndAreRefusedWithoutNeed) {
  Play("teleport tag:toilet");
  // The first row fails by the cash alone, the second by the urge alone, and the third meets both
  // limits exactly. An empty refusal marks the row that goes through.
  const struct {
    float cash, urge;
    std::string_view refusal;
  } toilets[] = {{9.9f, 50, "There's no money in your wallet for that"},
                 {10, 29, "I don't want to do this"},
                 {10, 30, ""}};
  for (const auto& [cash, urge, refusal] : toilets) {
    SCOPED_TRACE(fmt::format("${} urge {}", cash, urge));
    kMoney.Set(cash);
    stats.toilet = urge;
    Play("press F");
    if (refusal.empty()) {
      EXPECT_TRUE(IsAway());
      EXPECT_EQ(kMoney.Get(), 0);
      Play("wait 2.1");
      EXPECT_EQ(stats.toilet, 0);
    } else {
      EXPECT_THAT(Play("screen"), HasSubstr(refusal));
      EXPECT_EQ(kMoney.Get(), cash);
      AfterTheWarning();
    }
  }

  Play("teleport tag:icecream");
  kMoney.Set(10);
  // 15.1 is just too full and 15 is just hungry enough; eating adds 25, which makes 40. The money
  // is not set again after the refusal, so the second press can only pay if the first took
  // nothing.
  stats.hunger = 15.1f;
  Play("press F");
  EXPECT_THAT(Play("screen"), HasSubstr("I don't want to do this"));
  AfterTheWarning();
  stats.hunger = 15;
  Play("press F");
  EXPECT_EQ(stats.hunger, 40);
  EXPECT_EQ(kMoney.Get(), 0);
  EXPECT_EQ(LastSound(), "eat");
}

TEST_F(Activities, APillIsBoughtOffTheShelfAndSwallowedFromTheHand) {
  Play("teleport tag:buypill");
  kMoney.Set(199);
  Play("press E");
  EXPECT_THAT(Play("screen"), HasSubstr("There's no money in your pocket"));
  AfterTheWarning();

  // Counted before the purchase, so that the test depends on the difference and not on how many
  // wares the town has.
  const std::size_t shelves = engine::FindAll<Ware>().size();
  kMoney.Set(200);
  Play("press E");
  EXPECT_EQ(kMoney.Get(), 0);
  EXPECT_EQ(LastSound(), "cashRegister");
  EXPECT_EQ(engine::FindAll<Ware>().size(), shelves - 1) << "the bought one is gone from its shelf";

  // The purchase goes to the world as an item, so it has to be picked up with E before F can
  // swallow it.
  Play("look-at item:pill1 \n press E \n wait 0.1");
  ASSERT_EQ(PlayerController::Instance->playerRay->hand.handedItem->item.itemName, "pill1");
  stats.health = 80;
  Play("press F \n wait 0.1");
  EXPECT_EQ(stats.health, 100);
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("pillBottle"));
  Play("wait 0.5");
  EXPECT_FALSE(PlayerController::Instance->playerRay->hand.handedItem);

  // Called directly, so that no night has to be played through to fill the shelf.
  RestockWares("buypill");
  EXPECT_EQ(engine::FindAll<Ware>().size(), shelves) << "the night fills the shelf again";
}

TEST_F(Activities, SpoiledFoodCostsHealthAndACoughLater) {
  // Here a higher durability means worse food. From 40 upwards the rows fit a loss of 0.35 per
  // point: 60 * 0.35 = 21 and 40 * 0.35 = 14. At 39.9 nothing is lost.
  const struct { float durability, healthLost; } cases[] = {{60, 21}, {40, 14}, {39.9f, 0}};
  for (const auto& [durability, healthLost] : cases) {
    SCOPED_TRACE(durability);
    stats.health = 100;
    stats.hunger = 0;
    // Read anew in each round, because the total keeps growing by 90 with every apple.
    const int calories = engine::Key<int>("lifetimecalories").Get();
    Play("spawn item:food1 \n look-at item:food1");
    for (Parts* part : engine::FindAll<Parts>()) {
      if (part->item.itemName == "food1") part->durability = durability;
    }
    Play("press F");
    EXPECT_NEAR(stats.health, 100 - healthLost, 0.01f);
    EXPECT_GE(stats.hunger, 8) << "an apple fills 8";
    EXPECT_EQ(engine::Key<int>("lifetimecalories").Get(), calories + 90);
    EXPECT_EQ(LastSound(), "eat");
    // The eating sound comes first and the cough follows within this wait. Without a loss of
    // health the last sound must be something other than a cough.
    Play("wait 1.6");
    EXPECT_EQ(LastSound() == "cough", healthLost > 0);
  }
}

}  // namespace
}  // namespace player
