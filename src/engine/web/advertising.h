#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace engine {

struct AdError {
  std::string message;
};

/// A loaded interstitial or rewarded advertisement, which can be shown once. Letting go of it destroys it.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  explicit FullScreenAd(bool isRewarded) : isRewarded(isRewarded) {}

  bool CanShow() const { return !wasShown; }
  void Show();
  /// A rewarded one earns its reward as it is closed.
  void Show(const Tracked& owner, std::function<void()> onReward);

  Event<> closed;
  Event<const AdError&> failedToShow;

 private:
  friend class Advertising;

  bool isRewarded;
  bool wasShown = false;
  Ref<const Tracked> rewardOwner;
  std::function<void()> reward;
};

/// A strip of advertising at an edge of the screen. The stand-in service loads it, but draws nothing.
class BannerAd : public std::enable_shared_from_this<BannerAd> {
 public:
  enum class Size { standard };
  enum class Position { top, bottom };

  BannerAd(std::string unitId, Size size, Position position)
      : unitId(std::move(unitId)), size(size), position(position) {}

  void Load();

  const std::string unitId;
  const Size size;
  const Position position;
  Event<> loaded;
  Event<const AdError&> loadFailed;
};

/// Stands in for an advertising network, and touches none: every unit with an id loads, and shows as a card.
/// Every callback and event comes from a later `Poll`, and only while its owner lives.
class Advertising : public Shared<Advertising> {
 public:
  /// Gets the advertisement, or none and the error.
  using OnLoad = std::function<void(std::shared_ptr<FullScreenAd>, const AdError&)>;
  /// Puts a card on the screen, and calls `onClosed` when the player has closed it.
  using Presenter = std::function<void(std::function<void()> onClosed)>;

  explicit Advertising(Presenter presenter) : presenter(std::move(presenter)) {}

  void Initialize(const Tracked& owner, std::function<void()> onDone);
  void LoadInterstitial(const Tracked& owner, std::string_view unitId, OnLoad onLoad);
  void LoadRewarded(const Tracked& owner, std::string_view unitId, OnLoad onLoad);
  std::shared_ptr<BannerAd> CreateBanner(std::string unitId, BannerAd::Size size,
                                         BannerAd::Position position);

  /// Whether an advertisement covers the screen.
  bool IsShowing() const { return isShowing; }

  void Poll();

 private:
  friend class BannerAd;
  friend class FullScreenAd;

  void Load(const Tracked& owner, std::string_view unitId, bool isRewarded, OnLoad onLoad);
  void Load(BannerAd& banner);
  void Show(FullScreenAd& ad);
  std::optional<AdError> RefusalToLoad(std::string_view unitId) const;
  void CallLater(const Tracked& owner, std::function<void()> call);
  template <class Ad, class Call>
  void CallLaterOn(const std::weak_ptr<Ad>& ad, Call call);

  Presenter presenter;
  bool isInitialized = false;
  bool isShowing = false;
  std::vector<std::function<void()>> dueCalls;
};

}  // namespace engine
