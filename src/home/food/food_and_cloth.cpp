/*
 * Ages food and clothes by one night: first the slots of the bag, then the things in the scene,
 * then the fridges. The slots come first because a carried thing copies its durability from the
 * hand slot.
 */
#include "home/food/food_and_cloth.h"

#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "foundation/skills.h"
#include "home/food/fridge.h"
#include "player/bag/inventory.h"
#include "player/items/parts.h"

namespace home {
namespace {

using engine::FindAll;
using engine::RandomInt;
using player::Worsen;

constexpr foundation::SkillKey kFreshFoodSkill{"freshfoodskill"};

// Draws a new number for each thing, so equal foods drift apart. The skill lowers a food's draw
// from 20-40 to 10-25 and leaves clothes as they are.
void Age(const player::Item& item, float& durability) {
  if (item.isFood)
    Worsen(durability, foundation::HasLearned(kFreshFoodSkill) ? RandomInt(10, 25) : RandomInt(20, 40));
  if (item.isCloth) Worsen(durability, RandomInt(20, 30));
}

}  // namespace

void GetAllFoodAndCloth() {
  player::Inventory& bag = *player::Inventory::Instance;
  for (player::Slot* slot : bag.allSlots) {
    if (slot->myItem) Age(*slot->myItem, slot->durability);
  }
  for (player::Parts* part : FindAll<player::Parts>()) {
    if (part->IsCarried()) {
      part->durability = bag.HandSlot.durability;  // the same thing, which must not age two ways
    } else {
      Age(part->item, part->durability);
    }
  }
  for (Fridge* fridge : FindAll<Fridge>()) fridge->AddDurabilityAllFoods();
}

}  // namespace home
