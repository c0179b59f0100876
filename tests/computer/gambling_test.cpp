/*
 * Plays hands of blackjack and rounds of higher or lower with chosen cards, and checks the counts,
 * the buttons, the card balance and the day's gambling budget. The fixture opens the site with
 * 1000 on the card and a budget of 100. Blackjack is steered by swapping the shoe's contents while
 * the deal runs, so a value must be in place before its card is drawn. In higher or lower the
 * first card comes from the shoe, and the others are laid on the table once the game is joined. A
 * hand or game that starts takes 10 from the budget and the stake or fee from the card.
 */
#include <string>
#include <vector>

#include "computer/browser/web_browser_manager.h"
#include "computer/gambling/blackjack.h"
#include "computer/gambling/higher_or_lower.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/gambling_site.h"

namespace computer {
namespace {

using foundation::kCardMoney;

// An ace goes in at its high value; the hand's count lowers it by 10 when needed.
constexpr int kAce = 11;

// Test cards have no picture, and some tests below rely on that to see when the dealer's hidden
// card has been turned.
PlayingCard Card(int value) { return {nullptr, value, value == kAce}; }

class BlackjackTable : public GamblingSite<Blackjack> {
 protected:
  // Counts the places whose card is showing, each active one adding 1.
  int Shown(const std::array<BlackjackCard*, Blackjack::kPlaces>& side) const {
    int shown = 0;
    for (const BlackjackCard* place : side) shown += place->object.IsActive();
    return shown;
  }
  int Shown() const { return Shown(site.dealerCard) + Shown(site.playerCard); }

  /// Stacks the shoe: each value is the next card to come out, whoever it goes to.
  void Feed(const std::vector<int>& values) {
    // With one card in the shoe the draw has no choice. The next value goes in only after another
    // card has appeared, so none is skipped; if no card is due, the wait runs out and the
    // assertion fails.
    for (const int value : values) {
      site.playingCards = {Card(value)};
      const int before = Shown();
      ASSERT_TRUE(game.RunUntil(5, [&] { return Shown() > before; })) << "no card came for " << value;
    }
  }

  /// Stakes 100 and deals the dealer's two cards and the player's two, in the order of the deal.
  void Deal(int dealer1, int player1, int dealer2, int player2) {
    // The first card is in the shoe before the bet starts, so even a card drawn at once has the
    // chosen value.
    site.betSlider.SetValue(100);
    site.playingCards = {Card(dealer1)};
    site.StartBet();
    Feed({dealer1, player1, dealer2, player2});
    game.RunFrames(1);
  }

