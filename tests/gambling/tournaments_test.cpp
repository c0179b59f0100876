/*
 * Checks the tournament table: how rows are generated, what joining one pays, mails and stores,
 * and when joining is refused. A join goes from a row to the page, which holds the current address
 * and prize, and on to the inbox and the saved values, so the tests compare all of these with the
 * row. Fees and ranks are random, so a test either pins them with RowOf or works with what the row
 * holds. The table is made anew when the player falls asleep.
 */
#include "computer/gambling/tournaments.h"

#include <regex>
#include <string>

#include "computer/browser/mail_manager.h"
#include "engine/ui/controls/button.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "tests/computer/gambling_site.h"

namespace computer {
namespace {

using foundation::kCardMoney;

class Tournaments : public GamblingSite<TournamentPage> {
 protected:
  // at() throws on an index past the table, so a table that is too short fails the test instead of
  // reading beyond its end.
  Tournament& Row(std::size_t index) { return *site.tournaments.at(index); }

  /// A row that asks for this rank and fee.
  Tournament& RowOf(std::size_t index, int rank, int fee) {
    Tournament& row = Row(index);
    // The prize stays as it was generated and does not follow the new fee, so tests compare with
    // tournamentEarnedPrice and not with a sum of their own.
    row.requiredRank = rank;
    row.tournamentJoinPrice = fee;
    return row;
  }

  static std::size_t Mails() { return MailManager::Instance->Mails().size(); }
};

TEST_F(Tournaments, PrizesGrowWithTheFeeAndTheRankAndAddressesHaveTheirShape) {
  EXPECT_EQ(Tournament::PrizeOf(400, 2, 5), 1550);
  EXPECT_EQ(Tournament::PrizeOf(333, 1.5f, 0), 499) << "the fraction is dropped";
  const std::regex shape(R"([12]\d\d\.[12]\d\d\.\d\d:\d{4})");
  for (int i = 0; i < 200; ++i) {
    const std::string address = Tournament::NewAddress();
    ASSERT_TRUE(std::regex_match(address, shape)) << address;
  }

  // The first row must be a low one and the last must not, which takes two different rows.
  ASSERT_GE(site.tournaments.size(), 2u);
  for (int night = 0; night < 60; ++night) {
    site.GenerateTournaments();
    for (const Tournament* row : site.tournaments) {
      ASSERT_GE(row->tournamentJoinPrice, 100);
      ASSERT_LT(row->tournamentJoinPrice, 700);
      ASSERT_LE(row->requiredRank, row->lowTournament ? 2 : 9);
      // Without the rank's share, the rest lies between 1.5 and 2.5 times the fee. The 1 taken off
      // the lower bound allows for dropped fractions: a fee of 101 may give from 150 to 252.
      const int fromFee = row->tournamentEarnedPrice - row->requiredRank * 150;
      ASSERT_GE(fromFee, row->tournamentJoinPrice * 3 / 2 - 1);
      ASSERT_LE(fromFee, row->tournamentJoinPrice * 5 / 2);
    }
  }
  EXPECT_TRUE(Row(0).lowTournament);
  EXPECT_FALSE(site.tournaments.back()->lowTournament);
}

TEST_F(Tournaments, JoiningPaysTheFeeMailsTheAddressAndMarksTheRow) {
  kCsRank.Set(2.0f);
  Tournament& row = RowOf(0, 2, 300);
  const std::size_t before = Mails();
  row.JoinTournamentButton();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 700) << "a rank of exactly the one asked for may join";
  ASSERT_EQ(Mails(), before + 1);
  const Mail& mail = *MailManager::Instance->Mails().back();
  EXPECT_EQ(mail.name, row.tournamentOwner);
  EXPECT_FALSE(site.currentTournamentIP.empty());
  EXPECT_TRUE(mail.content.ends_with("IP address:" + site.currentTournamentIP)) << mail.content;
  EXPECT_EQ(site.tournamentWinPrize, row.tournamentEarnedPrice);
  EXPECT_TRUE(row.activeObj.IsActive());
  EXPECT_EQ(kTournamentIp.Get(), site.currentTournamentIP) << "what was paid for is kept with the payment";
  EXPECT_EQ(kTournamentPrize.Get(), site.tournamentWinPrize);
  EXPECT_EQ(kTournamentOwner.Get(), row.tournamentOwner) << "whose mail a continued game sends again";

