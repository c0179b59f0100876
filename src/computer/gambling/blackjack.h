#pragma once

#include <array>
#include <vector>

#include "computer/gambling/playing_card.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace computer {

/// One card place of the blackjack table, hidden while it is empty.
class BlackjackCard : public engine::Component {
 public:
  /// `isFirstCard`: a card put here is dealt face down.
  BlackjackCard(engine::Object& object, engine::Picture blackCard, bool isFirstCard);

  void SetCard(const PlayingCard& card);
  /// Turns the card face up.
  void OpenForceCard();

  engine::Image& cardSprite;
  int cardValue = 0;
  const bool isFirstCard;
  const engine::Picture blackCard;
  const PlayingCard* myCard = nullptr;
};

/// Blackjack against a dealer who draws to 17, from a shoe that never runs out. The stake comes from the card
/// as the hand starts, and a win pays back twice the stake; a tie or two 21s give it back.
class Blackjack : public engine::Component {
 public:
  static constexpr int kPlaces = 7;
  static constexpr float kMaxBet = 2000;

  /// `deck` is `tuning/playing_cards.xml`.
  Blackjack(engine::Object& object, const engine::DataNode& deck);

  void StartBet();
  void RepeatBet();
  void BackBet();
  void HitButton();
  void StandButton();

  /// The table as the page opens: only the bet panel.
  void ReloadGame();

  std::array<BlackjackCard*, kPlaces> dealerCard{};
  std::array<BlackjackCard*, kPlaces> playerCard{};
  std::vector<PlayingCard> playingCards;
  int dealerCount = 0;
  int playerCount = 0;
  /// The aces of each side that still count 11: one of them gives back 10 when the count passes 21.
  int dealerStackHasA = 0;
  int playerStackHasA = 0;
  float bet = 0;

  engine::Button& standBtn;
  engine::Button& hitButton;
  engine::Object& endGamePanels = Find("endGamePanels");
  engine::Object& setBetPanel = Find("setBetPanel");
  engine::Object& gamePanel = Find("gamePanel");
  engine::Slider& betSlider;

 private:
  void OnShow() override;
  void Update(float dt) override;

  void GameFirstStart();
  engine::Routine Deal();
  engine::Routine DealerPlay();
  void EndGame();

  /// Puts a random card into a place and counts it, unless it lies face down.
  void Give(BlackjackCard& place, int& count, int& aces);
  /// Lets an ace give back 10 while the count is over 21. Whether one did.
  static bool SoftenAce(int& count, int& aces);
  /// Turns the dealer's face-down card up and counts it, its ace still at 11.
  void OpenDealerCard();
  void ClearTable();
  void SetPlaying(bool value);
  void Play(std::string_view sound);

  engine::Text& dealerPointTxt;
  engine::Text& playerPointTxt;
  engine::Text& betValue;
  engine::Text& moneyTxt;
  engine::Text& chipTxt;
  engine::Text& resultTxt;
  engine::AudioSource& sounds;

  bool settled = true;
  engine::Pending myStandRoutine;
  engine::Pending dealRoutine;
  engine::Pending firstStart;
};

}  // namespace computer
