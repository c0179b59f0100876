#pragma once

#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"

namespace computer {

class Vpn;

/// Backdoor hacks owned: each one turns a hack attack that is beaten, or lost, into the player's gain.
inline constexpr engine::Key<int> kBackdoorHack{"backdoorhack"};
/// 50 from the moment the wall hack is paid for; it is bought when above 4.
inline constexpr engine::Key<int> kBuyedWallHack{"buyedwallhack"};

/// The hidden market of the browser, which opens only through the VPN. It sells for coins a backdoor hack and
/// the wall hack, which comes down while the page is open.
class DeepWeb : public engine::Component, public engine::Shared<DeepWeb> {
 public:
  static constexpr float kPrice = 0.005f;  // bitcoin

  /// `wallHackApp` are the wall hack's icons, which show once it has come.
  DeepWeb(engine::Object& object, Vpn& vpn, std::vector<engine::Object*> wallHackApp);

  void BuyBackdoorHack();
  void BuyWallHack();
  /// A wall hack paid for in an earlier game is there.
  void Load();

 private:
  void Update(float dt) override;
  /// Takes the price from the coins, or says that they are too few.
  bool Pay();
  void ShowBought();

  Vpn& vpn;
  std::vector<engine::Object*> wallHackApp;
  engine::Object& vpnRequired = Find("vpnRequired");
  engine::Object& mainPage = Find("mainPage");
  engine::Text& btcTxt = Find<engine::Text>("btcTxt");
  engine::Text& btc2Txt = Find<engine::Text>("btc2Txt");
  engine::Text& ownedBackdoorTxt = Find<engine::Text>("ownedBackdoorTxt");
  engine::Text& sliderValueTxt = Find<engine::Text>("sliderValueTxt");
  engine::Progress& wallHackSlider = Find<engine::Progress>("wallHackSlider");
  /// The slider and its figure, shown while the wall hack comes down.
  engine::Object& wallHackDownload = Find("wallHackDownload");
  engine::Object& wallHackBuyCompleted = Find("wallHackBuyCompleted");
  engine::Object& wallHackBtn = Find("wallHackBtn");
  engine::LastValue<float> shownCoins;
  engine::LastValue<int> shownBackdoors;
  engine::LastValue<int> shownTenths;
};

}  // namespace computer