  // Another row before playing takes the place of the first, whose fee stays paid.
  Tournament& other = RowOf(1, 0, 200);
  other.JoinTournamentButton();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 500);
  EXPECT_FALSE(row.activeObj.IsActive());
  EXPECT_TRUE(other.activeObj.IsActive());
  EXPECT_TRUE(MailManager::Instance->Mails().back()->content.ends_with(site.currentTournamentIP));
  EXPECT_EQ(site.tournamentWinPrize, other.tournamentEarnedPrice);
}

TEST_F(Tournaments, RefusalsComeInOrderAndTakeNothing) {
  // The third row breaks two rules at once, with rank 1.9 under 2 and 10 on the card under a fee
  // of 300, and so shows that the rank is tested before the money.
  const struct {
    bool played;
    float rank;
    float card;
    const char* warning;
  } refused[] = {
      {true, 9, 1000, "You can't join more tournaments today"},
      {false, 1.9f, 1000, "Rank is insufficient"},
      {false, 1.9f, 10, "Rank is insufficient"},
      {false, 5, 299, "Insufficient funds"},
  };
  for (const auto& [played, rank, card, warning] : refused) {
    SCOPED_TRACE(warning);
    site.completed = played;
    kCsRank.Set(rank);
    kCardMoney.Set(card);
    const std::size_t mails = Mails();
    Play("wait 2");
    RowOf(2, 2, 300).JoinTournamentButton();
    Play(std::string("wait 0.1\nexpect text \"") + warning + "\"");
    EXPECT_FLOAT_EQ(kCardMoney.Get(), card);
    EXPECT_EQ(Mails(), mails);
    EXPECT_TRUE(site.currentTournamentIP.empty());
    EXPECT_EQ(kTournamentIp.Get(), "");
  }

  // The night opens the day's tournament again, with a new table.
  site.completed = true;
  Tournament& row = Row(2);
  // A generated fee is at least 100, so a fee of 0 that has gone afterwards proves that the row
  // was made anew.
  row.tournamentJoinPrice = 0;
  foundation::SleepManager::Instance->fellAsleep.Raise();
  EXPECT_FALSE(site.completed);
  EXPECT_GE(row.tournamentJoinPrice, 100);
}

TEST_F(Tournaments, TheJoinButtonOnThePageJoinsByTouch) {
  // No row asks for more than rank 9 or for as much as 700, so the first row can be joined
  // whatever was drawn.
  kCsRank.Set(9);
  Play("tap @JoinTournamentButton");
  EXPECT_TRUE(Row(0).activeObj.IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000.0f - static_cast<float>(Row(0).tournamentJoinPrice));
  Play("expect text \"Joined\"");
}

TEST_F(Tournaments, WithNoInboxToTakeTheAddressTheFeeStaysOnTheCard) {
  kCsRank.Set(9);
  // The inbox has to be really gone before the join, hence the wait and the assertion. The page
  // must notice this before it takes the fee, or the player would pay for an address that cannot
  // arrive.
  MailManager::Instance->object.Destroy();
  Play("wait 0.1");
  ASSERT_FALSE(MailManager::Instance);
  RowOf(0, 0, 300).JoinTournamentButton();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000);
  EXPECT_TRUE(site.currentTournamentIP.empty());
  EXPECT_FALSE(Row(0).activeObj.IsActive());
}

}  // namespace
}  // namespace computer
