#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class BannerAd;
class FullScreenAd;
}  // namespace engine

namespace foundation {

/// Keeps one interstitial and one rewarded advertisement loaded, through every scene. Its callers choose the
/// moments. Failures go to the log alone, and a load that failed is not tried again.
class Advertisements : public engine::Component, public engine::Shared<Advertisements> {
 public:
  using Component::Component;

  void ShowInterstialAd();
  void ShowRewardedAd(std::function<void()> action);
  void LoadBannerAd();

 private:
  /// How the log speaks of one kind of advertisement.
  struct Wording;
  using HeldAd = std::shared_ptr<engine::FullScreenAd>;

  void Start() override;

  void LoadInterstitialAd();
  void LoadRewardedAd();
  void Hold(const HeldAd& ad, const Wording& wording, void (Advertisements::*reload)());

  HeldAd interstitialAd;
  HeldAd rewardedAd;
  std::shared_ptr<engine::BannerAd> bannerView;
};

}  // namespace foundation
