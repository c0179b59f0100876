/*
 * Keeps what the player owes as rows on a page, each tied to one of a fixed set of save records. A
 * night runs CheckCurrentBill first, which counts bills down and deals with overdue ones, then
 * CheckBillStatus, which raises new bills and applies what the first set aside. Penalties and
 * settled bills wait in two lists between those calls. Tax runs on its own countdown and hands its
 * bill to the manager.
 */
#include "home/bills/bill_manager.h"

#include <algorithm>

#include "computer/browser/mail_manager.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/phone/phone.h"
#include "player/items/parts.h"

namespace home {
namespace {

using engine::Key;
using engine::Plain;
using engine::Tr;

constexpr Key<std::string> kBillName{"billName"};
constexpr Key<float> kBillPrice{"billPrice"};
constexpr Key<int> kBillDueDat{"billDueDat"};
constexpr Key<int> kElectricBillCheck{"electricBillCheck"};
constexpr Key<int> kDailyCheck{"dailycheck"};
constexpr Key<float> kTaxValue{"taxvalue"};
constexpr Key<float> kSaltTaxValue{"salttaxvalue"};
constexpr Key<int> kLoanDay{"loanday"};
constexpr Key<int> kLoanPrice{"loanprice"};

constexpr std::string_view kBillCorp = "Bill Corp.";
constexpr std::string_view kPenalty = "#Penalty#";
constexpr int kNightsBetweenElectricity = 3;
constexpr int kNightsBetweenTaxes = 4;  // counted down to 0, so a tax bill comes every fifth night
constexpr int kTaxDays = 6;
constexpr int kPenaltyDays = 5;
constexpr float kTaxShare = 13.0f / 100;
constexpr float kWattsPerStar = 7;
constexpr int kGentleNights = 4;  // a saved bill comes back at half its price while the game is this young

constexpr engine::Color kTodayColor{0.9f, 0.33f, 0.27f};
constexpr engine::Color kNormalColor{0.45f, 0.42f, 0.5f};
constexpr engine::Color kWhiteColor{0.12f, 0.1f, 0.16f};

// Chairs, meals and furniture draw no power.
constexpr std::string_view kWithoutPower[] = {"chair", "drink", "food"};

void NewBillMessage() {
  PhoneManager::Instance->GeneratePhoneMessage(kBillCorp, Tr("You have a new bill that you have to pay."));
}

void Mail(std::string_view content) { computer::MailManager::Instance->GenerateMail(kBillCorp, content); }

// Each placed appliance adds seven times its itemValue, so one of value 2 adds 14.
float ElectricityOfAppliances() {
  float amount = 0;
  for (const player::Parts* part : engine::FindAll<player::Parts>()) {
    const player::Item& item = part->item;
    if (part->builded && !item.isFurniture &&
        std::ranges::find(kWithoutPower, item.itemGroup) == std::end(kWithoutPower))
      amount += item.itemValue * kWattsPerStar;
  }
  return amount;
}

}  // namespace

Bills::Bills(engine::Object& object, std::string billName, float billPrice, int dueDate)
    : Component(object), billName(std::move(billName)), billPrice(billPrice), dueDate(dueDate) {
  Find<engine::Button>("Pay").clicked.Listen(*this, &Bills::Pay);
  SetBill();
}

void Bills::SetBill() {
  billNameTxt.SetText(billName);
  billNameTxt.SetColor(IsPenalty() ? kTodayColor : kWhiteColor);
  billPriceTxt.SetText(foundation::Dollars(billPrice, 1));
  billDayTxt.SetText(dueDate == 0 ? std::string(Tr("Today")) : Tr("{0} Days", dueDate));
  billDayTxt.SetColor(dueDate == 0 ? kTodayColor : kNormalColor);
}

void Bills::Pay() {
  if (!foundation::TryPay(foundation::kCardMoney, billPrice))
    return foundation::Warn(Tr("Not enough balance on credit card"), 2);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::cashRegister, 0.7f);
  ForceDestory();
}

// Remove finds the bill by its address in the list, so it comes before the object goes. mySaver is
// null for a bill that got no record.
void Bills::ForceDestory() {
  if (mySaver) mySaver->DeleteSaveData();
  mySaver = nullptr;
  BillManager::Instance->Remove(*this);
  object.Destroy();
}

void BillSaver::Save() {
  if (!myBill) return;
  billNameSave = myBill->billName;
  billPriceSave = myBill->billPrice;
  dueDateSave = myBill->dueDate;
  kBillName.Numbered(billNumber).Set(billNameSave);
  kBillPrice.Numbered(billNumber).Set(billPriceSave);
  kBillDueDat.Numbered(billNumber).Set(dueDateSave);
}

