#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace engine {
class DataNode;
class Text;
}  // namespace engine

namespace computer {

/// The player's rank in the team shooter, which the shooter keeps and a tournament asks for.
inline constexpr engine::Key<float> kCsRank{"csrank"};
/// The tournament that has been paid for and not yet played: its server's address, its prize and its
/// organiser, kept from the frame of the payment, so that a game left before the match still holds the entry.
inline constexpr engine::Key<std::string> kTournamentIp{"tournamentip"};
inline constexpr engine::Key<int> kTournamentPrize{"tournamentprize"};
inline constexpr engine::Key<std::string> kTournamentOwner{"tournamentowner"};

class TournamentPage;

/// One tournament of the table: who holds it, what it costs to enter, what it pays and the rank that it asks
/// for. In a row of the page: `<tournament game="Countar Strika" low="true"/>`.
class Tournament : public engine::Component {
 public:
  Tournament(engine::Object& object, const engine::DataNode& node);

  /// A new organiser, fee, rank and prize.
  void GenerateNewTournament();
  void JoinTournamentButton();

  std::string tournamentOwner;
  const std::string tournamentGameName;
  int tournamentJoinPrice = 0;
  int tournamentEarnedPrice = 0;
  int requiredRank = 0;
  /// A beginners' tournament, which asks for a rank of 2 at most.
  const bool lowTournament;

  /// The prize of a fee with a factor from 1.5 to 2.5, and 150 for each rank that it asks for.
  static int PrizeOf(int joinPrice, float factor, int rank);
  /// A server's address as the organisers mail it: 123.234.56:7890.
  static std::string NewAddress();

  engine::Object& activeObj;

 private:
  void Start() override;
  void ShowTexts();

  engine::Text& tournamentOwnerTxt;
  engine::Text& tournamentGameNameTxt;
  engine::Text& tournamentJoinPriceTxt;
  engine::Text& tournamentEarnedPriceTxt;
  engine::Text& reuqiredRankTxt;
};

/// Clutch Arena, the site of the shooter's tournaments: a table of them drawn anew every night, one of which
/// can be joined for a fee and played each day. Nothing of it is kept when the game is left.
class TournamentPage : public engine::Component, public engine::Shared<TournamentPage> {
 public:
  /// `tuning` holds the organisers' names.
  TournamentPage(engine::Object& object, const engine::DataNode& tuning);

  /// Each night: every row drawn anew, and the day's tournament open again.
  void GenerateTournaments();
  /// The pending tournament, stored at once; an empty address when there is none any more.
  void SetTournamentIP(std::string ip, int prize);
  /// The organiser's mail with the address of a tournament.
  static void MailAddress(std::string_view owner, std::string_view address);

  std::vector<Tournament*> tournaments;
  std::vector<std::string> tournamentOwnersnames;
  /// The address of the tournament that has been joined and not yet played; empty when there is none.
  std::string currentTournamentIP;
  int tournamentWinPrize = 0;
  /// Today's tournament has been played or forfeited.
  bool completed = false;

 private:
  void Update(float dt) override;

  engine::Text& moneyTxt;
};

}  // namespace computer
