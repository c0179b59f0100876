/*
 * Buys from the shop's shelf by scripted input, then follows the purchase through a night and
 * through a restart without one. Sold tells what is gone from the shelf and Bought what exists in
 * the scene, and both are read around the purchase.
 */
#include "vehicles/town_store.h"

#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/town/ware.h"
#include "tests/game_test_base.h"

namespace vehicles {
namespace {

using testing::HasSubstr;

class Store : public MainSceneTest {
 protected:
  // Counts matching parts in the whole scene, including those there from the start, so tests
  // compare with a count taken before buying.
  static int Bought(std::string_view id) {
    int count = 0;
    for (const auto* part : engine::FindAll<player::Parts>()) count += part->item.itemName == id;
    return count;
  }
  // A sold ware is switched off, not destroyed, so the inactive ones are the sold ones.
  static int Sold() {
    int count = 0;
    engine::SceneRoot().ForEachBelow<player::Ware>(
        [&](const player::Ware& ware) { count += !ware.object.IsActive(); });
    return count;
  }
};

TEST_F(Store, CashThatIsJustEnoughBuysAProductWhichIsBackOnTheShelfTheNextDay) {
  Play("teleport name:Shopkeeper\nwalk-to tag:zamazorProduct");
  const float fee = ProdocutFee(*player::AllGameObjets::Instance->FindItem("food1"));
  EXPECT_THAT(Play("screen"), HasSubstr("Press to buy: 3$"));

  foundation::kMoney.Set(fee - 0.5f);
  Play("press E\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("There's no money in your pocket"));
  EXPECT_EQ(Sold(), 0);

  Play("wait 2");
  foundation::kMoney.Set(fee);
  const int before = Bought("food1");
  Play("press E\nwait 0.1");
  EXPECT_EQ(foundation::kMoney.Get(), 0);
  EXPECT_EQ(Sold(), 1);
  EXPECT_EQ(Bought("food1"), before + 1);
  EXPECT_EQ(LastSound(), "cashRegister");

  foundation::SleepManager::Instance->Sleep();
  // The shelf is checked only after the stored day has turned to 1.
  Play("until 8 key gameday == 1\nwait 0.5");
  EXPECT_EQ(Sold(), 0);
  EXPECT_EQ(Bought("food1"), before + 1) << "the bought one stays where it was left";
}

TEST_F(Store, WhatIsBoughtIsThereWhenTheGameIsLeftBeforeTheNight) {
  foundation::SaveManager::Instance->Save();  // a game to continue
  foundation::kMoney.Set(100);
  Play("teleport name:Shopkeeper\nwalk-to tag:zamazorProduct");
  const int before = Bought("food1");
  // The test's own save came before the purchase and no night follows it, so the part must have
  // been stored by the buying itself.
  Play("press E\nwait 0.1\nrestart\ncontinue\nwait 0.5");
  EXPECT_LT(foundation::kMoney.Get(), 100);
  EXPECT_EQ(Bought("food1"), before + 1);
}

}  // namespace
}  // namespace vehicles
