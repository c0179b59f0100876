/*
 * A fridge wears its foods by a small random step each night, and objects to being stowed while it
 * holds something.
 */
#include "home/food/fridge.h"

#include "engine/core/random.h"
#include "engine/text/translation.h"
#include "player/ray/actions.h"

namespace home {

using engine::Tr;

Fridge::Fridge(engine::Object& object)
    : Container(object, NumberedPlaces(9, {"savefridgeslot"}, {"savefridgeduration"})) {}

void Fridge::AddDurabilityAllFoods() {
  for (player::StoredItem& stored : items) {
    // Empty places are skipped, and each food draws its own number.
    if (stored) player::Worsen(stored.durability, engine::RandomInt(5, 10));
  }
}

std::string_view Fridge::WhyNotStowed(player::Stowing) const {
  return IsEmpty() ? "" : Tr("There are items in the refrigerator");
}

void UseFridge(player::Parts& part) {
  // The panel is shared, so it has to be told which fridge to show.
  if (player::Offer(foundation::Prompt::F, Tr("Press to open fridge")))
    FridgeManager::Instance->Open(part.object.Require<Fridge>());
}

}  // namespace home