bool BillSaver::Load() {
  billNameSave = kBillName.Numbered(billNumber).Get();
  billPriceSave = kBillPrice.Numbered(billNumber).Get();
  dueDateSave = kBillDueDat.Numbered(billNumber).Get();
  return !billNameSave.empty();
}

void BillSaver::DeleteSaveData() {
  // Blanking the name frees the record, as Load goes by the name alone; the old price and day stay
  // until another bill overwrites them. This is stored at once, without waiting for SaveBills.
  kBillName.Numbered(billNumber).Set("");
  myBill = nullptr;
}

BillManager::BillManager(engine::Object& object) : Component(object) {
  // Bills keep pointers to these records, so billSaver must not grow after this loop. The numbers
  // 1 to 30 are part of the stored keys.
  for (int number = 1; number <= kRecords; ++number) billSaver.emplace_back(number);
  electricBillCheck = kElectricBillCheck.Get();
  if (electricBillCheck <= 0) electricBillCheck = kNightsBetweenElectricity;
}

// Takes the first free record. With all 30 in use the bill still gets its row, but SaveBills
// passes it over. Joining the bills list is left to the caller: GenerateBill does it at once,
// while penalties wait in afterSavedBills.
Bills& BillManager::Raise(std::string_view billName, float billprice, int bilDueDate) {
  Bills& bill = billsObj.Add<Bills>(std::string(billName), billprice, bilDueDate);
  const auto record = std::ranges::find_if(billSaver, [](const BillSaver& saver) { return !saver.myBill; });
  if (record != billSaver.end()) {
    record->myBill = bill;
    bill.mySaver = &*record;
  }
  return bill;
}

void BillManager::GenerateBill(std::string_view billName, float billprice, int bilDueDate) {
  bills.emplace_back(Raise(billName, billprice, bilDueDate));
}

void BillManager::Remove(Bills& bill) {
  std::erase_if(bills, [&](const engine::Ref<Bills>& other) { return other.Get() == &bill; });
}

// Nothing here may add to or erase from bills, as that would break the loop; hence the two lists.
// A bill raised with 3 days shows 2, 1 and 0 after the next three nights, and is past due on the
// fourth.
void BillManager::CheckCurrentBill() {
  for (const engine::Ref<Bills>& bill : bills) {
    if (bill->dueDate >= 1) {
      --bill->dueDate;
      bill->SetBill();
    } else if (bill->IsPenalty()) {
      ChargeOrDouble(*bill);
    } else {
      RaisePenalty(*bill);
    }
  }
}

// The first balance that can pay it whole does, and says so by mail.
void BillManager::ChargeOrDouble(Bills& bill) {
  afterDeletedBills.emplace_back(bill);
  const float price = bill.billPrice;
  const std::string amount = Plain(price);
  if (foundation::TryPay(foundation::kBankMoney, price)) {
    return Mail(
        Tr("Since you did not pay your {0} bill, your bank account was automatically charged. If you do "
           "not want this to happen, please pay your bills at the right time. Payment received:{1}",
           bill.billName, amount));
  }
  if (foundation::TryPay(foundation::kCardMoney, price)) {
    return Mail(
        Tr("Since you did not pay your {0} bill, your credit card was automatically charged. If you do "
           "not want this to happen, please pay your bills at the right time. Payment received:{1}",
           bill.billName, amount));
  }
  if (foundation::TryPay(foundation::kMoney, price)) {
    return Mail(
        Tr("Since you did not pay your {0} bill, your wallet was automatically charged. If you do not "
           "want this to happen, please pay your bills at the right time. Payment received:{1}",
           bill.billName, amount));
  }
  // The name is the bare mark, not mark plus old name, so marks do not pile up. An unpaid penalty
  // of 100 becomes one of 200, then 400 if that also runs out unpaid.
  afterSavedBills.emplace_back(Raise(kPenalty, price * 2, kPenaltyDays));
  Mail(Tr("You have not paid your {0} bill before the due date. We sent you a penalty bill.", bill.billName));
  NewBillMessage();
}

void BillManager::RaisePenalty(Bills& bill) {
  afterDeletedBills.emplace_back(bill);
  // The leading # makes IsPenalty true, so when this debt is next past due it goes to
  // ChargeOrDouble. A Tax bill of 50 returns as #Penalty#Tax for 100.
  afterSavedBills.emplace_back(
      Raise(std::string(kPenalty) + bill.billName, bill.billPrice * 2, kPenaltyDays));
  Mail(Tr("You have not paid your {0} bill before the due date. We sent you a penalty bill.", bill.billName));
  NewBillMessage();
}

