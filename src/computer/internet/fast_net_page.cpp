/*
 * Sells internet packages and bills the player for the held one. BuyBtn charges the price, copies
 * it and the name into the page, updates the buttons and passes the speeds to InternetManager.
 * NextDayUpdates then counts the nights to the next bill. While NetBillPrice is 0 there is no
 * billing, and InternetSetter may give a home its basic connection. LoadNetPackage restores what
 * SaveNetPackage stored, along with the night count, which BuyBtn and NextDayUpdates store
 * themselves.
 */
#include "computer/internet/fast_net_page.h"

#include <fmt/format.h>

#include "computer/desktop/computer_click.h"
#include "computer/internet/internet_manager.h"
#include "computer/internet/turbo.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/bills/bill_manager.h"
#include "home/house/house_number.h"
#include "home/phone/phone.h"

namespace computer {
namespace {

using engine::Key;

constexpr Key<int> kNetBillPrice{"netbillprice"};
constexpr Key<std::string> kNetPackageName{"netpackagename"};
constexpr Key<int> kCurrentDayForPayBill{"currentDayForPayBill"};
constexpr int kDaysBetweenBills = 4;

}  // namespace

FastNetPackage::FastNetPackage(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      downloadSpeed(node.Get<int>("download")),
      UploadSpeed(node.Get<int>("upload")),
      price(node.Get<int>("price")),
      netName(node.Text("net")),
      buyBtn(Find<engine::Button>("buyBtn")) {
  SetButtonSettings();
  buyBtn.clicked.Listen(*this, &FastNetPackage::BuyBtn);
}

void FastNetPackage::SetButtonSettings() {
  Find<engine::Text>("downloadTxt").SetText(std::to_string(downloadSpeed) + " Mpbs");
  Find<engine::Text>("uploadTxt").SetText(std::to_string(UploadSpeed) + " Mpbs");
  // A price of 40 reads "$40/4Day". The 4 is plain text and does not follow kDaysBetweenBills.
  Find<engine::Text>("priceTxt").SetText("$" + std::to_string(price) + "/4Day");
}

void FastNetPackage::BuyBtn() {
  FastNetPage& page = *FastNetPage::Instance;
  if (foundation::TryPay(foundation::kCardMoney, static_cast<float>(price))) {
    page.NetBillPrice = price;
    page.currentPackageName = netName;
    // This frees every button, the one just pressed included, so it has to come before
    // SetHeld(true) or the new package would look unbought.
    page.OpenOtherPackageButtons();
    SetHeld(true);
    InternetManager::Instance->SetSpeeds(
        {static_cast<float>(downloadSpeed), static_cast<float>(UploadSpeed)});
    // Kept in the payment's commit, as the night would keep it.
    page.SaveNetPackage();
    // LoadNetPackage reads this key whenever a positive price is stored, so it is written along
    // with the purchase and does not wait for the first night.
    kCurrentDayForPayBill.Set(page.currentDayForPayBill);
    InternetManager::Instance->SaveSpeed();
  } else {
    foundation::Warn(engine::Tr("Not enough balance on credit card"), 2);
  }
  // The click sounds whether or not the payment went through.
  ComputerClickSfx();
}

void FastNetPackage::SetHeld(bool held) {
  buyBtn.SetInteractable(!held);
  buyBtn.Label().SetTranslated(held ? engine::TrLater("Your package") : engine::TrLater("Choose"));
}

FastNetPage::FastNetPage(engine::Object& object) : Component(object) {
  object.ForEachBelow<FastNetPackage>([this](FastNetPackage& offer) { allNetPackages.push_back(&offer); });
}

void FastNetPage::OpenOtherPackageButtons() {
  for (FastNetPackage* offer : allNetPackages) offer->SetHeld(false);
}

// A group that was shown once stays so.
void FastNetPage::ShowHomeAndSpeeds() {
  // In home 3 this shows "house3Packages".
  Find(fmt::format("house{}Packages", home::HouseNumber::Instance->houseNumber)).SetActive(true);
  const InternetManager& internet = *InternetManager::Instance;
  currentPackageDownload.SetText(engine::Plain(internet.currentDownloadSpeed) + " Mpbs");
  currentPackageUpload.SetText(engine::Plain(internet.currenUploadSpeed) + " Mpbs");
  moneyTxt.SetText(foundation::TrailingDollars(foundation::kCardMoney.Get()));
}

void FastNetPage::NextDayUpdates() {
  // Without a package the count stands still, and nothing is billed or stored.
  if (NetBillPrice <= 0) return;
  // From 4, the nights give 3, 2, 1 and 0. The fourth sets the count back to 4 and sends the bill
  // with a phone message.
  if (--currentDayForPayBill <= 0) {
    currentDayForPayBill = kDaysBetweenBills;
    home::BillManager::Instance->GenerateBill("Fast-Net Bill", static_cast<float>(NetBillPrice),
                                              kDaysBetweenBills);
    home::PhoneManager::Instance->GeneratePhoneMessage(
        "Bill Corp.", engine::Tr("You have a new bill that you have to pay."));
  }
  // Stored on nights without a bill too, so that a continued game resumes the count where it
  // stood.
  kCurrentDayForPayBill.Set(currentDayForPayBill);
}

void FastNetPage::SaveNetPackage() const {
  if (NetBillPrice <= 1) return;
  kNetBillPrice.Set(NetBillPrice);
  kNetPackageName.Set(currentPackageName);
}

void FastNetPage::LoadNetPackage() {
  NetBillPrice = kNetBillPrice.Get();
  currentPackageName = kNetPackageName.Get();
  for (FastNetPackage* offer : allNetPackages) {
    // Offers are matched by name, and each one that bears the stored name is marked as held, not
    // just the first.
    if (offer->netName == currentPackageName) offer->SetHeld(true);
  }
  // Without a package a new page keeps its initial 4, so the first purchase starts on a full
  // count.
  if (NetBillPrice > 0) currentDayForPayBill = kCurrentDayForPayBill.Get();
}

}  // namespace computer
