/*
 * Keeps an interstitial and a rewarded advertisement at hand by loading the next as the last one
 * closes. `Start` initialises the service and then loads both; each that arrives goes through
 * `Hold`, whose listener on `closed` calls the same load method again. The banner stands apart and
 * is loaded only on request.
 */
#include "foundation/ads/advertisements.h"

#include "engine/app/config.h"
#include "engine/core/log.h"
#include "engine/web/advertising.h"

namespace foundation {

using engine::AdError;
using engine::Advertising;
using engine::BannerAd;
using engine::Config;
using engine::Log;
using engine::LogError;

// The listeners in `Hold` keep a reference to it, so each instance must be static.
struct Advertisements::Wording {
  std::string_view loaded;
  std::string_view closed;
  std::string_view failedToShow;
};

void Advertisements::Start() {
  Advertising::Instance->Initialize(*this, [this] {
    Log("The advertising SDK is initialised");
    LoadInterstitialAd();
    LoadRewardedAd();
  });
}

void Advertisements::ShowInterstialAd() {
  // An advertisement on the screen is still held here, so `CanShow` is what turns away a second
  // request until it closes.
  if (!interstitialAd || !interstitialAd->CanShow()) return Log("Interstitial ad not ready");
  interstitialAd->Show();
}

void Advertisements::ShowRewardedAd(std::function<void()> action) {
  if (!rewardedAd || !rewardedAd->CanShow()) return Log("Rewarded ad not ready");
  // With this component as the owner, `action` runs as the advertisement closes, and only if the
  // component still lives.
  rewardedAd->Show(*this, std::move(action));
}

void Advertisements::LoadBannerAd() {
  // A second call replaces the banner held before. The listeners are attached before `Load` so
  // that they are there for its result.
  bannerView = Advertising::Instance->CreateBanner(Config::Instance->adUnits.banner, BannerAd::Size::standard,
                                                   BannerAd::Position::bottom);
  bannerView->loaded.Listen([] { Log("Banner ad loaded."); });
  bannerView->loadFailed.Listen(
      [](const AdError& error) { LogError("Banner ad failed to load: {}", error.message); });
  bannerView->Load();
}

void Advertisements::LoadInterstitialAd() {
  static constexpr Wording kWording{"Interstitial ad loaded", "Interstitial ad closed",
                                    "Interstitial ad failed to show: "};
  // Lets go of the one just closed, so requests are logged as not ready until the new one arrives.
  // This can run inside that advertisement's own `closed` event, during which the service holds
  // it.
  interstitialAd.reset();
  Advertising::Instance->LoadInterstitial(
      *this, Config::Instance->adUnits.interstitial, [this](HeldAd ad, const AdError& error) {
        if (!ad) return LogError("Interstitial ad failed to load: {}", error.message);
        Hold(interstitialAd = std::move(ad), kWording, &Advertisements::LoadInterstitialAd);
      });
}

void Advertisements::LoadRewardedAd() {
  static constexpr Wording kWording{"Rewarded ad loaded.", "Rewarded ad closed.",
                                    "Rewarded ad failed to show:"};
  rewardedAd.reset();
  Advertising::Instance->LoadRewarded(
      *this, Config::Instance->adUnits.rewarded, [this](HeldAd ad, const AdError& error) {
        if (!ad) return LogError("Rewarded ad failed to load:{}", error.message);
        Hold(rewardedAd = std::move(ad), kWording, &Advertisements::LoadRewardedAd);
      });
}

void Advertisements::Hold(const HeldAd& ad, const Wording& wording, void (Advertisements::*reload)()) {
  Log("{}", wording.loaded);
  ad->closed.Listen([&wording] { Log("{}", wording.closed); });
  // Passing `*this` and a method lets one function serve both kinds: each comes back to its own
  // load method.
  ad->closed.Listen(*this, reload);
  // Only logs and does not reload: one refused because another was showing stays held and can be
  // shown later.
  ad->failedToShow.Listen(
      [&wording](const AdError& error) { LogError("{}{}", wording.failedToShow, error.message); });
}

}  // namespace foundation
