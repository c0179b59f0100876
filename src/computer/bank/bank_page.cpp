/*
 * Runs the bank's site: a finger scan, transfers between wallet, account and card, and a loan.
 * Showing the page hides the bank panel until the scan's animation raises its end event. The three
 * balances live in stored keys, which BankPage and BankApp both read anew in each Update. Slider
 * limits follow the balances, and Move relies on them. The loan's installment is computed in
 * Update and written to the store by GetALoan.
 */
#include "computer/bank/bank_page.h"

#include <cmath>

#include "computer/desktop/computer_click.h"
#include "engine/animation/animator.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/money.h"
#include "foundation/quests/quest_manager.h"

namespace computer {
namespace {

using foundation::Dollars;
using foundation::kBankMoney;
using foundation::kCardMoney;
using foundation::kMoney;
using foundation::TrailingDollars;

// A day of 0 means that no loan is running.
constexpr engine::Key<int> kLoanDay{"loanday"};
constexpr engine::Key<int> kLoanPrice{"loanprice"};

/// Moves what the slider shows, and sets it back to 0. The slider's maximum is the only limit.
void Move(engine::Slider& slider, const engine::Key<float>& from, const engine::Key<float>& to) {
  // Read once, so that both balances change by the same amount.
  const float amount = slider.Value();
  to.Add(amount);
  from.Add(-amount);
  slider.SetValue(0);
}

}  // namespace

FingerPrint::FingerPrint(engine::Object& object)
    : Component(object), fingerAnim(object.Require<engine::Animator>()) {}

void FingerPrint::OnPointerDown(const engine::Pointer&) {
  fingerAnim.SetBool("access", true);
  ComputerClickSfx();
}

void FingerPrint::OnPointerUp(const engine::Pointer&) { fingerAnim.SetBool("access", false); }

FingerCompleted::FingerCompleted(engine::Object& object, engine::Object& bankPanel)
    : Component(object), bankPanel(bankPanel) {
  // The clip itself reports the end of the scan, so no timer has to match the animation's length.
  object.Require<engine::Animator>().ClipEvent("FingerEnded").Listen(*this, &FingerCompleted::FingerEnded);
}

BankPage::BankPage(engine::Object& object)
    : Component(object),
      transferController(Find<engine::Animator>("transferController")),
      cardController(Find<engine::Animator>("cardController")) {
  Find("fingerPrint").Add<FingerPrint>();
  Find("fingerPrint").Add<FingerCompleted>(bankPanel);
  Find("bankPanel/summary").Add<BankApp>();

  // These toggles only steer the animated views; the buttons below move the money. Switching one
  // off does nothing, so the flag follows the toggle switched on last.
  Find<engine::Toggle>("Account").changed.Listen(*this, [this](bool on) {
    if (on) transferController.SetBool("account", true);
  });
  Find<engine::Toggle>("Wallet").changed.Listen(*this, [this](bool on) {
    if (on) transferController.SetBool("account", false);
  });
  Find<engine::Toggle>("AccountCard").changed.Listen(*this, [this](bool on) {
    if (on) cardController.SetBool("bank", true);
  });
  Find<engine::Toggle>("Card").changed.Listen(*this, [this](bool on) {
    if (on) cardController.SetBool("bank", false);
  });
  account.button.clicked.Listen(*this, &BankPage::TransferToAccount);
  wallet.button.clicked.Listen(*this, &BankPage::TransferToWallet);
  card.button.clicked.Listen(*this, &BankPage::TransferToAccountToCard);
  cardToAccount.button.clicked.Listen(*this, &BankPage::TransferToCard);
  getALoanBtn.clicked.Listen(*this, &BankPage::GetALoan);
}

BankPage::Transfer BankPage::TransferAt(std::string_view slider, std::string_view text,
                                        std::string_view button) {
  return {Find<engine::Slider>(slider), Find<engine::Text>(text), Find<engine::Button>(button)};
}

// With 1000 for 10 days: 1000 / 10 x 1.2 + 1000 x 0.1 = 220. The days must not be 0.
float BankPage::Installment(float amount, float days) { return amount / days * 1.2f + amount * 0.1f; }

void BankPage::OnShow() {
  bankPanel.SetActive(false);
  // The maxima go first, so each half is set on a range that already fits its balance.
  SetMaxima();
  account.slider.SetValue(kMoney.Get() / 2);
  wallet.slider.SetValue(kBankMoney.Get() / 2);
  card.slider.SetValue(kCardMoney.Get() / 2);
  cardToAccount.slider.SetValue(kBankMoney.Get() / 2);
  ShowLoan();
}

// Repeated in each Update, since a transfer on one slider changes what the others may draw:
// sending 40 of 100 from the wallet leaves its slider a maximum of 60.
void BankPage::SetMaxima() {
  account.slider.SetMax(kMoney.Get());
  wallet.slider.SetMax(kBankMoney.Get());
  card.slider.SetMax(kCardMoney.Get());
  cardToAccount.slider.SetMax(kBankMoney.Get());
}

void BankPage::ShowLoan() {
  loanexpiresDate.SetText(std::to_string(kLoanDay.Get()));
  const bool running = kLoanDay.Get() != 0;
  getALoanBtn.SetInteractable(!running);
  loanTakedPanel.SetActive(running);
}

void BankPage::Update(float) {
  SetMaxima();
  totalMoneyAccount.SetText(TrailingDollars(kBankMoney.Get()));
  totalMoneyWallet.SetText(TrailingDollars(kMoney.Get()));
  totalMoneyCard.SetText(TrailingDollars(kCardMoney.Get()));
  for (Transfer* each : {&account, &wallet, &card, &cardToAccount}) {
    each->text.SetText(TrailingDollars(each->slider.Value(), 2));  // they move cents
    // Amounts under 1 cannot be sent, which also blocks the button once Move has set the slider
    // back to 0.
    each->button.SetInteractable(each->slider.Value() >= 1);
  }
  moneyTxt.SetText("$" + engine::Plain(moneySlider.Value()));
  dayTxt.SetText(engine::Tr("{0} Day", engine::Plain(daySlider.Value())));
  loaninstallmentValue = Installment(moneySlider.Value(), daySlider.Value());
  installmentTxt.SetText(Dollars(loaninstallmentValue, 0));
}

void BankPage::TransferToAccount() { Move(account.slider, kMoney, kBankMoney); }
void BankPage::TransferToWallet() { Move(wallet.slider, kBankMoney, kMoney); }
// The card slider moves money from the card to the account, the cardToAccount slider from the
// account to the card.
void BankPage::TransferToAccountToCard() { Move(card.slider, kCardMoney, kBankMoney); }
void BankPage::TransferToCard() { Move(cardToAccount.slider, kBankMoney, kCardMoney); }

void BankPage::GetALoan() {
  // Takes the installment as Update last computed it. The cast drops the cents: 220.75 is stored
  // as 220.
  kLoanPrice.Set(static_cast<int>(loaninstallmentValue));
  kLoanDay.Set(static_cast<int>(daySlider.Value()));
  kBankMoney.Add(moneySlider.Value());
  // Must come after the day is stored, as ShowLoan reads it to lock the button against a second
  // loan.
  ShowLoan();
}

BankApp::BankApp(engine::Object& object) : Component(object) {
  Find<engine::Button>("SendAllMoneyToCreditCard").clicked.Listen(*this, &BankApp::SendAllMoneyToCreditCard);
  Find<engine::Button>("SendAllMoneyToBankAccount")
      .clicked.Listen(*this, &BankApp::SendAllMoneyToBankAccount);
}

void BankApp::Update(float) {
  totalMoneyTxt.SetText(Dollars(kBankMoney.Get() + kCardMoney.Get() + kMoney.Get()));
  bankMoneyTxt.SetText(Dollars(kBankMoney.Get()));
  creditCartMoneyTxt.SetText(Dollars(kCardMoney.Get()));
  walletMoneyTxt.SetText(Dollars(kMoney.Get()));
}

void BankApp::SendAllMoneyToCreditCard() {
  // The sum is taken before the other two are cleared, or their money would be lost: 100 on the
  // card, 50 in the bank and 20 in the wallet give 170.
  kCardMoney.Set(kCardMoney.Get() + kBankMoney.Get() + kMoney.Get());
  kBankMoney.Set(0);
  kMoney.Set(0);
  foundation::QuestManager::Instance->CompleteQuest(foundation::QuestNumber::moveMoneyToCard);
}

void BankApp::SendAllMoneyToBankAccount() {
  kBankMoney.Set(kBankMoney.Get() + kCardMoney.Get() + kMoney.Get());
  kMoney.Set(0);
  kCardMoney.Set(0);
}

}  // namespace computer
