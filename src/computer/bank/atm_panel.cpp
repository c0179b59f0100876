/*
 * Withdraws cash from the bank account or the card into the wallet, for a commission. Choosing a
 * source activates one of two objects and hides the other, and these objects are the only record
 * of the choice. Each Update recomputes the amount, commission and total from the slider, then
 * fits the slider's range to the chosen balance. Approve uses the figures of the last Update, so
 * it charges what the screen shows.
 */
#include "computer/bank/atm_panel.h"

#include <cmath>

#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace computer {
namespace {

using foundation::kBankMoney;
using foundation::kCardMoney;
using foundation::kMoney;

constexpr float kMostAtOnce = 2000;

// Rounds down, so that a balance is not shown higher than it is: 99.9 reads as $99.
std::string WholeDollars(float value) {
  return "$" + std::to_string(static_cast<long long>(std::floor(value)));
}

void WarnUnchosen() { foundation::Warn(engine::Tr("Please select the account to withdraw money")); }

/// Tells of a touch on the amount's slider.
class SliderClick : public engine::Component, public engine::PointerListener {
 public:
  SliderClick(engine::Object& object, AtmPanel& atm) : Component(object), atm(atm) {}

 private:
  void OnPointerDown(const engine::Pointer&) override { atm.OnSliderClicked(); }

  AtmPanel& atm;
};

}  // namespace

AtmPanel::AtmPanel(engine::Object& object) : Component(object) {
  Find<engine::Button>("BankWithdrawSelected").clicked.Listen(*this, &AtmPanel::BankWithdrawSelected);
  Find<engine::Button>("CreditCartWithdrawSelected")
      .clicked.Listen(*this, &AtmPanel::CreditCartWithdrawSelected);
  Find<engine::Button>("Approve").clicked.Listen(*this, &AtmPanel::Approve);
  Find<engine::Button>("CloseAtm").clicked.Listen(*this, [this] {
    player::PlayerController::Instance->ClosePanel(this->object);
  });
  withdrawSlider.object.Add<SliderClick>(*this);
}

int AtmPanel::Commission(float amount, bool fromCard) {
  // The cast drops the fraction before the fixed 2 is added: 500 from the card is 4.5, so 4 + 2 =
  // 6; from the account it is 2.5, so 2 + 2 = 4.
  return static_cast<int>(amount * (fromCard ? 0.009f : 0.005f)) + 2;
}

void AtmPanel::Update(float) {
  accountMoneyTxt.SetText(WholeDollars(kBankMoney.Get()));
  creditcartMoneyTxt.SetText(WholeDollars(kCardMoney.Get()));
  valletTxt.SetText(foundation::Dollars(kMoney.Get(), 1));

  withdrawValue = static_cast<int>(withdrawSlider.Value());
  currentWithdrawMoneyTxt.SetText("$" + std::to_string(withdrawValue));
  commisionValue = Commission(withdrawSlider.Value(), creditCartOpenObj.IsActive());
  commisionAmountTxt.SetText(std::to_string(commisionValue));
  totalQuatityTxt.SetText("$" + std::to_string(withdrawValue + commisionValue));

  if (!Chosen()) return;
  const float balance = creditCartOpenObj.IsActive() ? kCardMoney.Get() : kBankMoney.Get();
  if (balance >= kMostAtOnce) return withdrawSlider.SetRange(5, kMostAtOnce);
  // Below the cap the whole balance is the maximum: 1200 gives 3 to 1200, while a balance of 3
  // gives 0 to 3.
  withdrawSlider.SetRange(balance >= 5 ? 3 : 0, balance);
}

void AtmPanel::BankWithdrawSelected() {
  bankWithdrawObj.SetActive(true);
  creditCartOpenObj.SetActive(false);
}

void AtmPanel::CreditCartWithdrawSelected() {
  creditCartOpenObj.SetActive(true);
  bankWithdrawObj.SetActive(false);
}

void AtmPanel::Approve() {
  if (!Chosen()) return WarnUnchosen();
  const engine::Key<float>& balance = creditCartOpenObj.IsActive() ? kCardMoney : kBankMoney;
  // The commission is charged on top, and only the amount itself reaches the wallet: 500 from the
  // card costs 506.
  if (!foundation::TryPay(balance, static_cast<float>(withdrawValue + commisionValue)))
    return foundation::Warn(engine::Tr("Insufficient funds"));
  kMoney.Add(static_cast<float>(withdrawValue));
  // Ends the choice, so another withdrawal needs a source picked anew.
  bankWithdrawObj.SetActive(false);
  creditCartOpenObj.SetActive(false);
}

void AtmPanel::OnSliderClicked() {
  if (!Chosen()) WarnUnchosen();
}

void UseAtm(engine::Object&) {
  if (!player::Offer(foundation::Prompt::E, engine::Tr("Press to interact to ATM"))) return;
  player::PlayerController& controller = *player::PlayerController::Instance;
  controller.atmObj->SetActive(true);
  controller.Freeze();
}

}  // namespace computer
