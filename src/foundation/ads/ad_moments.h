#pragma once

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "foundation/ads/advertisements.h"

namespace foundation {

/// Keeps the advertisements of one moment of the game apart, in game time since it was made.
class AdPacer {
 public:
  /// Asks for an interstitial when that long has passed since it last did, whether or not one is ready.
  void AskAfter(float seconds) {
    const double now = engine::Time::Instance->Now();
    if (now - lastAsked < seconds) return;
    lastAsked = now;
    Advertisements::Instance->ShowInterstialAd();
  }

 private:
  double lastAsked = engine::Time::Instance->Now();
};

/// One advertisement, ten seconds into each visit of the menu.
class MenuAdsManager : public engine::Component {
 public:
  using Component::Component;

 private:
  void Start() override {
    CallAfter(10, [] { Advertisements::Instance->ShowInterstialAd(); });
  }
};

/// One for every three minutes of play.
class GeneralAdManager : public engine::Component {
 public:
  using Component::Component;

 private:
  void Update(float) override { timer.AskAfter(180); }

  AdPacer timer;
};

}  // namespace foundation
