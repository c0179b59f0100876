/*
 * Plays the part of an advertising service by queueing its answers in `dueCalls`, which `Poll`
 * runs. Loading decides at once whether to refuse, but tells the caller later. Showing hands the
 * presenter a callback; when the card closes, that frees the screen and queues the reward and the
 * `closed` event. Queued calls hold their owner or advertisement weakly, so one that has gone by
 * then is skipped.
 */
#include "engine/web/advertising.h"

namespace engine {

void FullScreenAd::Show() { Advertising::Instance->Show(*this); }

void FullScreenAd::Show(const Tracked& owner, std::function<void()> onReward) {
  // For an interstitial, or one shown before, `onReward` is dropped, but the call still reaches
  // `Show`, which reports a repeat through `failedToShow`.
  if (isRewarded && CanShow()) {
    rewardOwner = owner;
    reward = std::move(onReward);
  }
  Show();
}

void BannerAd::Load() { Advertising::Instance->Load(*this); }

void Advertising::CallLater(const Tracked& owner, std::function<void()> call) {
  dueCalls.emplace_back([owner = Ref(owner), call = std::move(call)] {
    if (owner) call();
  });
}

// The advertisement is held during the call, since a listener may well let go of it.
template <class Ad, class Call>
void Advertising::CallLaterOn(const std::weak_ptr<Ad>& ad, Call call) {
  dueCalls.emplace_back([ad, call = std::move(call)] {
    if (const auto held = ad.lock()) call(*held);
  });
}

void Advertising::Poll() {
  // The queue is taken out first, because a call may queue more. Those wait for the next `Poll`
  // instead of growing the vector that is being walked.
  for (const auto& call : std::exchange(dueCalls, {})) call();
}

void Advertising::Initialize(const Tracked& owner, std::function<void()> onDone) {
  // Set at once, so a load asked for before `onDone` has run is already accepted.
  isInitialized = true;
  CallLater(owner, std::move(onDone));
}

void Advertising::LoadInterstitial(const Tracked& owner, std::string_view unitId, OnLoad onLoad) {
  Load(owner, unitId, /*isRewarded=*/false, std::move(onLoad));
}

void Advertising::LoadRewarded(const Tracked& owner, std::string_view unitId, OnLoad onLoad) {
  Load(owner, unitId, /*isRewarded=*/true, std::move(onLoad));
}

std::shared_ptr<BannerAd> Advertising::CreateBanner(std::string unitId, BannerAd::Size size,
                                                    BannerAd::Position position) {
  return std::make_shared<BannerAd>(std::move(unitId), size, position);
}

std::optional<AdError> Advertising::RefusalToLoad(std::string_view unitId) const {
  if (!isInitialized) return AdError{"The service is not initialised."};
  if (unitId.empty()) return AdError{"No unit id is set."};
  return std::nullopt;
}

void Advertising::Load(const Tracked& owner, std::string_view unitId, bool isRewarded, OnLoad onLoad) {
  // The refusal is worked out now, while the view `unitId` is still valid, and only its result is
  // kept for later.
  CallLater(owner, [error = RefusalToLoad(unitId), isRewarded, onLoad = std::move(onLoad)] {
    if (error) return onLoad(nullptr, *error);
    onLoad(std::make_shared<FullScreenAd>(isRewarded), {});
  });
}

void Advertising::Load(BannerAd& banner) {
  // `weak_from_this` finds the banner only if a `shared_ptr` owns it, as one from `CreateBanner`
  // is.
  CallLaterOn(banner.weak_from_this(), [error = RefusalToLoad(banner.unitId)](BannerAd& held) {
    if (error) return held.loadFailed.Raise(*error);
    held.loaded.Raise();
  });
}

void Advertising::Show(FullScreenAd& ad) {
  // One refused because another is showing keeps `wasShown` false, so it can still be shown later.
  if (ad.wasShown || isShowing) {
    const AdError error{ad.wasShown ? "It has been shown already." : "Another advertisement is showing."};
    return CallLaterOn(ad.weak_from_this(), [error](FullScreenAd& held) { held.failedToShow.Raise(error); });
  }
  // Both flags are set before the presenter runs, so that one which closes its card at once finds
  // them set and clears `isShowing` last.
  ad.wasShown = isShowing = true;
  presenter([this, shown = ad.weak_from_this()] {
    // Cleared even when the advertisement itself has gone, or else no other could ever be shown.
    isShowing = false;
    CallLaterOn(shown, [](FullScreenAd& held) {
      // An interstitial has no `rewardOwner`, which keeps its empty `reward` from being called.
      // The reward comes before `closed`, whose listeners may start the next load.
      if (held.rewardOwner) held.reward();
      held.closed.Raise();
    });
  });
}

}  // namespace engine
