/*
 * Runs a card game in which the next card must be guessed higher or lower than the one before.
 * Joining an offer pays its fee, copies its terms into the game and calls SetGame, which fixes the
 * whole row of cards and turns up the first. Guess turns one card at a time: a wrong guess goes to
 * Lose, a right one on the last place to Win, and both finish in EndGame, which rolls new offers.
 * While the game panel is open, no other offer can be joined.
 */
#include "computer/gambling/higher_or_lower.h"

#include <memory>
#include <string>

#include "computer/gambling/gambling.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"

namespace computer {
namespace {

using foundation::kCardMoney;

constexpr std::string_view kThinkEmoji = "🤔";
constexpr std::string_view kHappyEmoji = "😀";
constexpr std::string_view kShockEmoji = "😲";
constexpr std::string_view kRichEmoji = "🤑";
constexpr std::string_view kLoseEmoji = "😭";

}  // namespace

HighOrLowerBet::HighOrLowerBet(engine::Object& object, HigherOrLower& highOrLower)
    : Component(object),
      highOrLower(highOrLower),
      entranceFeeTxt(Find<engine::Text>("entranceFeeTxt")),
      amountWinFeeTxt(Find<engine::Text>("amountWinFeeTxt")) {
  Find<engine::Button>("Join").clicked.Listen(*this, &HighOrLowerBet::Join);
}

void HighOrLowerBet::Set() { Set(engine::RandomInt(10, 2500), engine::RandomFloat(1.5f, 2.5f)); }

// The win is cut to whole dollars: a fee of 15 at a factor of 1.5 gives 22, not 22.50. It is the
// full credit, the stake included, so the gain here is 7.
void HighOrLowerBet::Set(int fee, float factor) {
  entranceFee = fee;
  amountwinFee = static_cast<int>(static_cast<float>(fee) * factor);
  entranceFeeTxt.SetText(foundation::Dollars(static_cast<float>(entranceFee), 0));
  amountWinFeeTxt.SetText(foundation::Dollars(static_cast<float>(amountwinFee), 0));
}

// The budget is checked first but taken last, so a card that cannot pay the fee costs no budget.
// The game gets its own copy of the terms, which a new roll of the offers leaves as they are.
void HighOrLowerBet::Join() {
  if (highOrLower.gamePanel.IsActive()) return;
  if (foundation::PlayerStats::Instance->gamblingMotivation < kGambleCost) {
    StartGamble();  // says why
    return;
  }
  if (!PayStake(static_cast<float>(entranceFee))) return;
  StartGamble();
  highOrLower.bet = entranceFee;
  highOrLower.winFee = amountwinFee;
  highOrLower.SetGame();
}

CardArea::CardArea(engine::Object& object) : Component(object), cardImage(object.Require<engine::Image>()) {}

void CardArea::ShowCard() {
  if (myCard) cardImage.SetPicture(myCard->cardSprite);
}

// The offers get a reference to this game while it is still being built, so their constructor may
// only store it. Their terms are rolled later, in Start.
HigherOrLower::HigherOrLower(engine::Object& object, const engine::DataNode& deck)
    : Component(object),
      cardBlack(CardBackPicture(deck)),
      playingCards(LoadPlayingCards(deck)),
      higherBtn(Find<engine::Button>("Higher")),
      lowerBtn(Find<engine::Button>("Lower")),
      emojiImages(Find<engine::Image>("emojiImages")),
      cardMoneyTxt(Find<engine::Text>("cardMoneyTxt")),
      betTxt(Find<engine::Text>("betTxt")),
      winFeeTxt(Find<engine::Text>("winFeeTxt")),
      sounds(object.Require<engine::AudioSource>()) {
  for (int place = 0; place < kPlaces; ++place) {
    cardArea[place] = &Find("cardArea" + std::to_string(place + 1)).Add<CardArea>();
  }
  for (const std::unique_ptr<engine::Object>& offer : Find("offers").Children()) {
    allBets.push_back(&offer->Add<HighOrLowerBet>(*this));
  }
  higherBtn.clicked.Listen(*this, &HigherOrLower::Higher);
  lowerBtn.clicked.Listen(*this, &HigherOrLower::Lower);
  Find<engine::Button>("backButton").clicked.Listen(*this, &HigherOrLower::BackButton);
}

void HigherOrLower::Start() { ShuffleAllBets(); }

void HigherOrLower::ShuffleAllBets() {
  for (HighOrLowerBet* offer : allBets) offer->Set();
}

void HigherOrLower::Update(float) {
  cardMoneyTxt.SetText(foundation::TrailingDollars(kCardMoney.Get()));
  betTxt.SetText(foundation::Dollars(static_cast<float>(bet), 0));
  winFeeTxt.SetText(foundation::Dollars(static_cast<float>(winFee), 0));
  if (!gamePanel.IsActive()) backButton.SetActive(false);
}

void HigherOrLower::SetGame() {
  gamePanel.SetActive(true);
  // The cards are all drawn now and only their pictures wait, so a guess reveals a card and never
  // draws one.
  for (CardArea* place : cardArea) {
    place->cardImage.SetPicture(cardBlack);
    place->myCard = &DrawCard(playingCards);
  }
  cardArea[0]->ShowCard();
  // cardNumber counts the places from 1 and names the next one to be turned, hence the - 1 in
  // Guess.
  cardNumber = 2;
  currentValue = cardArea[0]->myCard->cardValue;
  higherBtn.SetInteractable(true);
  lowerBtn.SetInteractable(true);
  emojiImages.SetEmoji(kThinkEmoji);
  backButton.SetActive(false);
  sounds.PlayOneShot(engine::Sound("cardDealt"));
}

void HigherOrLower::Guess(bool higher) {
  if (cardNumber < 2 || cardNumber > kPlaces) return;
  CardArea& place = *cardArea[cardNumber - 1];
  place.ShowCard();
  sounds.PlayOneShot(engine::Sound("cardTurned"));
  const int value = place.myCard->cardValue;
  // An equal value loses either way: after an 8, another 8 is neither higher nor lower.
  const bool right = higher ? value > currentValue : value < currentValue;
  if (!right) {
    Lose();
  } else if (cardNumber == kPlaces) {
    currentValue = value;
    Win();
  } else {
    currentValue = value;
    emojiImages.SetEmoji(cardNumber == 2 ? kHappyEmoji : kShockEmoji);
  }
  ++cardNumber;
}

void HigherOrLower::Lose() {
  engine::Log("Lose");
  EndGame(kLoseEmoji);
}

void HigherOrLower::Win() {
  engine::Log("You win");
  // The payout must come before EndGame, which sets winFee to 0.
  PayOut(static_cast<float>(winFee));
  sounds.PlayOneShot(engine::Sound("gambleWin"));
  EndGame(kRichEmoji);
}

void HigherOrLower::EndGame(std::string_view emoji) {
  higherBtn.SetInteractable(false);
  lowerBtn.SetInteractable(false);
  emojiImages.SetEmoji(emoji);
  winFee = 0;
  backButton.SetActive(true);
  ShuffleAllBets();
}

// Closing the panel is what lets Join take another offer.
void HigherOrLower::BackButton() { gamePanel.SetActive(false); }

}  // namespace computer
