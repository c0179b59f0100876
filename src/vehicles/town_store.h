#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "player/items/item.h"

namespace vehicles {

/// The action tag of a product on a town store's shelf.
inline constexpr std::string_view kZamazorProduct = "zamazorProduct";

/// What a town store asks in cash: the catalogue's price.
float ProdocutFee(const player::Item& productItem);

/// The action of a product on a shelf: buys it for cash, and leaves a real one in its place.
void BuyZamazorProduct(engine::Object& product);

}  // namespace vehicles
