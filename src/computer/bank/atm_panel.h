#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace computer {

/// A cash machine's screen: cash out of the account or the card, for a commission.
class AtmPanel : public engine::Component, public engine::Shared<AtmPanel> {
 public:
  explicit AtmPanel(engine::Object& object);

  void BankWithdrawSelected();
  void CreditCartWithdrawSelected();
  void Approve();
  void OnSliderClicked();

  /// Whole dollars: 0.9 % of the amount from the card, 0.5 % from the account, and 2 more.
  static int Commission(float amount, bool fromCard);

  int withdrawValue = 0;
  int commisionValue = 0;

 private:
  void Update(float dt) override;
  bool Chosen() const { return bankWithdrawObj.IsActive() || creditCartOpenObj.IsActive(); }

  engine::Text& accountMoneyTxt = Find<engine::Text>("accountMoneyTxt");
  engine::Text& creditcartMoneyTxt = Find<engine::Text>("creditcartMoneyTxt");
  engine::Text& valletTxt = Find<engine::Text>("valletTxt");
  engine::Text& currentWithdrawMoneyTxt = Find<engine::Text>("currentWithdrawMoneyTxt");
  engine::Text& commisionAmountTxt = Find<engine::Text>("commisionAmountTxt");
  engine::Text& totalQuatityTxt = Find<engine::Text>("totalQuatityTxt");
  engine::Object& bankWithdrawObj = Find("bankWithdrawObj");
  engine::Object& creditCartOpenObj = Find("creditCartOpenObj");
  engine::Slider& withdrawSlider = Find<engine::Slider>("withdrawSlider");
};

/// "E" at a cash machine.
void UseAtm(engine::Object& atm);

}  // namespace computer
