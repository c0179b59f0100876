#include "engine/web/advertising.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Owner : Tracked {};

class Ads : public testing::Test {
 protected:
  Ads() {
    service.Initialize(*owner, [] {});
  }

  Advertising::OnLoad HoldIn(std::shared_ptr<FullScreenAd>& held) {
    return [this, &held](std::shared_ptr<FullScreenAd> ad, const AdError& error) {
      held = std::move(ad);
      if (!held) return heard.push_back(error.message);
      held->closed.Listen([this] { heard.emplace_back("closed"); });
      held->failedToShow.Listen([this](const AdError& failure) { heard.push_back(failure.message); });
    };
  }

  std::vector<std::string> Poll() {
    EXPECT_THAT(heard, IsEmpty());
    service.Poll();
    return std::exchange(heard, {});
  }

  std::function<void()> closeCard;
  Advertising service{[this](std::function<void()> onClosed) { closeCard = std::move(onClosed); }};
  std::unique_ptr<Owner> owner = std::make_unique<Owner>();
  std::shared_ptr<FullScreenAd> first, second;
  std::vector<std::string> heard;
};

TEST_F(Ads, OnlyAUnitWithAnIdLoads) {
  service.LoadInterstitial(*owner, "", HoldIn(first));
  service.LoadInterstitial(*owner, "unit", HoldIn(second));
  std::vector<std::shared_ptr<BannerAd>> banners;
  for (const char* unit : {"", "unit"}) {
    banners.push_back(service.CreateBanner(unit, BannerAd::Size::standard, BannerAd::Position::bottom));
    banners.back()->loaded.Listen([this] { heard.emplace_back("banner"); });
    banners.back()->loadFailed.Listen([this](const AdError&) { heard.emplace_back("no banner"); });
    banners.back()->Load();
  }
  EXPECT_THAT(Poll(), ElementsAre("No unit id is set.", "no banner", "banner"));
  EXPECT_TRUE(!first && second);
}

TEST_F(Ads, EachShowsOnceAndOneAtATime) {
  service.LoadInterstitial(*owner, "unit", HoldIn(first));
  service.LoadInterstitial(*owner, "unit", HoldIn(second));
  Poll();
  first->Show();
  second->Show();
  EXPECT_THAT(Poll(), ElementsAre("Another advertisement is showing."));
  EXPECT_TRUE(service.IsShowing() && !first->CanShow() && second->CanShow());

  closeCard();
  first->Show();
  EXPECT_THAT(Poll(), ElementsAre("closed", "It has been shown already."));
  EXPECT_FALSE(service.IsShowing());
}

TEST_F(Ads, TheRewardComesBeforeTheClosingWhichMayLoadTheNext) {
  service.LoadRewarded(*owner, "unit", HoldIn(first));
  Poll();
  first->closed.Listen([this] {
    first.reset();
    service.LoadRewarded(*owner, "unit", HoldIn(first));
  });
  first->Show(*owner, [this] { heard.emplace_back("reward"); });
  EXPECT_THAT(Poll(), IsEmpty());
  closeCard();
  EXPECT_THAT(Poll(), ElementsAre("reward", "closed"));
  EXPECT_FALSE(first);
  Poll();
  EXPECT_TRUE(first && first->CanShow());
}

TEST_F(Ads, NothingIsCalledForAnOwnerThatIsGone) {
  service.LoadRewarded(*owner, "unit", HoldIn(first));
  Poll();
  first->Show(*owner, [this] { heard.emplace_back("reward"); });
  service.LoadInterstitial(*owner, "", HoldIn(second));
  owner.reset();
  closeCard();
  EXPECT_THAT(Poll(), ElementsAre("closed"));
}

}  // namespace
}  // namespace engine
