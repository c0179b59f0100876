/*
 * Handles the two things a bet costs, money on the card and the day's gambling budget, for the
 * games of the gambling sites, and shows that budget on a slider.
 */
#include "computer/gambling/gambling.h"

#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"

namespace computer {

using foundation::PlayerStats;

bool StartGamble() {
  float& budget = PlayerStats::Instance->gamblingMotivation;
  // A budget of exactly 10 still starts a game and leaves 0.
  if (budget < kGambleCost) {
    foundation::Warn(engine::Tr("You don't want to do this anymore today"), 1.5f);
    return false;
  }
  budget -= kGambleCost;
  return true;
}

bool PayStake(float stake) {
  if (foundation::TryPay(foundation::kCardMoney, stake)) return true;
  foundation::Warn(engine::Tr("Not enough balance on credit card"), 2);
  return false;
}

void PayOut(float amount) { foundation::kCardMoney.Add(amount); }

void GamblingBudget::OnShow() {
  // Without a full budget to go by, the slider keeps the maximum it has.
  if (const std::optional<float> full = PlayerStats::Instance->FullGamblingBudget()) slider.SetMax(*full);
}

void GamblingBudget::Update(float /*dt*/) { slider.SetValue(PlayerStats::Instance->gamblingMotivation); }

}  // namespace computer
