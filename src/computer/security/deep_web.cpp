/*
 * Takes bitcoin for two hacks and draws the page that sells them. Both button handlers go through
 * Pay before they touch a stored key, and Update then redraws the page from the coins, the owned
 * count and the VPN's state. The wall hack has a second stage: paying starts a slider that Update
 * fills, and ShowBought ends it. Load goes straight to that end when the key already counts as
 * bought.
 */
#include "computer/security/deep_web.h"

#include <string>

#include "computer/coins/mining.h"
#include "computer/security/vpn.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "foundation/hud/warning_tip_manager.h"

namespace computer {
namespace {

// From 0 to 100 at 2 a second, a download takes 50 seconds of Update's time.
constexpr float kDownloadPerSecond = 2;  // of 100
constexpr float kDownloaded = 100;
constexpr int kBought = 50;
constexpr int kBoughtAbove = 4;

}  // namespace

DeepWeb::DeepWeb(engine::Object& object, Vpn& vpn, std::vector<engine::Object*> wallHackApp)
    : Component(object), vpn(vpn), wallHackApp(std::move(wallHackApp)) {
  Find<engine::Button>("BuyBackdoorHack").clicked.Listen(*this, &DeepWeb::BuyBackdoorHack);
  Find<engine::Button>("wallHackBtn").clicked.Listen(*this, &DeepWeb::BuyWallHack);
  wallHackSlider.SetMax(kDownloaded);
}

bool DeepWeb::Pay() {
  const float coins = kBitcoins.Get();
  // The message is the market's own, in English whatever the language.
  if (coins < kPrice) {
    foundation::Warn("Not enough BTC found");
    return false;
  }
  kBitcoins.Set(coins - kPrice);
  return true;
}

void DeepWeb::BuyBackdoorHack() {
  if (Pay()) kBackdoorHack.Add(1);
}

void DeepWeb::BuyWallHack() {
  if (!Pay()) return;
  // Stored at the payment, not at the download's end: a game left halfway loads as bought, since
  // 50 is above 4.
  kBuyedWallHack.Set(kBought);
  wallHackSlider.SetValue(0);
  wallHackDownload.SetActive(true);
  wallHackBtn.SetActive(false);
}

void DeepWeb::Load() {
  if (kBuyedWallHack.Get() <= kBoughtAbove) return;
  wallHackBtn.SetActive(false);
  ShowBought();
}

void DeepWeb::ShowBought() {
  wallHackBuyCompleted.SetActive(true);
  for (engine::Object* icon : wallHackApp) icon->SetActive(true);
}

void DeepWeb::Update(float dt) {
  if (wallHackDownload.IsActive()) {
    wallHackSlider.SetValue(wallHackSlider.Value() + kDownloadPerSecond * dt);
    // At 2 a second a tenth passes in 0.05 seconds, so the text is rebuilt about 20 times a second
    // at most.
    if (shownTenths.Changes(static_cast<int>(wallHackSlider.Value() * 10))) {
      sliderValueTxt.SetText("%" + engine::Fixed(wallHackSlider.Value(), 1));
    }
    if (wallHackSlider.Value() >= kDownloaded) {
      ShowBought();
      // The object's active state is the only flag that a download runs, so this also ends the
      // block above.
      wallHackDownload.SetActive(false);
    }
  }
  vpnRequired.SetActive(!vpn.vpnOnline);
  mainPage.SetActive(vpn.vpnOnline);
  const float coins = kBitcoins.Get();
  if (shownCoins.Changes(coins)) {
    btcTxt.SetText(engine::Fixed(coins, 5) + "BTC");
    btc2Txt.SetText(btcTxt.GetText());
  }
  if (shownBackdoors.Changes(kBackdoorHack.Get()))
    ownedBackdoorTxt.SetText(std::to_string(kBackdoorHack.Get()));
}

}  // namespace computer