  bool Settled() const { return site.endGamePanels.IsActive(); }
};

TEST_F(BlackjackTable, TheBetStartsAtHalfTheBalanceOr500AndReachesNoFurtherThan2000) {
  // The slider is checked afresh for each balance, so the site is left and opened again after the
  // card changes. At 2000 the bet starts at half, 1000; one dollar more and it starts at 500.
  Play("tap @homeBtn");
  kCardMoney.Set(2000);
  Open();
  EXPECT_FLOAT_EQ(site.betSlider.Max(), 2000);
  EXPECT_FLOAT_EQ(site.betSlider.Value(), 1000);
  Play("tap @homeBtn");
  kCardMoney.Set(2001);
  Open();
  EXPECT_FLOAT_EQ(site.betSlider.Max(), 2000);
  EXPECT_FLOAT_EQ(site.betSlider.Value(), 500);
}

TEST_F(BlackjackTable, AcesCountAsHighAsTheHandAllowsWithoutPassing21) {
  // Two aces would be 22, so one counts 1 and the hand is 12. The 10 makes 22 again and the other
  // ace drops too: 1 + 1 + 10 = 12. The 9 then makes 21.
  Deal(9, kAce, 9, kAce);
  EXPECT_EQ(site.playerCount, 12) << "two aces";
  site.playingCards = {Card(10)};
  site.HitButton();
  EXPECT_EQ(site.playerCount, 12) << "A, A and 10";
  EXPECT_FALSE(Settled());
  site.playingCards = {Card(9)};
  site.HitButton();
  EXPECT_EQ(site.playerCount, 21);

  // 21 stands at once: the dealer turns up 9 and 9, and stays on 18.
  ASSERT_TRUE(game.RunUntil(5, [this] { return Settled(); }));
  EXPECT_EQ(site.dealerCount, 18);
  // The stake took the card from 1000 to 900, and a win pays back two stakes.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1100);
}

TEST_F(BlackjackTable, TheDealersAcesGiveBack10EachBeforeItBusts) {
  Deal(kAce, 10, kAce, 9);
  site.StandButton();
  // The face-down card shows a picture until it is turned; then it takes its own, which is null
  // for a test card.
  ASSERT_TRUE(game.RunUntil(2, [this] { return site.dealerCard[1]->cardSprite.GetPicture() == nullptr; }));
  // The two aces make 12 after a pause of half a second, and the next card comes a second after that.
  site.playingCards = {Card(10)};
  // At 1.4 seconds the half-second pause is over, but the next card, due at about 1.5, has not
  // come.
  game.RunSeconds(1.4f);
  EXPECT_EQ(Shown(site.dealerCard), 2);
  EXPECT_EQ(site.dealerCount, 12);
  Feed({10, 5});  // A, A, 10 make 12; the 5 makes 17
  ASSERT_TRUE(game.RunUntil(5, [this] { return Settled(); }));
  EXPECT_EQ(site.dealerCount, 17);
  EXPECT_EQ(Shown(site.dealerCard), 4);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1100) << "19 beats 17";
}

TEST_F(BlackjackTable, AFullHandIsOfferedNoMoreCards) {
  Deal(2, 2, 2, 2);
  site.playingCards = {Card(2)};
  // Five hits on the two dealt cards fill the seven places, and seven twos make 14, well short of
  // 21. The hand is closed to hits for want of room, not because of its count.
  for (int hit = 0; hit < 5; ++hit) site.HitButton();
  EXPECT_EQ(Shown(site.playerCard), Blackjack::kPlaces);
  EXPECT_EQ(site.playerCount, 14);
  EXPECT_FALSE(site.hitButton.IsInteractable());
  EXPECT_TRUE(site.standBtn.IsInteractable());

  site.playingCards = {Card(3)};
  site.HitButton();
  EXPECT_EQ(site.playerCount, 14) << "no card replaces another";
  EXPECT_EQ(site.playerCard[Blackjack::kPlaces - 1]->cardValue, 2);

  // A new hand offers cards again.
  site.StandButton();
  // With only tens in the shoe the dealer goes from 4 to 14 to 24 and busts. The repeated hand is
  // then 20 for the player, not a 21 that would stand by itself, so the buttons can be checked.
  site.playingCards = {Card(10)};
  ASSERT_TRUE(game.RunUntil(10, [this] { return Settled(); }));
  site.RepeatBet();
  ASSERT_TRUE(game.RunUntil(5, [this] { return site.standBtn.IsInteractable(); }));
  EXPECT_TRUE(site.hitButton.IsInteractable());
}

struct Hand {
  const char* what;
  std::vector<int> deal;  // dealer, player, dealer face down, player
  std::vector<int> hits;
  std::vector<int> dealerDraws;
  // What comes back to the card after the stake has left it: 0 for a loss, 1 for a tie, 2 for a
  // win. A 21 straight from the deal also gets 2.
  float credit;  // in stakes
};

TEST_F(BlackjackTable, EachEndOfAHandPaysWhatItShould) {
  // In the three-card row the dealer holds 10 + 7 = 17 and the player 10 + 6 + 5 = 21. In the last
  // row the dealer's seven twos make 14, still under 17, but there is no place for another card,
  // so the player's 19 wins.
  const Hand hands[] = {
      {"20 against 20", {10, 10, 10, 10}, {}, {}, 1},
      {"19 against 20", {10, 10, 10, 9}, {}, {}, 0},
      {"21 against 21", {kAce, kAce, 10, 10}, {}, {}, 1},
      {"21 against 20", {10, kAce, 10, 10}, {}, {}, 2},
      {"the dealer busts", {10, 10, 6, 2}, {}, {10}, 2},
      {"the player busts", {10, 10, 6, 6}, {10}, {}, 0},
      {"21 of three cards against 17", {10, 10, 7, 6}, {5}, {}, 2},
      {"the dealer's seventh card ends its drawing", {2, 10, 2, 9}, {}, {2, 2, 2, 2, 2}, 2},
  };
  for (const Hand& hand : hands) {
    SCOPED_TRACE(hand.what);
    // Clears the table of the hand before; balance and budget are then put back so that each row
    // starts from the same numbers.
    site.BackBet();
    kCardMoney.Set(1000);
    foundation::PlayerStats::Instance->gamblingMotivation = 100;
    Deal(hand.deal[0], hand.deal[1], hand.deal[2], hand.deal[3]);
    EXPECT_FLOAT_EQ(kCardMoney.Get(), 900);
    EXPECT_FLOAT_EQ(Budget(), 90);
    for (const int hit : hand.hits) {
      site.playingCards = {Card(hit)};
      site.HitButton();
    }
    // A player who has reached 21 or gone bust has no turn left to end, so there is nothing to
    // press.
    if (site.standBtn.IsInteractable()) site.StandButton();
    if (!hand.dealerDraws.empty()) {
      ASSERT_TRUE(
          game.RunUntil(2, [this] { return site.dealerCard[1]->cardSprite.GetPicture() == nullptr; }));
      // Feeding starts once the hidden card is turned, ahead of the dealer's first draw, so the
      // values come out in the listed order.
      Feed(hand.dealerDraws);
    }
    ASSERT_TRUE(game.RunUntil(10, [this] { return Settled(); }));
    // The extra seconds would let a late second payment show in the balance.
    game.RunSeconds(3);
    EXPECT_FLOAT_EQ(kCardMoney.Get(), 900 + 100 * hand.credit);
  }
}

TEST_F(BlackjackTable, APlayerWhoBustsSeesTheHiddenCardAndTheDealerDrawsNothing) {
  // The dealer has 10 and an ace, 21; the player's third card makes 10 + 6 + 10 = 26. The dealer's
  // full count is shown although the hand is already lost.
  Deal(10, 10, kAce, 6);
  site.playingCards = {Card(10)};
  site.HitButton();
  EXPECT_TRUE(Settled());
  EXPECT_EQ(site.dealerCount, 21);
  game.RunSeconds(3);
  EXPECT_EQ(Shown(site.dealerCard), 2);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 900);
}

