#include "computer/internet/turbo.h"

#include "computer/desktop/computer_click.h"
#include "computer/internet/internet_manager.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace computer {

void TurboManager::ResetTurbo() {
  if (!turbo) return;
  turbo = false;
  InternetManager::Instance->currentDownloadSpeed -= static_cast<float>(turboDownloadBoost);
  InternetManager::Instance->currenUploadSpeed -= static_cast<float>(turboUploadBoost);
  turboObj.SetActive(false);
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
  if (foundation::TryPay(foundation::kCardMoney, static_cast<float>(price))) {
    manager.turboDownloadBoost = download;
    manager.turboUploadBoost = upload;
    InternetManager::Instance->currentDownloadSpeed += static_cast<float>(download);
    InternetManager::Instance->currenUploadSpeed += static_cast<float>(upload);
    manager.turbo = true;
    manager.turboObj.SetActive(true);
  } else {
    // The same words in every language.
    foundation::Warn("Not enough balance on credit card");
  }
  ComputerClickSfx();
}

}  // namespace computer
