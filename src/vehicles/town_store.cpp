/*
 * Offers a shelf product at its item's price, shown in whole dollars, and buys one at the
 * unrounded fee only once the offer on E is taken.
 */
#include "vehicles/town_store.h"

#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "player/ray/actions.h"
#include "player/town/ware.h"

namespace vehicles {

float ProdocutFee(const player::Item& productItem) { return productItem.itemPrice; }

void BuyZamazorProduct(engine::Object& product) {
  auto& ware = product.Require<player::Ware>();
  const float fee = ProdocutFee(ware.item);
  if (player::Offer(foundation::Prompt::E, engine::Tr("Press to buy: {0}$", engine::Fixed(fee, 0))))
    ware.Buy(fee, 1);
}

}  // namespace vehicles