TEST_F(BlackjackTable, ADealerOn17StandsAsSoonAsTheCardIsTurned) {
  Deal(kAce, 10, 6, 9);
  site.StandButton();
  // The two waits stand on either side of the half-second pause after the card turns. Ace and 6
  // count as 17 and draw nothing, though the ace could still drop to 1.
  game.RunSeconds(0.45f);
  EXPECT_FALSE(Settled());
  game.RunSeconds(0.1f);
  EXPECT_TRUE(Settled());
  EXPECT_EQ(site.dealerCount, 17);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1100);
}

TEST_F(BlackjackTable, AHandIsRefusedWithoutBudgetOrStakeAndTakesNothing) {
  site.betSlider.SetValue(0);
  site.StartBet();
  Play("until 1 text \"Minimum bet is $1\"");
  EXPECT_FLOAT_EQ(Budget(), 100);
  game.RunSeconds(2.5f);  // one warning at a time

  // A hand costs 10 of the budget, so 9 is one too few.
  foundation::PlayerStats::Instance->gamblingMotivation = 9;
  site.betSlider.SetValue(100);
  site.StartBet();
  Play("until 1 text \"You don't want to do this anymore today\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000);
  EXPECT_TRUE(site.setBetPanel.IsActive());

  foundation::PlayerStats::Instance->gamblingMotivation = 100;
  Deal(10, 10, 10, 10);
  site.StandButton();
  ASSERT_TRUE(game.RunUntil(5, [this] { return Settled(); }));
  // The tie gave the stake back; 99 is now one dollar short of the same stake again. The refusal
  // must leave the budget at 90, where the first hand put it.
  kCardMoney.Set(99);
  game.RunSeconds(2.5f);
  site.RepeatBet();
  Play("until 1 text \"Not enough balance on credit card\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 99);
  EXPECT_FLOAT_EQ(Budget(), 90);
  EXPECT_TRUE(Settled());
}

class HiLoTable : public GamblingSite<HigherOrLower> {
 protected:
  /// Joins the first offer at a fee of 100 and a prize of 150, with these four cards on the table.
  void Join(const std::vector<int>& values) {
    // The shoe holds just the first card, so joining has to deal it. The other three are set
    // directly afterwards, and no guess may be made before that.
    HighOrLowerBet& offer = *site.allBets.front();
    offer.Set(100, 1.5f);
    site.playingCards = {Card(values[0])};
    offer.Join();
    for (int place = 1; place < HigherOrLower::kPlaces; ++place) {
      cards[place] = Card(values[place]);
      site.cardArea[place]->myCard = &cards[place];
    }
  }

  bool Over() const { return site.backButton.IsActive(); }

  // The table keeps pointers to these cards, so they live in the fixture and outlast Join.
  std::array<PlayingCard, HigherOrLower::kPlaces> cards;
};

TEST_F(HiLoTable, APrizeIsTheFeeTimesItsFactorWithoutTheFraction) {
  HighOrLowerBet& offer = *site.allBets.front();
  offer.Set(100, 1.5f);
  EXPECT_EQ(offer.amountwinFee, 150);
  // 100 times 2.499 is 249.9, and the fraction is dropped, not rounded up.
  offer.Set(100, 2.499f);
  EXPECT_EQ(offer.amountwinFee, 249);
  for (const HighOrLowerBet* each : site.allBets) {
    EXPECT_GE(each->entranceFee, 10);
    EXPECT_LT(each->entranceFee, 2500);
  }
}

TEST_F(HiLoTable, ThreeRightGuessesPayOnlyThePrize) {
  // The guesses follow the cards: 7 is higher than 5, 3 is lower than 7, 10 is higher than 3. The
  // card ends at 900 + 150 = 1050, so the fee is not returned on top of the prize.
  Join({5, 7, 3, 10});
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 900);
  EXPECT_FLOAT_EQ(Budget(), 90);
  site.Higher();
  site.Lower();
  EXPECT_FALSE(Over());
  site.Higher();
  EXPECT_TRUE(Over());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1050);
  EXPECT_EQ(site.winFee, 0);
  EXPECT_FALSE(site.higherBtn.IsInteractable());
}

