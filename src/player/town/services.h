#pragma once

#include "engine/scene/object.h"

// The actions of the fixtures that sell something for cash.
namespace player {

void BuyPill(engine::Object& ware);
void UsePublicToilet(engine::Object& toilet);
void BuyIceCream(engine::Object& seller);

}  // namespace player
