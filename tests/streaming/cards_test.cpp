/*
 * Follows the cards that viewers put to the streamer: when one is drawn, whether it is shown, and
 * how an answer moves the channel's values. The decision manager draws a card into _myCard, and
 * the panel shows it and keeps the values. Drawing and showing are separate steps, so a card can
 * be drawn and never appear. Where chance decides, the tests make many attempts and check a range.
 */
#include <gtest/gtest.h>

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/store/steam_library.h"
#include "engine/ui/controls/dropdown.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/cards/decision_panel.h"
#include "tests/streaming/studio_test_base.h"

namespace streaming {
namespace {

class Cards : public Studio {
 protected:
  // The category is set before the start button is tapped, so the stream is in it from its first
  // moment.
  void GoLiveIn(Category category) {
    Unlock();
    ops().object.Find<engine::Dropdown>("startCategory").SetValue(static_cast<int>(category));
    Play("tap @startStreamButton");
  }
  bool CardIsUp() { return panel.object.IsActive(); }

  DecisionPanel& panel = *DecisionPanel::Instance;
  StreamDecisionManager& decisions = *StreamDecisionManager::Instance;
};

TEST_F(Cards, ANewChannelIsAskedAboutItsFirstStreamAndTheAnswerMovesTheValues) {
  GoLiveIn(Category::justChatting);
  Play("until 30 text \"Chat asks\"");
  ASSERT_EQ(panel.myCard, &decisions.startStreamCard);
  const Changes right = decisions.startStreamCard.right;
  Play("tap @rightHalf \n wait 0.2");
  EXPECT_EQ(panel.fun, 50 + right.fun);
  EXPECT_EQ(panel.liar, 50 + right.liar);
  EXPECT_EQ(panel.community, 50 + right.community);
  EXPECT_EQ(panel.selectedType, "right");
  // A colour of 1 marks a value that rose and 2 one that did not. Index 0 belongs to fun and index
  // 3 to community.
  EXPECT_EQ(panel.colorCount[0], right.fun > 0 ? 1 : 2);
  EXPECT_EQ(panel.colorCount[3], right.community > 0 ? 1 : 2);
  panel.Clicked(true);
  EXPECT_EQ(panel.fun, 50 + right.fun) << "a card is answered once";
  Play("wait 2");
  EXPECT_FALSE(CardIsUp());
  EXPECT_EQ(panel.colorCount, (std::array<int, 4>{}));

  Play("tap @stopStreamButton \n tap @startStreamButton \n wait 0.1");
  EXPECT_EQ(panel.fun, 50) << "every stream starts at 50";
  EXPECT_TRUE(decisions.startstreamcardshowing);
}

TEST_F(Cards, DonationsWaitWhileAValueIsOutOfBounds) {
  panel.SetStartingStats();
  EXPECT_TRUE(panel.isDonateCome());
  for (int value : {0, 100}) {
    // The values are reset on each round, so quality alone is out of bounds. 0 and 100 are already
    // outside; 1 and 99, tried below, are the last ones inside.
    panel.SetStartingStats();
    panel.quality = value;
    EXPECT_FALSE(panel.isDonateCome()) << value;
  }
  panel.quality = 1, panel.community = 99;
  EXPECT_TRUE(panel.isDonateCome());
}

TEST_F(Cards, ViewersOfAnAsmrStreamAskNothing) {
  BlenderShowAds::Instance->totalFollowers = 40;
  GoLiveIn(Category::asmr);
  Play("wait 90");
  EXPECT_FALSE(CardIsUp());
  EXPECT_NE(decisions._myCard, nullptr) << "a card is still drawn";
}

TEST_F(Cards, AGamingStreamWithoutACardShowsNone) {
  BlenderShowAds::Instance->totalFollowers = 40;
  GoLiveIn(Category::gaming);
  int shown = 0, attempts = 0;
  for (; attempts < 40; ++attempts) {
    // Without this, a card left from an earlier attempt could hide that the new attempt picked
    // none.
    decisions._myCard = nullptr;  // none picked yet
    decisions.ShowNewDecision();
    if (!CardIsUp()) continue;
    ++shown;
    EXPECT_EQ(panel.myCard, decisions._myCard);
    // The panel is put away by hand, so that CardIsUp speaks of the next attempt alone.
    panel.object.SetActive(false);
  }
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, attempts) << "a general card comes half of the time";
}

TEST_F(Cards, WithTheSwordGameOpenItsCardsComeButAnyOpenGameLetsFewerCardsThrough) {
  BlenderShowAds::Instance->totalFollowers = 40;
  GoLiveIn(Category::gaming);
  computer::SteamLibrary::Instance->OpenGame("themitcher");
  // Tells by address whether the card is an element of the sword game's list. The empty check
  // comes first, since front() and back() need at least one element.
  const auto isSwordCard = [&](const DecisionCard* card) {
    const auto& cards = decisions.theMitcherCard;
    return !cards.empty() && card >= &cards.front() && card <= &cards.back();
  };
  int shown = 0, swordCards = 0;
  constexpr int kAttempts = 400;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    decisions.ShowNewDecision();
    // Counted before the check of the panel, because this is about the cards drawn, shown or not.
    swordCards += isSwordCard(decisions._myCard);
    if (!CardIsUp()) continue;
    ++shown;
    panel.object.SetActive(false);
  }
  // With 400 attempts, more than 100 must draw a sword card, and between 41 and 119 must show one;
  // one in five would be 80.
  EXPECT_GT(swordCards, kAttempts / 4) << "the sword game's card, unless a general one takes its place";
  EXPECT_GT(shown, kAttempts / 10);
  EXPECT_LT(shown, kAttempts * 3 / 10) << "about one attempt in five";
}

TEST_F(Cards, TurningTheComputerOffTakesTheCardAway) {
  GoLiveIn(Category::justChatting);
  Play("until 30 text \"Chat asks\"");
  // The computer goes off while the card is up and the stream is live, so neither an answer nor
  // the stop button has cleared it.
  computer::MonitorCanvasObj::Instance->CaseStop(false);
  Play("wait 0.1");
  EXPECT_FALSE(CardIsUp());
}

}  // namespace
}  // namespace streaming
