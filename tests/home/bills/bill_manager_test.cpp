/*
 * Runs the household bills through nights, payments and reloads in the main scene. Night() calls
 * the daily hooks by hand, so a test can pass many nights without sleeping through them. Bills are
 * then read from the manager's list, balances and countdowns from the store, and notices from the
 * phone and the mailbox. Several tests write store keys directly to begin from a chosen day, loan
 * or countdown.
 */
#include "home/bills/bill_manager.h"

#include "computer/browser/mail_manager.h"
#include "computer/internet/fast_net_page.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "home/phone/phone.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using foundation::kBankMoney;
using foundation::kCardMoney;
using foundation::kMoney;
using testing::HasSubstr;

class Bill : public MainSceneTest {
 protected:
  // Fetched through Instance at each call, so it also finds the manager that exists after a
  // restart.
  static BillManager& Manager() { return *BillManager::Instance; }

  /// The bills' daily hooks, as the night runs them.
  void Night() {
    // The hooks run in this order: tax first, then CheckCurrentBill, which takes a day off open
    // bills, then the status check. The due dates expected below hold for this order.
    Tax::Instance->DailyCheck();
    Manager().CheckCurrentBill();
    Manager().CheckBillStatus();
    Play("wait 0.1");
  }
  // Returns copies of names and prices in list order, so a whole list can be compared in one step.
  std::vector<std::pair<std::string, float>> Open() const {
    std::vector<std::pair<std::string, float>> open;
    for (const auto& bill : Manager().bills) open.emplace_back(bill->billName, bill->billPrice);
    return open;
  }
  const Bills& Named(std::string_view name) const {
    // Compares whole names and returns the first match, so a penalty is not found under the name
    // of its original bill.
    for (const auto& bill : Manager().bills) {
      if (bill->billName == name) return *bill;
    }
    throw std::runtime_error("no bill " + std::string(name));
  }
  static void Balances(float bank, float card, float cash) {
    // The arguments follow the order in which an automatic charge tries the balances.
    kBankMoney.Set(bank), kCardMoney.Set(card), kMoney.Set(cash);
  }
  static std::string LastMail() { return computer::MailManager::Instance->Mails().back()->content; }
};

TEST_F(Bill, TaxComesEveryFifthNightAndElectricityEveryThirdWithTheDaysTheyShowNextMorning) {
  Tax::Instance->AddTaxValue(1000);
  // Income of 1000 adds 13 percent, 130, to the tax owed, while the untaxed sum is kept under a
  // key of its own.
  EXPECT_FLOAT_EQ(engine::Key<float>{"taxvalue"}.Get(), 130);
  EXPECT_FLOAT_EQ(engine::Key<float>{"salttaxvalue"}.Get(), 1000);
  Balances(0, 100000, 0);
  for (int night = 1; night <= 5; ++night) {
    Night();
    SCOPED_TRACE(night);
    const bool electricity = night % 3 == 0, tax = night == 5;
    // The bools add up as 0 or 1: none on nights 1 and 2, one on 3 and 4, and 1 + 1 = 2 on night
    // 5.
    EXPECT_EQ(Open().size(), (night >= 3) + tax) << "electricity on the third night, tax on the fifth";
    if (electricity) {
      EXPECT_EQ(Named("Electricity bill").dueDate, 3);
    }
    if (tax) {
      EXPECT_EQ(Named("Tax").dueDate, 5);
      EXPECT_FLOAT_EQ(Named("Tax").billPrice, 130);
      // Billing empties the tax owed, so the same income is not taxed twice.
      EXPECT_EQ(engine::Key<float>{"taxvalue"}.Get(), 0);
    }
  }
  EXPECT_EQ(Phone::Instance->allMessages.size(), 2u);
  EXPECT_EQ(Phone::Instance->allMessages.back()->senderName, "Bill Corp.");
  // The tax bill had 5 days left on the fifth night and reaches 0 on the tenth. A bill at 0 is
  // still due; the doubled penalty would come a night later.
  for (int night = 6; night <= 10; ++night) Night();
  EXPECT_FLOAT_EQ(Named("Tax").billPrice, 130)
      << "the first, now a penalty at the tenth night? no: still due";
}

TEST_F(Bill, AnUnpaidBillDoublesAndAnUnpaidPenaltyIsChargedFromTheFirstBalanceThatCanPayIt) {
  // Due in 0 days, so the next night already counts it as unpaid: 40 becomes a penalty of 80 with
  // five new days.
  Manager().GenerateBill("Bank Loan", 40, 0);
  Balances(0, 0, 0);
  Night();
  EXPECT_EQ(Open(), (std::vector<std::pair<std::string, float>>{{"#Penalty#Bank Loan", 80}}));
  EXPECT_THAT(LastMail(), HasSubstr("You have not paid your Bank Loan bill before the due date."));
  EXPECT_EQ(Named("#Penalty#Bank Loan").dueDate, 5);

  // The first balance that covers the whole 80 pays. Exactly 80 is enough, 79 is passed over
  // untouched, and the wallet keeps 90 - 80 = 10.
  const struct {
    float bank, card, cash;
    std::string_view charged;
    float afterBank, afterCard, afterCash;
  } cases[] = {
      {80, 500, 500, "bank account", 0, 500, 500},
      {79, 80, 500, "credit card", 79, 0, 500},
      {79, 79, 90, "wallet", 79, 79, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charged);
    // Walks a copy of the list, because destroying a bill takes it out of the manager's own.
    for (const auto& bill : std::vector(Manager().bills)) bill->ForceDestory();
    Manager().GenerateBill("#Penalty#Tax", 80, 0);
    Balances(c.bank, c.card, c.cash);
    Night();
    // The nights add up over the cases and every third brings an electricity bill, so the list
    // need not be empty.
    EXPECT_TRUE(Open().empty() || Open().front().first != "#Penalty#Tax");
    EXPECT_THAT(LastMail(),
                HasSubstr(std::string("your ") + std::string(c.charged) + " was automatically charged"));
    EXPECT_THAT(LastMail(), HasSubstr("Payment received:80"));
    EXPECT_FLOAT_EQ(kBankMoney.Get(), c.afterBank);
    EXPECT_FLOAT_EQ(kCardMoney.Get(), c.afterCard);
    EXPECT_FLOAT_EQ(kMoney.Get(), c.afterCash);
  }

  for (const auto& bill : std::vector(Manager().bills)) bill->ForceDestory();
  Manager().GenerateBill("#Penalty#Tax", 80, 0);
  // Together the three hold 237, more than enough, yet none covers 80 alone, so the penalty
  // doubles to 160.
  Balances(79, 79, 79);
  Night();
  EXPECT_FLOAT_EQ(Named("#Penalty#").billPrice, 160) << "no balance is split";
}