TEST_F(HiLoTable, AnEqualCardLosesOnEitherButton) {
  for (const bool higher : {true, false}) {
    SCOPED_TRACE(higher ? "higher" : "lower");
    // The game of the turn before must be left first, because joining is refused while one is on
    // the table.
    site.BackButton();
    kCardMoney.Set(1000);
    Join({8, 8, 2, 2});
    higher ? site.Higher() : site.Lower();
    EXPECT_TRUE(Over());
    EXPECT_FALSE(site.lowerBtn.IsInteractable());
    EXPECT_FLOAT_EQ(kCardMoney.Get(), 900);
  }
}

TEST_F(HiLoTable, JoiningWhileAGameIsOnTheTableTakesNothing) {
  Join({5, 7, 3, 10});
  site.allBets.back()->Join();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 900);
  EXPECT_FLOAT_EQ(Budget(), 90);
}

TEST_F(HiLoTable, AnOfferIsRefusedWithoutBudgetOrBalance) {
  foundation::PlayerStats::Instance->gamblingMotivation = 9;
  Join({5, 7, 3, 10});
  Play("until 1 text \"You don't want to do this anymore today\"");
  EXPECT_FALSE(site.gamePanel.IsActive());
  game.RunSeconds(2.5f);  // one warning at a time
  foundation::PlayerStats::Instance->gamblingMotivation = 100;
  kCardMoney.Set(99);
  Join({5, 7, 3, 10});
  Play("until 1 text \"Not enough balance on credit card\"");
  EXPECT_FALSE(site.gamePanel.IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 99);
  // The budget is still full: a refusal for lack of balance costs none of it.
  EXPECT_FLOAT_EQ(Budget(), 100);
}

}  // namespace
}  // namespace computer
