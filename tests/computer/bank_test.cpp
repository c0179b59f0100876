/*
 * Drives the bank page and the cash machine through a running game and checks the money they move.
 * Balances live in three global stores for cash, card and bank, so a test sets them first, acts
 * through sliders, buttons or the panels' own methods, and reads the same stores back. Sliders and
 * buttons catch up with a change when frames run, which is why RunFrames stands between setting a
 * value and relying on it. The bank page has to be loaded and its fingerprint held before its
 * controls can be used.
 */
#include "computer/bank/atm_panel.h"
#include "computer/bank/bank_page.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "foundation/money.h"
#include "foundation/quests/quest_manager.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kBankMoney;
using foundation::kCardMoney;
using foundation::kMoney;

// The loan is checked through its stored keys: the days still to run and the installment, not the
// sum that was borrowed.
const engine::Key<int> kLoanDay{"loanday"};
const engine::Key<int> kLoanPrice{"loanprice"};

void SetBalances(float cash, float card, float bank) {
  kMoney.Set(cash);
  kCardMoney.Set(card);
  kBankMoney.Set(bank);
}

// The page is reached as a player would reach it, so a test body starts signed in, with the
// sliders already set from these balances.
class Bank : public DesktopTest {
 protected:
  /// Opens the page at 100 cash, 300 on the card and 80 in the bank, and signs in.
  Bank() {
    SetBalances(100, 300, 80);
    Play("tap @browserIcon");
    WebBrowserManager::Instance->OpenWebPage(page.object.Require<Url>());
    // The page shows only after it has loaded, so the wait is for it to become active, with 30
    // seconds as the limit.
    game.RunUntil(30, [this] { return page.object.IsActive(); });
    Play("tap @fingerPrint 1.5");
  }

  engine::Slider& Slider(std::string_view id) { return page.object.Find<engine::Slider>(id); }
  engine::Button& Button(std::string_view id) { return page.object.Find<engine::Button>(id); }

  // Initialised after the base class and before the constructor's body, which already uses it; the
  // browser's Instance must therefore exist once DesktopTest is built.
  BankPage& page = WebBrowserManager::Instance->object.Find("webPanels/bank").Require<BankPage>();
};

TEST_F(Bank, OpensOnTheFingerprintWithEachSliderAtHalfItsBalance) {
  EXPECT_TRUE(page.object.Find("bankPanel").IsActive()) << "the scan has ended";
  const std::tuple<std::string_view, float, float> sliders[] = {{"sendMoneyAccountSlider", 50, 100},
                                                                {"sendMoneyWalletSlider", 40, 80},
                                                                {"sendMoneyCardSlider", 150, 300},
                                                                {"sendMoneyCardToAccountSlider", 40, 80}};
  for (const auto& [id, value, most] : sliders) {
    EXPECT_FLOAT_EQ(Slider(id).Value(), value) << id;
    EXPECT_FLOAT_EQ(Slider(id).Max(), most) << id;
  }
}

// Moving 120 from the card leaves 300 - 120 = 180 there and makes 80 + 120 = 200 in the bank. The
// slider falls back to 0, which is below the one dollar minimum, so the button is off until the
// slider reaches 1.
TEST_F(Bank, ATransferMovesWhatItsSliderShowsAndNeedsADollar) {
  Slider("sendMoneyCardSlider").SetValue(120);
  page.TransferToAccountToCard();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 180);
  EXPECT_FLOAT_EQ(kBankMoney.Get(), 200);
  EXPECT_FLOAT_EQ(Slider("sendMoneyCardSlider").Value(), 0);
  game.RunFrames();
  EXPECT_FALSE(Button("transferToCardBtn").IsInteractable());
  Slider("sendMoneyCardSlider").SetValue(1);
  game.RunFrames();
  EXPECT_TRUE(Button("transferToCardBtn").IsInteractable());
}

TEST_F(Bank, ATransferMovesCentsUpToAllOfItsBalance) {
  SetBalances(917.35f, 300, 80);
  Play("tap @Account \n wait 0.5 \n slide @sendMoneyAccountSlider 917.35");
  // Compared exactly, not nearly: if the slider stopped a fraction short of the balance, a
  // remainder would stay behind and the cash could not come to 0 below.
  EXPECT_EQ(Slider("sendMoneyAccountSlider").Value(), kMoney.Get()) << "all of it";
  EXPECT_THAT(Play("screen"), testing::HasSubstr(R"(@transferAccountMoneyTxt "917.35$")"));
  Play("tap @transferAccountBtn");
  EXPECT_EQ(kMoney.Get(), 0);
  EXPECT_FLOAT_EQ(kBankMoney.Get(), 997.35f);

  // The limit lies at exactly one dollar: 0.99 is refused and 1 passes. Smaller amounts are still
  // kept by the slider as they are, without snapping to a step.
  const std::pair<float, bool> cases[] = {{0.5f, false}, {0.99f, false}, {1, true}, {12.34f, true}};
  for (const auto& [value, canMove] : cases) {
    Slider("sendMoneyWalletSlider").SetValue(value);
    game.RunFrames();
    EXPECT_FLOAT_EQ(Slider("sendMoneyWalletSlider").Value(), value);
    EXPECT_EQ(Button("transferWalletBtn").IsInteractable(), canMove) << value;
  }
}

