/*
 * Runs a page of game tournaments whose rows draw their own organiser, fee, rank and prize at
 * random. Pressing a row's button checks the day, the player's rank and the card balance, then
 * mails a generated server address, takes the fee and hands address and prize to the page. The
 * page holds that pending entry in memory and in stored keys, and its constructor reads them back
 * and mails the address again. Rows reach the page through TournamentPage::Instance, so it must
 * exist before a row draws or is joined.
 */
#include "computer/gambling/tournaments.h"

#include <cmath>
#include <utility>

#include "computer/browser/mail_manager.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace computer {

using engine::Tr;
using foundation::kCardMoney;
using foundation::Warn;

Tournament::Tournament(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      tournamentGameName(node.Text("game")),
      lowTournament(node.Get<bool>("low", false)),
      activeObj(Find("activeObj")),
      tournamentOwnerTxt(Find<engine::Text>("tournamentOwnerTxt")),
      tournamentGameNameTxt(Find<engine::Text>("tournamentGameNameTxt")),
      tournamentJoinPriceTxt(Find<engine::Text>("tournamentJoinPriceTxt")),
      tournamentEarnedPriceTxt(Find<engine::Text>("tournamentEarnedPriceTxt")),
      reuqiredRankTxt(Find<engine::Text>("reuqiredRankTxt")) {
  Find<engine::Button>("JoinTournamentButton").clicked.Listen(*this, &Tournament::JoinTournamentButton);
}

void Tournament::Start() { GenerateNewTournament(); }

// The factor applies to the fee alone, and that product is cut to a whole number before the rank's
// share is added: a fee of 101 at 1.5 with rank 2 gives 151 + 300 = 451.
int Tournament::PrizeOf(int joinPrice, float factor, int rank) {
  return static_cast<int>(static_cast<float>(joinPrice) * factor) + rank * 150;
}

std::string Tournament::NewAddress() {
  // RandomInt leaves out its upper bound, so the first two parts run from 100 to 299. With three
  // parts and such values the result is display text, not a valid IPv4 address.
  const int a = engine::RandomInt(100, 300);
  const int b = engine::RandomInt(100, 300);
  const int c = engine::RandomInt(10, 99);
  const int d = engine::RandomInt(1000, 9999);
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + ":" + std::to_string(d);
}

void Tournament::GenerateNewTournament() {
  const std::vector<std::string>& names = TournamentPage::Instance->tournamentOwnersnames;
  tournamentOwner = engine::RandomPick(names);
  tournamentJoinPrice = engine::RandomInt(100, 700);
  const float factor = engine::RandomFloat(1.5f, 2.5f);
  // A low tournament draws 0 to 2, another 0 to 9. The rank has to be known before the prize,
  // which is reckoned from it.
  requiredRank = engine::RandomInt(0, lowTournament ? 3 : 10);
  tournamentEarnedPrice = PrizeOf(tournamentJoinPrice, factor, requiredRank);
  ShowTexts();
  // Only the row's mark goes. An entry already paid for lives in the page and the stored keys, and
  // a new draw leaves it alone.
  activeObj.SetActive(false);
}

void Tournament::ShowTexts() {
  tournamentOwnerTxt.SetText(tournamentOwner);
  tournamentGameNameTxt.SetText(tournamentGameName);
  tournamentJoinPriceTxt.SetText(foundation::Dollars(static_cast<float>(tournamentJoinPrice), 0));
  tournamentEarnedPriceTxt.SetText(foundation::Dollars(static_cast<float>(tournamentEarnedPrice), 0));
  reuqiredRankTxt.SetText(std::to_string(requiredRank));
}

// Every refusal returns before anything has changed, so a failed press costs nothing.
void Tournament::JoinTournamentButton() {
  TournamentPage& page = *TournamentPage::Instance;
  if (page.completed) return Warn(Tr("You can't join more tournaments today"), 1.5f);
  if (kCsRank.Get() < static_cast<float>(requiredRank)) return Warn(Tr("Rank is insufficient"), 1.5f);
  if (kCardMoney.Get() < static_cast<float>(tournamentJoinPrice)) return Warn(Tr("Insufficient funds"), 1.5f);
  // The address reaches the player by mail; without an inbox to take it, the fee would buy nothing.
  if (!MailManager::Instance) return;
  const std::string address = NewAddress();
  MailManager::Instance->GenerateMail(
      tournamentOwner,
      Tr("Thank you very much for participating in the tournament we organized. If you win the "
         "tournament, we will make the payment directly to your credit card. IP address:{0}",
         address));
  kCardMoney.Add(-static_cast<float>(tournamentJoinPrice));
  // Clears this row along with the others, so the mark set at the end is the only one on the page.
  for (Tournament* row : page.tournaments) row->activeObj.SetActive(false);
  // The page needs its own copy of the prize, because the next draw overwrites the row's figure.
  page.SetTournamentIP(address, tournamentEarnedPrice);
  kTournamentOwner.Set(tournamentOwner);
  activeObj.SetActive(true);
}

TournamentPage::TournamentPage(engine::Object& object, const engine::DataNode& tuning)
    : Component(object), moneyTxt(Find<engine::Text>("moneyTxt")) {
  for (const engine::DataNode& node : tuning.children) {
    node.ExpectKind("organiser");
    tournamentOwnersnames.push_back(node.Text("name"));
  }
  // GenerateNewTournament picks from this list, so an empty one is reported here instead of at the
  // first draw.
  if (tournamentOwnersnames.empty()) tuning.Fail("organiser", "must be given at least once");
  object.ForEachBelow<Tournament>([this](Tournament& row) { tournaments.push_back(&row); });
  // A tournament paid for in an earlier game is still to be played; its mail, gone with that game, comes
  // again.
  if (!kTournamentIp.Get().empty() && MailManager::Instance) {
    // Assigned directly, since SetTournamentIP would only write the same values back to the keys
    // they came from.
    currentTournamentIP = kTournamentIp.Get();
    tournamentWinPrize = kTournamentPrize.Get();
    MailAddress(kTournamentOwner.Get(), currentTournamentIP);
  }
}

void TournamentPage::MailAddress(std::string_view owner, std::string_view address) {
  MailManager::Instance->GenerateMail(
      owner, Tr("Thank you very much for participating in the tournament we organized. If you win the "
                "tournament, we will make the payment directly to your credit card. IP address:{0}",
                address));
}

void TournamentPage::GenerateTournaments() {
  for (Tournament* row : tournaments) row->GenerateNewTournament();
  completed = false;
}

// Stores address and prize but not the organiser, whose key the joining row sets itself.
void TournamentPage::SetTournamentIP(std::string ip, int prize) {
  // The argument is moved from here, so the store below has to read the member.
  currentTournamentIP = std::move(ip);
  tournamentWinPrize = prize;
  kTournamentIp.Set(currentTournamentIP);
  kTournamentPrize.Set(prize);
}

void TournamentPage::Update(float /*dt*/) { moneyTxt.SetText(foundation::Dollars(kCardMoney.Get())); }

}  // namespace computer