TEST_F(Bill, PayingTakesTheCardAndFreesTheRecordAndTooLittleRefuses) {
  Manager().GenerateBill("Electricity bill", 25.5f, 3);
  Balances(0, 25, 0);
  Bills& bill = const_cast<Bills&>(Named("Electricity bill"));
  bill.Pay();
  EXPECT_THAT(Play("wait 0.1\nscreen"), HasSubstr("Not enough balance on credit card"));
  EXPECT_EQ(Open().size(), 1u);
  // Exactly the price is enough and leaves 0.
  kCardMoney.Set(25.5f);
  // Saving first fills the record, so that its clearing by Pay, with no second save, can be seen.
  foundation::SaveManager::Instance->Save();
  EXPECT_EQ(engine::Key<std::string>{"billName1"}.Get(), "Electricity bill");
  bill.Pay();
  Play("wait 0.1");
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(kCardMoney.Get(), 0);
  EXPECT_EQ(engine::Key<std::string>{"billName1"}.Get(), "") << "freed at once";
}

TEST_F(Bill, OpenBillsAndTheTaxCountdownSurviveAContinue) {
  Manager().GenerateBill("Tax", 60, 4);
  Manager().GenerateBill("Fast-Net Bill", 35, 2);
  foundation::kGameDay.Set(9);
  // A stored 0 must be told apart from a missing key, which would start the countdown at 4.
  engine::Key<int>{"dailycheck"}.Set(0);
  foundation::SaveManager::Instance->Save();
  Play("wait 0.1\nrestart\ncontinue\nwait 0.1");
  EXPECT_EQ(Open(), (std::vector<std::pair<std::string, float>>{{"Tax", 60}, {"Fast-Net Bill", 35}}));
  EXPECT_EQ(Named("Fast-Net Bill").dueDate, 2);
  EXPECT_EQ(Tax::Instance->taxDayCheck, 0) << "a stored 0 is due tonight";

  Manager().CheckCurrentBill();  // so that the stored prices are what was saved
  // On day 2 the saved 60 comes back as 30, whereas on day 9 above it came back whole.
  engine::Key<int>{"gameday"}.Set(2);
  foundation::SaveManager::Instance->Save();
  Play("wait 0.1\nrestart\ncontinue\nwait 0.1");
  EXPECT_FLOAT_EQ(Manager().bills.front()->billPrice, 30) << "a young game's bills come back at half";
}

TEST_F(Bill, TheProviderBillsAHeldPackageEveryFourthNight) {
  computer::FastNetPage& provider = *computer::FastNetPage::Instance;
  provider.NetBillPrice = 45;
  // The countdown starts at 4, so three nights pass without a bill and the fourth brings it.
  provider.currentDayForPayBill = 4;
  for (int night = 1; night <= 4; ++night) {
    provider.NextDayUpdates();
    EXPECT_EQ(Open().size(), night == 4 ? 1u : 0u) << night;
  }
  EXPECT_EQ(Named("Fast-Net Bill").dueDate, 4);
  EXPECT_FLOAT_EQ(Named("Fast-Net Bill").billPrice, 45);
  EXPECT_EQ(Phone::Instance->allMessages.back()->senderName, "Bill Corp.");
  Manager().CheckCurrentBill();
  EXPECT_EQ(Named("Fast-Net Bill").dueDate, 3) << "as the next morning shows it";
}

TEST_F(Bill, ALoanInstalmentIsDueAtOnceAndTheBankRemindsOfItAfterTheNight) {
  // Two instalments remain, and each night bills one. The first, left unpaid, doubles on the
  // second night from 120 to 240.
  engine::Key<int>{"loanday"}.Set(2);
  engine::Key<int>{"loanprice"}.Set(120);
  Night();
  EXPECT_EQ(Named("Bank Loan").dueDate, 0);
  EXPECT_EQ(engine::Key<int>{"loanday"}.Get(), 1);
  // The bank's message comes with a delay, later than the bill itself.
  Play("wait 15");
  EXPECT_EQ(Phone::Instance->allMessages.back()->senderName, "Ry Bank");
  Balances(0, 0, 0);
  Night();
  EXPECT_FLOAT_EQ(Named("#Penalty#Bank Loan").billPrice, 240);
  EXPECT_EQ(engine::Key<int>{"loanday"}.Get(), 0);
}

TEST_F(Bill, AGameThatNeverStoredTheTaxCountdownStartsItAtFour) {
  // Tax counts 4, 3, 2, 1, 0 and is billed on the night that finds 0, the fifth; electricity
  // starts at 3 and comes on the third.
  EXPECT_EQ(Tax::Instance->taxDayCheck, 4);
  EXPECT_EQ(Manager().electricBillCheck, 3);
}

}  // namespace
}  // namespace home
