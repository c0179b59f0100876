/*
 * These actions run in every frame of aiming, so each starts with `Offer` and goes on only when
 * the button is pressed. The two services check the wallet first and charge once the service has
 * gone ahead, while the pill leaves payment to `Ware::Buy`.
 */
#include "player/town/services.h"

#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "player/household/activities.h"
#include "player/ray/actions.h"
#include "player/town/ware.h"

namespace player {
namespace {

using engine::Tr;
using foundation::kMoney;
using foundation::Prompt;
using foundation::Warn;

constexpr float kPillPrice = 200;
constexpr float kServicePrice = 10;
// `hunger` rises with food. At 15 the ice cream is still sold and brings it to 40; at 16 it is
// refused.
constexpr float kMostFullnessForIceCream = 15;
constexpr float kIceCreamFullness = 25;

bool CanAffordService() {
  if (kMoney.Get() >= kServicePrice) return true;
  Warn(Tr("There's no money in your wallet for that"));
  return false;
}

}  // namespace

void BuyPill(engine::Object& ware) {
  if (Offer(Prompt::E, Tr("Press to buy"))) ware.Require<Ware>().Buy(kPillPrice, 1);
}

void UsePublicToilet(engine::Object&) {
  // `Offer` must stand first, or the warning about money would come from merely looking.
  if (!Offer(Prompt::F, Tr("Press to make your toilet -- $10")) || !CanAffordService()) return;
  if (TryToilet()) kMoney.Add(-kServicePrice);
}

void BuyIceCream(engine::Object&) {
  if (!Offer(Prompt::F, Tr("Press to buy food -- $10")) || !CanAffordService()) return;
  float& hunger = foundation::PlayerStats::Instance->hunger;
  if (hunger > kMostFullnessForIceCream) return Warn(Tr("I don't want to do this"));
  hunger += kIceCreamFullness;
  kMoney.Add(-kServicePrice);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::eat, 1);
}

}  // namespace player
