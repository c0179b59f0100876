#pragma once

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
}

namespace computer {

/// The pad before the bank's page. Holding a finger on it runs the scan; only the scan's end opens the page.
class FingerPrint : public engine::Component, public engine::PointerListener {
 public:
  explicit FingerPrint(engine::Object& object);

 private:
  void OnPointerDown(const engine::Pointer&) override;
  void OnPointerUp(const engine::Pointer&) override;

  engine::Animator& fingerAnim;
};

/// On the scan's animation: its end opens the bank's page.
class FingerCompleted : public engine::Component {
 public:
  FingerCompleted(engine::Object& object, engine::Object& bankPanel);

  void FingerEnded() { bankPanel.SetActive(true); }

 private:
  engine::Object& bankPanel;
};

/// The bank's site: money between the wallet, the card and the account, and one loan at a time.
class BankPage : public engine::Component {
 public:
  explicit BankPage(engine::Object& object);

  void TransferToAccount();
  void TransferToWallet();
  void TransferToAccountToCard();
  void TransferToCard();
  void GetALoan();

  /// amount / days x 1.2 + amount x 0.1
  static float Installment(float amount, float days);

 private:
  struct Transfer {
    engine::Slider& slider;
    engine::Text& text;
    engine::Button& button;
  };

  void OnShow() override;
  void Update(float dt) override;
  Transfer TransferAt(std::string_view slider, std::string_view text, std::string_view button);
  void SetMaxima();
  void ShowLoan();

  engine::Object& bankPanel = Find("bankPanel");
  engine::Animator& transferController;
  engine::Animator& cardController;
  Transfer account = TransferAt("sendMoneyAccountSlider", "transferAccountMoneyTxt", "transferAccountBtn");
  Transfer wallet = TransferAt("sendMoneyWalletSlider", "transferWalletMoneyTxt", "transferWalletBtn");
  Transfer card = TransferAt("sendMoneyCardSlider", "transferCardMoneyTxt", "transferToCardBtn");
  Transfer cardToAccount = TransferAt("sendMoneyCardToAccountSlider", "transferCardToAccountMoneyTxt",
                                      "transferToCardToAccountBtn");
  engine::Text& totalMoneyAccount = Find<engine::Text>("totalMoneyAccount");
  engine::Text& totalMoneyWallet = Find<engine::Text>("totalMoneyWallet");
  engine::Text& totalMoneyCard = Find<engine::Text>("totalMoneyCard");
  engine::Slider& moneySlider = Find<engine::Slider>("moneySlider");
  engine::Slider& daySlider = Find<engine::Slider>("daySlider");
  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  engine::Text& dayTxt = Find<engine::Text>("dayTxt");
  engine::Text& installmentTxt = Find<engine::Text>("installmentTxt");
  engine::Text& loanexpiresDate = Find<engine::Text>("loanexpiresDate");
  engine::Button& getALoanBtn = Find<engine::Button>("getALoanBtn");
  engine::Object& loanTakedPanel = Find("loanTakedPanel");
  float loaninstallmentValue = 0;
};

/// The three balances together, and all of them to one at a press.
class BankApp : public engine::Component {
 public:
  explicit BankApp(engine::Object& object);

  void SendAllMoneyToCreditCard();
  void SendAllMoneyToBankAccount();

 private:
  void Update(float dt) override;

  engine::Text& totalMoneyTxt = Find<engine::Text>("totalMoneyTxt");
  engine::Text& bankMoneyTxt = Find<engine::Text>("bankMoneyTxt");
  engine::Text& creditCartMoneyTxt = Find<engine::Text>("creditCartMoneyTxt");
  engine::Text& walletMoneyTxt = Find<engine::Text>("walletMoneyTxt");
};

}  // namespace computer
