#pragma once

#include "player/items/parts.h"

namespace player {

void Eat(const Item& food, float spoilage);
void SwallowPill(const Item& pill, float durability);

/// The action of placed food.
void UseFood(Parts& food);

}  // namespace player