void BillManager::CheckBillStatus() {
  // From 3 the countdown goes 2, 1, 0, so the bill comes on the third night. The random part is
  // added even in a home without appliances.
  if (--electricBillCheck <= 0) {
    electricBillCheck = kNightsBetweenElectricity;
    electiricbillValue = ElectricityOfAppliances() + static_cast<float>(engine::RandomInt(1, 10));
    GenerateBill("Electricity bill", electiricbillValue, kNightsBetweenElectricity);
    NewBillMessage();
  }
  kElectricBillCheck.Set(electricBillCheck);

  // One installment a night while kLoanDay lasts. Day 0 means today: raised after tonight's
  // countdown, it becomes a penalty the next night if unpaid.
  if (kLoanDay.Get() > 0) {
    GenerateBill("Bank Loan", static_cast<float>(kLoanPrice.Get()), 0);
    kLoanDay.Add(-1);
    NewBillMessage();
    CallAfter(static_cast<float>(engine::RandomInt(10, 15)), &BillManager::LoanMesage);
  }

  // Joined only after the countdown, so a fresh penalty keeps its full five days. The references
  // are tested because a bill may have been destroyed since it was set aside.
  for (const engine::Ref<Bills>& bill : afterSavedBills) {
    if (bill) bills.push_back(bill);
  }
  afterSavedBills.clear();
  for (const engine::Ref<Bills>& bill : afterDeletedBills) {
    if (bill) bill->ForceDestory();
  }
  afterDeletedBills.clear();
}

void BillManager::LoanMesage() {
  PhoneManager::Instance->GeneratePhoneMessage(
      "Ry Bank",
      Tr("You must pay the installment of your loan today. Otherwise, a penalty bill will be created."));
}

void BillManager::SaveBills() {
  for (BillSaver& record : billSaver) record.Save();
}

// Run this before other bills are raised, since it takes over records without looking whether they
// are in use. Up to day 4 a stored 80 comes back as 40.
void BillManager::LoadBills() {
  const bool young = foundation::kGameDay.Get() <= kGentleNights;
  for (BillSaver& record : billSaver) {
    if (!record.Load()) continue;
    const float price = young ? record.billPriceSave / 2 : record.billPriceSave;
    // Raise would pick the first free record, not the one this bill was read from.
    Bills& bill = billsObj.Add<Bills>(record.billNameSave, price, record.dueDateSave);
    record.myBill = bill;
    bill.mySaver = &record;
    bills.emplace_back(bill);
  }
}

void BillManager::LateUpdate(float) {
  const int count = static_cast<int>(bills.size());
  if (!shownCount.Changes(count)) return;
  billNotificationTxt.SetText(count == 0 ? "" : std::to_string(count));
  billNotificationTxt.object.Parent()->SetActive(count > 0);
  noBillsTxt.SetActive(count == 0);
}

// A stored countdown of 0 is a bill due tonight; only a game that never stored one starts afresh.
Tax::Tax(engine::Object& object) : Component(object), taxDayCheck(kDailyCheck.GetOr(kNightsBetweenTaxes)) {
  if (kTaxValue.Get() >= 1) {
    taxvalue = kTaxValue.Get();
    saltTaxValue = kSaltTaxValue.Get();
  }
}

// An income of 200 adds 26 to the tax and 200 to the income it is owed on. Both are stored at
// once, as DailyCheck bills the stored tax, not the member.
void Tax::AddTaxValue(float _taxValue) {
  taxvalue += _taxValue * kTaxShare;
  saltTaxValue += _taxValue;
  kTaxValue.Set(taxvalue);
  kSaltTaxValue.Set(saltTaxValue);
}

// The test comes before the decrement: from 4, four nights leave 3, 2, 1 and 0, and the fifth
// bills and starts again at 4.
void Tax::DailyCheck() {
  if (taxDayCheck <= 0) {
    taxDayCheck = kNightsBetweenTaxes;
    BillManager::Instance->GenerateBill("Tax", kTaxValue.Get(), kTaxDays);
    NewBillMessage();
    taxvalue = saltTaxValue = 0;
    kTaxValue.Set(0);
    kSaltTaxValue.Set(0);
  } else {
    --taxDayCheck;
  }
  kDailyCheck.Set(taxDayCheck);
}

void Tax::LateUpdate(float) {
  amountYouhaveTopayTxt.SetText(foundation::Dollars(taxvalue, 2));
  unrecordedMoneyTxt.SetText(foundation::Dollars(saltTaxValue, 2));
  // The added one counts tonight: at 1, tonight brings the countdown to 0 and the bill comes on
  // the second night.
  nextTaxTxt.SetText(taxDayCheck == 0 ? std::string(Tr("Billed tonight"))
                                      : Tr("Billed in {0} nights", taxDayCheck + 1));
}

void BillPage::LateUpdate(float) { moneyTxt.SetText(foundation::Dollars(foundation::kCardMoney.Get(), 1)); }

}  // namespace home