// Borrowing 1000 over 10 days pays the full 1000 into the bank at once, 80 + 1000 = 1080, while
// 220 is stored as the installment.
TEST_F(Bank, ALoanPaysOutAtOnceAndRunsUntilItsDaysAreBilled) {
  EXPECT_FLOAT_EQ(BankPage::Installment(1000, 10), 220);
  Slider("moneySlider").SetValue(1000);
  Slider("daySlider").SetValue(10);
  game.RunFrames();
  page.GetALoan();
  EXPECT_EQ(kLoanPrice.Get(), 220);
  EXPECT_EQ(kLoanDay.Get(), 10);
  EXPECT_FLOAT_EQ(kBankMoney.Get(), 1080);

  // Switching the page off and on signs the player out, and the running loan blocks a second one.
  page.object.SetActive(false);
  page.object.SetActive(true);
  EXPECT_FALSE(page.object.Find("bankPanel").IsActive()) << "back to the fingerprint";
  EXPECT_FALSE(Button("getALoanBtn").IsInteractable());
  EXPECT_TRUE(page.object.Find("loanTakedPanel").IsActive());

  Play("tap @fingerPrint 0.5\nwait 1");
  EXPECT_FALSE(page.object.Find("bankPanel").IsActive()) << "only a whole scan opens it";
  Play("tap @fingerPrint 1.5");
  EXPECT_TRUE(page.object.Find("bankPanel").IsActive());
}

// Both buttons gather all three balances, 10 + 20 + 30 = 60, into one place and charge nothing for
// it.
TEST_F(Bank, EverythingGoesToTheCardOrToTheAccount) {
  SetBalances(10, 20, 30);
  Play("tap \"All to my card\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 60);
  EXPECT_FLOAT_EQ(kMoney.Get() + kBankMoney.Get(), 0);
  EXPECT_EQ(engine::Key<int>("qvdquest12").Get(), 50) << "its quest is done";
  Play("tap \"All to my account\"");
  EXPECT_FLOAT_EQ(kBankMoney.Get(), 60);
  EXPECT_FLOAT_EQ(kMoney.Get() + kCardMoney.Get(), 0);
}

// The flag picks the card's rate over the bank's. On 1000 the card costs 9 + 2 and the bank 5 + 2;
// on small sums the proportional part comes to nothing and the two dollars remain.
TEST(AtmCommission, IsAPartOfTheAmountAndTwoDollars) {
  EXPECT_EQ(AtmPanel::Commission(1000, true), 11);
  EXPECT_EQ(AtmPanel::Commission(1000, false), 7);
  EXPECT_EQ(AtmPanel::Commission(100, true), 2 + 0);
  EXPECT_EQ(AtmPanel::Commission(2, false), 2);
}

// Both references are bound before the constructor's body activates the machine, so AtmPanel's
// Instance has to be there as soon as the main scene is.
class Atm : public MainSceneTest {
 protected:
  Atm() {
    player::PlayerController::Instance->atmObj->SetActive(true);
    game.RunFrames();
  }
  AtmPanel& atm = *AtmPanel::Instance;
  engine::Slider& amount = atm.object.Find<engine::Slider>("withdrawSlider");
};

TEST_F(Atm, TheSliderFollowsTheChosenBalanceAndAWithdrawalPaysTheCommission) {
  SetBalances(0, 1500, 2500);
  atm.CreditCartWithdrawSelected();
  game.RunFrames();
  EXPECT_FLOAT_EQ(amount.Min(), 3);
  EXPECT_FLOAT_EQ(amount.Max(), 1500);
  amount.SetValue(1500);
  game.RunFrames();
  // The slider lets the whole balance be chosen, but the commission of 15 comes on top, so the
  // approval changes nothing.
  atm.Approve();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1500) << "1515 is needed";

  atm.BankWithdrawSelected();
  game.RunFrames();
  EXPECT_FLOAT_EQ(amount.Min(), 5);
  // The bank holds 2500, yet a single withdrawal stops at 2000. Taking 1000 then costs 1007 and
  // leaves 1493.
  EXPECT_FLOAT_EQ(amount.Max(), 2000);
  amount.SetValue(1000);
  game.RunFrames();
  atm.Approve();
  EXPECT_FLOAT_EQ(kBankMoney.Get(), 1493);
  EXPECT_FLOAT_EQ(kMoney.Get(), 1000);

  game.RunFrames();
  atm.Approve();
  EXPECT_FLOAT_EQ(kMoney.Get(), 1000) << "no account is chosen after a withdrawal";
}

// With 4 on the card the usual minimum of 3 gives way to 0. Taking 2 costs 2 more in commission,
// which uses up the card exactly.
TEST_F(Atm, AFewDollarsCanAllBeTaken) {
  SetBalances(0, 4, 0);
  atm.CreditCartWithdrawSelected();
  game.RunFrames();
  EXPECT_FLOAT_EQ(amount.Min(), 0);
  EXPECT_FLOAT_EQ(amount.Max(), 4);
  amount.SetValue(2);
  game.RunFrames();
  atm.Approve();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  EXPECT_FLOAT_EQ(kMoney.Get(), 2);
}

TEST_F(Atm, EscapeClosesItAndFreesThePlayer) {
  // Frozen by hand first, since otherwise the last check would hold even if Escape freed nobody.
  player::PlayerController::Instance->Freeze();
  Play("key Escape");
  EXPECT_FALSE(atm.object.IsActive());
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
}

}  // namespace
}  // namespace computer
