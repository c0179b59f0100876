/*
 * Learns skills through the page's buttons and earns experience through SkillTree, then checks the
 * stored keys. A skill needs the one before it, then its crowns, then its money, and the script
 * meets these refusals in that order before it succeeds.
 */
#include "streaming/skills/skill_tree.h"

#include "foundation/day/save_manager.h"
#include "player/bag/inventory.h"
#include "streaming/skills/skill.h"
#include "tests/game_test_base.h"

namespace streaming {
namespace {

using Skills = MainSceneTest;

TEST_F(Skills, ASkillCostsItsCrownsThenItsMoneyAndUncoversTheNext) {
  Play(R"(
    set streamerpoint int 0
    set cardmoney float 49
    press skill
    wait 0.3
    tap @inventoryskill2
    expect text "Learn Side Pocket first"
    tap @inventoryskill1
    tap "Learn"
    until 1 text "You have no required crown!"
    wait 2
    set streamerpoint int 1
    tap "Learn"
    until 1 text "Insufficient funds"
    expect key streamerpoint == 1
    set cardmoney float 50
    tap "Learn"
    expect key inventoryskill1 == 50
    expect key cardmoney == 0
    expect key streamerpoint == 0
  )");
  EXPECT_EQ(LastSound(), "skillopened");
  EXPECT_EQ(engine::FindAll<Skill>().size(), 32u);
  EXPECT_TRUE(player::Inventory::Instance->inventorySlots[4]->object.IsActive());
  Play("tap @inventoryskill2 \n expect no-text \"Side Pocket\" \n press escape \n stick 0 1 0.1");
}

TEST_F(Skills, ExperienceOutlastsTheNightWithoutThePageEverOpening) {
  SkillTree::Instance->EarnExperience(300);
  foundation::SaveManager::Instance->Save();
  Play("restart \n continue");
  // 399 in all is still one point and 400 is two. Had the saved 300 been lost, these two steps
  // would reach only 100.
  SkillTree::Instance->EarnExperience(99);
  Play("expect key streamerpoint == 1");
  SkillTree::Instance->EarnExperience(1);
  Play("expect key streamerpoint == 2");
}

}  // namespace
}  // namespace streaming
