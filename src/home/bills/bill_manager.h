#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"

namespace home {

class BillSaver;

/// One bill, as a row of the bills page. A name that begins with "#" is a penalty's.
class Bills : public engine::Component {
 public:
  Bills(engine::Object& object, std::string billName, float billPrice, int dueDate);

  /// By card, from the row's button.
  void Pay();
  void SetBill();
  /// Takes it out of the game and out of the save.
  void ForceDestory();
  bool IsPenalty() const { return billName.starts_with('#'); }

  const std::string billName;
  const float billPrice;
  int dueDate;  // days; 0 is today
  BillSaver* mySaver = nullptr;

 private:
  engine::Text& billNameTxt = Find<engine::Text>("billNameTxt");
  engine::Text& billPriceTxt = Find<engine::Text>("billPriceTxt");
  engine::Text& billDayTxt = Find<engine::Text>("billDayTxt");
};

/// The record under which the night keeps one bill.
class BillSaver {
 public:
  explicit BillSaver(int billNumber) : billNumber(billNumber) {}

  void Save();
  /// A bill, or nothing when the record was free.
  bool Load();
  void DeleteSaveData();

  const int billNumber;
  std::string billNameSave;
  float billPriceSave = 0;
  int dueDateSave = 0;
  engine::Ref<Bills> myBill;
};

/// The household's debts. Each night they fall due, are charged or doubled, and new ones come: electricity
/// every third night, tax every fifth, and what other features bill.
class BillManager : public engine::Component, public engine::Shared<BillManager> {
 public:
  static constexpr int kRecords = 30;

  explicit BillManager(engine::Object& object);

  /// Whoever raises it tells the player, if at all.
  void GenerateBill(std::string_view billName, float billprice, int bilDueDate);
  /// The night: counts every bill down, and charges or penalises those past due.
  void CheckCurrentBill();
  /// The night, after that: the electricity and the loan, and what the first check set aside.
  void CheckBillStatus();

  void SaveBills();
  void LoadBills();

  void Remove(Bills& bill);

  std::vector<engine::Ref<Bills>> bills;
  int electricBillCheck;
  float electiricbillValue = 0;

 private:
  Bills& Raise(std::string_view billName, float billprice, int bilDueDate);
  void ChargeOrDouble(Bills& bill);
  void RaisePenalty(Bills& bill);
  void LoanMesage();
  void LateUpdate(float dt) override;

  engine::RowTemplate& billsObj = Find<engine::RowTemplate>("billsObj");
  engine::Text& billNotificationTxt = Find<engine::Text>("billNotificationTxt");
  engine::Object& noBillsTxt = Find("noBillsTxt");
  std::vector<BillSaver> billSaver;
  std::vector<engine::Ref<Bills>> afterSavedBills;
  std::vector<engine::Ref<Bills>> afterDeletedBills;
  engine::LastValue<int> shownCount;
};

/// The tax on what the streaming site pays: 13 percent of it, billed every fifth night.
class Tax : public engine::Component, public engine::Shared<Tax> {
 public:
  explicit Tax(engine::Object& object);

  void AddTaxValue(float _taxValue);
  void DailyCheck();

  int taxDayCheck;
  float taxvalue = 0;
  float saltTaxValue = 0;  // the income that the tax is owed on

 private:
  void LateUpdate(float dt) override;

  engine::Text& amountYouhaveTopayTxt = Find<engine::Text>("amountYouhaveTopayTxt");
  engine::Text& unrecordedMoneyTxt = Find<engine::Text>("unrecordedMoneyTxt");
  engine::Text& nextTaxTxt = Find<engine::Text>("nextTaxTxt");
};

/// The bills page of the browser, which shows what is on the card.
class BillPage : public engine::Component {
 public:
  using Component::Component;

 private:
  void LateUpdate(float dt) override;

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
};

}  // namespace home
