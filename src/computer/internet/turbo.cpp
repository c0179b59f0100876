/*
 * Lets the player buy a one-day addition to both internet speeds and takes it off again at night.
 * A paid click in TurboBoost calls StartTurbo, which raises the speeds held by InternetManager and
 * stores the amounts; ResetTurbo later subtracts them. TurboBoost::Update reads the manager's
 * flag, so one purchase locks the other offers' buttons too.
 */
#include "computer/internet/turbo.h"

#include "computer/desktop/computer_click.h"
#include "computer/internet/internet_manager.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace computer {
namespace {

// The boost bought for today, download then upload; 0 when there is none.
constexpr engine::Key<int> kTurboBoosts[] = {{"turbodownloadboost"}, {"turbouploadboost"}};

}  // namespace

// Must run only while no boost is active: a second call would replace the remembered amounts while
// both stay in the speeds, and ResetTurbo would take off just the later one.
void TurboManager::StartTurbo(int download, int upload) {
  turboDownloadBoost = download;
  turboUploadBoost = upload;
  InternetManager::Instance->currentDownloadSpeed += static_cast<float>(download);
  InternetManager::Instance->currenUploadSpeed += static_cast<float>(upload);
  turbo = true;
  turboObj.SetActive(true);
  kTurboBoosts[0].Set(download);
  kTurboBoosts[1].Set(upload);
}

void TurboManager::ResetTurbo() {
  // The amounts stay in their fields after a reset, so without this check a night with no boost
  // would subtract them again.
  if (!turbo) return;
  turbo = false;
  InternetManager::Instance->currentDownloadSpeed -= static_cast<float>(turboDownloadBoost);
  InternetManager::Instance->currenUploadSpeed -= static_cast<float>(turboUploadBoost);
  turboObj.SetActive(false);
  for (const auto& boost : kTurboBoosts) boost.Set(0);
}

void TurboManager::LoadTurbo() {
  const int download = kTurboBoosts[0].Get();
  const int upload = kTurboBoosts[1].Get();
  // One amount above zero is enough, so a boost for downloads alone, such as 40 and 0, comes back
  // too.
  if (download > 0 || upload > 0) StartTurbo(download, upload);
}

TurboBoost::TurboBoost(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      price(node.Get<int>("price")),
      download(node.Get<int>("download")),
      upload(node.Get<int>("upload")),
      buyBtn(Find<engine::Button>("buyBtn")) {
  buyBtn.clicked.Listen(*this, &TurboBoost::BuyTurboBtn);
}

void TurboBoost::SetTurboSettings() {
  Find<engine::Text>("downloadTxt").SetText("+" + std::to_string(download));
  Find<engine::Text>("uploadTxt").SetText("+" + std::to_string(upload));
  Find<engine::Text>("priceTxt").SetText("$" + std::to_string(price));
}

void TurboBoost::Update(float) {
  const bool active = TurboManager::Instance->turbo;
  buyBtn.SetInteractable(!active);
  buyBtn.Label().SetTranslated(active ? engine::TrLater("Boosted") : engine::TrLater("Boost"));
  TurboManager::Instance->turboObj.SetActive(active);
}

void TurboBoost::BuyTurboBtn() {
  TurboManager& manager = *TurboManager::Instance;
  // The boost starts only once the payment has gone through.
  if (foundation::TryPay(foundation::kCardMoney, static_cast<float>(price))) {
    manager.StartTurbo(download, upload);
  } else {
    // The same words in every language.
    foundation::Warn("Not enough balance on credit card");
  }
  ComputerClickSfx();
}

}  // namespace computer
