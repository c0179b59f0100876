#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "computer/gambling/playing_card.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace computer {

class HigherOrLower;

/// One offer of the page: its entrance fee and the prize for three right guesses.
class HighOrLowerBet : public engine::Component {
 public:
  HighOrLowerBet(engine::Object& object, HigherOrLower& highOrLower);

  /// Draws a new fee, and a prize of 1.5 to 2.5 times it.
  void Set();
  void Set(int fee, float factor);
  void Join();

  int entranceFee = 0;
  int amountwinFee = 0;
  HigherOrLower& highOrLower;

 private:
  engine::Text& entranceFeeTxt;
  engine::Text& amountWinFeeTxt;
};

/// One place of the table.
class CardArea : public engine::Component {
 public:
  explicit CardArea(engine::Object& object);

  void ShowCard();

  engine::Image& cardImage;
  const PlayingCard* myCard = nullptr;
};

/// Higher or lower: an offer's fee lays four cards with the first one shown, and three right guesses of
/// whether the next is higher or lower pay the prize. A card equal to the last one is a wrong guess.
class HigherOrLower : public engine::Component {
 public:
  static constexpr int kPlaces = 4;

  /// `deck` is `tuning/playing_cards.xml`.
  HigherOrLower(engine::Object& object, const engine::DataNode& deck);

  void Higher() { Guess(true); }
  void Lower() { Guess(false); }
  void BackButton();
  /// Draws every offer anew.
  void ShuffleAllBets();
  /// Lays the four cards of a joined offer.
  void SetGame();

  engine::Picture cardBlack;
  std::vector<PlayingCard> playingCards;
  engine::Button& higherBtn;
  engine::Button& lowerBtn;
  std::array<CardArea*, kPlaces> cardArea{};
  int currentValue = 0;
  int cardNumber = 2;
  int bet = 0;
  int winFee = 0;
  engine::Object& gamePanel = Find("gamePanel");
  engine::Object& backButton = Find("backButton");
  std::vector<HighOrLowerBet*> allBets;

 private:
  void Start() override;
  void Update(float dt) override;

  void Guess(bool higher);
  void Lose();
  void Win();
  void EndGame(std::string_view emoji);

  engine::Image& emojiImages;
  engine::Text& cardMoneyTxt;
  engine::Text& betTxt;
  engine::Text& winFeeTxt;
  engine::AudioSource& sounds;
};

}  // namespace computer
