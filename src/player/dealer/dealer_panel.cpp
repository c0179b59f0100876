/*
 * Buys what the player lays in the dealer's cells, at a price that can be bargained over. The
 * price is not stored: `CheckProductPrice` works it out from the cells, the day's factor and the
 * bargained amount whenever it is asked. `MakeBargainingButton` raises the anger and starts the
 * strip, whose `ended` event brings the result to `EndBargaining`. `Update` compares the anger and
 * the offer with what is shown and redraws on a change. `Sleeped` resets the mood and the
 * bargaining for a new day.
 */
#include "player/dealer/dealer_panel.h"

#include <algorithm>

#include "engine/core/band.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/data/palette.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "player/bag/inventory.h"
#include "player/dealer/bargaining_strip.h"
#include "player/ray/actions.h"

namespace player {
namespace {

using engine::Color;
using engine::Fixed;
using engine::RandomFloat;
using engine::Tr;
using foundation::AudioManager;
using foundation::Clip;
using foundation::Think;

constexpr float kFullAnger = 100;
constexpr float kSmellyHygiene = 25;
constexpr float kShareOfPrice = 0.4f;

struct Mood {
  std::string_view face, color;
};

constexpr engine::Band<Mood> kMoods[] = {{0, {"😎", "green"}},
                                         {10, {"🤨", "amber"}},
                                         {40, {"😒", "orange"}},
                                         {70, {"😠", "red"}},
                                         {kFullAnger, {"😡", "red"}}};

}  // namespace

DealerPanel::DealerPanel(engine::Object& object)
    : DealerPanel(object, engine::LoadData("tuning/dealer.xml")) {}

// Members are initialised in the order of their declaration, so `dealerPanelObj` must stay
// declared before the cells, buttons and texts that are looked up in it. The bag must already
// exist, as the panel is added to it.
DealerPanel::DealerPanel(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      dealerPanelObj(Inventory::Instance->AddPanel("bag/dealer")),
      bargainingPositiveColor(tuning.Get<Color>("bargainingPositiveColor")),
      bargainingNegativeColor(tuning.Get<Color>("bargainingNegativeColor")),
      allDealerSlots(SlotsIn(dealerPanelObj)),
      bargainingPanel(
          dealerPanelObj.Find("bargainingPanel").Add<BargainingStrip>(tuning.Get<float>("speeddownGrade"))) {
  tuning.RejectUnread();
  approvedBtn.clicked.Listen(*this, &DealerPanel::ApproveButton);
  bargainingBtn.clicked.Listen(*this, &DealerPanel::MakeBargainingButton);
  bargainingPanel.ended.Listen(*this, &DealerPanel::EndBargaining);
}

void DealerPanel::Open() {
  if (angryValue >= kFullAnger) return Think(Tr("He looks very angry. I'd better come tomorrow"));
  if (foundation::PlayerStats::Instance->hygiene <= kSmellyHygiene) {
    return Think(Tr("You smell disgusting, get out of the shop. Take a shower!"));
  }
  dealerPanelObj.SetActive(true);
  Inventory::Instance->OpenBag();
  AudioManager::Instance->PlaySound(Clip::bagOpen, 0.2f);
}

void DealerPanel::Close() {
  if (!DealerPanelIsEmpty()) return Think(Tr("I must get all the items back"));
  // His cells go first, so that a lifted item cannot return to one.
  dealerPanelObj.SetActive(false);
  Inventory::Instance->CloseBag();
  // What was won or lost by bargaining ends with the visit, while the anger stays until the night.
  bargainingPrice = 0;
}

void DealerPanel::Sleeped() {
  angryValue = 0;
  bargainingBtn.SetInteractable(true);
  // `Start` comes through here as well, so the first day has a random factor too.
  dealerDailyValue = RandomFloat(0.7f, 1.3f);
  bargainingPrice = 0;
}

bool DealerPanel::DealerPanelIsEmpty() const { return std::ranges::none_of(allDealerSlots, &Slot::myItem); }

float DealerPanel::CheckProductPrice() const {
  // Keeps a bargained amount from counting as a price for empty cells.
  if (DealerPanelIsEmpty()) return 0;
  float sum = 0;
  for (const Slot* slot : allDealerSlots) sum += slot->myItem ? slot->myItem->itemPrice * kShareOfPrice : 0;
  // Items priced 100 and 50 count 60 together; a factor of 1.2 makes that 72, and 5 won by
  // bargaining makes it 77.
  return sum * dealerDailyValue + bargainingPrice;
}

void DealerPanel::ApproveButton() {
  if (CheckProductPrice() <= 0) return Think(Tr("I have to put something to sell"));
  // Paid before the cells are emptied, since the price is read from them.
  foundation::kMoney.Add(CheckProductPrice());
  for (Slot* slot : allDealerSlots) slot->SetContent({});
  AudioManager::Instance->PlaySound(Clip::cashRegister, 0.7f);
}

void DealerPanel::MakeBargainingButton() {
  if (CheckProductPrice() <= 0) return Think(Tr("I have to put something to sell"));
  // Stops at 100: an anger of 40 and a roll of 75 give 100, after which `EndBargaining` leaves the
  // bargaining button off.
  angryValue = std::min(angryValue + engine::RandomInt(10, 90), kFullAnger);
  approvedBtn.SetInteractable(false);
  bargainingBtn.SetInteractable(false);
  bargainingPanel.Slide();
}

void DealerPanel::EndBargaining(bool passed) {
  // The price already includes earlier bargaining, so results build on each other: 72 won at 0.1
  // becomes 79.2, and a loss at 0.05 then takes 3.96 off. The amount does not follow later changes
  // in the cells.
  bargainingPrice += CheckProductPrice() * RandomFloat(0.05f, 0.1f) * (passed ? 1 : -1);
  approvedBtn.SetInteractable(true);
  bargainingBtn.SetInteractable(angryValue < kFullAnger);
}

void DealerPanel::Update(float) {
  if (!dealerPanelObj.IsActive()) return;
  if (shownAnger.Changes(angryValue)) ShowAnger();
  if (shownOffer.Changes({CheckProductPrice(), bargainingPrice})) ShowOffer();
}

void DealerPanel::ShowAnger() {
  const Mood& mood = engine::Lookup(kMoods, angryValue);
  face.SetEmoji(mood.face);
  anger.SetAccent(engine::PaletteColor(mood.color));
  angryImage.SetValue(angryValue / kFullAnger);
  angryTxt.SetText("%" + Fixed(angryValue, 0));
}

void DealerPanel::ShowOffer() {
  priceTxt.SetText(foundation::Dollars(CheckProductPrice(), 1));
  const bool isGain = bargainingPrice > 0;
  bargainingTxt.SetText(bargainingPrice == 0 ? "" : (isGain ? "(+" : "(") + Fixed(bargainingPrice, 1) + ")");
  bargainingTxt.SetColor(isGain ? bargainingPositiveColor : bargainingNegativeColor);
}

void UseDealer(engine::Object&) {
  if (Offer(foundation::Prompt::E, Tr("Press to interact to Dealer"))) DealerPanel::Instance->Open();
}

}  // namespace player
