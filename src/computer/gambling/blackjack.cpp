/*
 * Plays hands of blackjack, from the bet to the payout. StartBet or RepeatBet takes the stake and
 * leads to Deal, a routine that lays four cards and then turns the buttons on. HitButton draws for
 * the player; standing or reaching 21 starts DealerPlay, while a bust skips it, and both ways end
 * in EndGame, which credits the card. The counts hold an ace as 11 until SoftenAce takes 10 back,
 * and settled lets a hand pay only once. The places shown on the table are the record of how many
 * cards the player holds.
 */
#include "computer/gambling/blackjack.h"

#include <string>

#include "computer/gambling/gambling.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"

namespace computer {
namespace {

using foundation::kCardMoney;

constexpr int kBlackjack = 21;
constexpr int kDealerStands = 17;
constexpr float kDealStep = 0.5f;
constexpr float kDrawStep = 1;

}  // namespace

BlackjackCard::BlackjackCard(engine::Object& object, engine::Picture blackCard, bool isFirstCard)
    : Component(object),
      cardSprite(object.Require<engine::Image>()),
      isFirstCard(isFirstCard),
      blackCard(std::move(blackCard)) {}

// Keeps a pointer to the card, so the deck must not change while a place holds one. A face-down
// place takes the value at once but shows the back.
void BlackjackCard::SetCard(const PlayingCard& card) {
  myCard = &card;
  cardValue = card.cardValue;
  cardSprite.SetPicture(isFirstCard ? blackCard : card.cardSprite);
  object.SetActive(true);
}

void BlackjackCard::OpenForceCard() {
  if (myCard) cardSprite.SetPicture(myCard->cardSprite);
}

Blackjack::Blackjack(engine::Object& object, const engine::DataNode& deck)
    : Component(object),
      playingCards(LoadPlayingCards(deck)),
      standBtn(Find<engine::Button>("standBtn")),
      hitButton(Find<engine::Button>("hitButton")),
      betSlider(Find<engine::Slider>("betSlider")),
      dealerPointTxt(Find<engine::Text>("dealerPointTxt")),
      playerPointTxt(Find<engine::Text>("playerPointTxt")),
      betValue(Find<engine::Text>("betValue")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      chipTxt(Find<engine::Text>("chipTxt")),
      resultTxt(Find<engine::Text>("resultTxt")),
      sounds(object.Require<engine::AudioSource>()) {
  const engine::Picture back = CardBackPicture(deck);
  for (int place = 0; place < kPlaces; ++place) {
    const std::string number = std::to_string(place + 1);
    // The dealer's second card is the one dealt face down.
    dealerCard[place] = &Find("dealerCard" + number).Add<BlackjackCard>(back, place == 1);
    playerCard[place] = &Find("playerCard" + number).Add<BlackjackCard>(back, false);
  }
  Find<engine::Button>("StartBet").clicked.Listen(*this, &Blackjack::StartBet);
  Find<engine::Button>("RepeatBet").clicked.Listen(*this, &Blackjack::RepeatBet);
  Find<engine::Button>("BackBet").clicked.Listen(*this, &Blackjack::BackBet);
  hitButton.clicked.Listen(*this, &Blackjack::HitButton);
  standBtn.clicked.Listen(*this, &Blackjack::StandButton);
}

// Suggests a stake of 500 for a balance above 2000 and half the balance otherwise: 300 gives 150.
// The closing Update makes the texts right at once.
void Blackjack::OnShow() {
  const float balance = kCardMoney.Get();
  betSlider.SetMax(balance >= kMaxBet ? kMaxBet : balance);
  betSlider.SetValue(balance > kMaxBet ? 500 : balance / 2);
  ReloadGame();
  Update(0);
}

void Blackjack::Update(float) {
  const float balance = kCardMoney.Get();
  chipTxt.SetText(foundation::Dollars(bet));
  moneyTxt.SetText(foundation::Dollars(balance));
  dealerPointTxt.SetText(std::to_string(dealerCount));
  playerPointTxt.SetText(std::to_string(playerCount));
  betValue.SetText(foundation::Dollars(betSlider.Value()));
  betSlider.SetMax(balance >= kMaxBet ? kMaxBet : balance);
  betSlider.SetInteractable(balance >= 1);
}

// The waiting routines are cancelled first, or they would go on dealing onto the cleared table.
void Blackjack::ReloadGame() {
  firstStart.Cancel();
  dealRoutine.Cancel();
  myStandRoutine.Cancel();
  endGamePanels.SetActive(false);
  gamePanel.SetActive(false);
  setBetPanel.SetActive(true);
  ClearTable();
}

void Blackjack::ClearTable() {
  for (int place = 0; place < kPlaces; ++place) {
    dealerCard[place]->object.SetActive(false);
    playerCard[place]->object.SetActive(false);
  }
  dealerStackHasA = playerStackHasA = 0;
  dealerCount = playerCount = 0;
  SetPlaying(false);
}

// The budget is spent only once the stake is known to be payable; the early StartGamble call takes
// nothing. The stake leaves the card here, a second before the first card is dealt.
void Blackjack::StartBet() {
  const float wanted = betSlider.Value();
  if (foundation::PlayerStats::Instance->gamblingMotivation < kGambleCost) {
    StartGamble();  // says why
    return;
  }
  if (wanted < 1) return foundation::Warn(engine::Tr("Minimum bet is $1"), 1.5f);
  if (kCardMoney.Get() < wanted) return;
  StartGamble();
  bet = wanted;
  gamePanel.SetActive(true);
  setBetPanel.SetActive(false);
  kCardMoney.Add(-bet);
  firstStart = CallAfter(1, &Blackjack::GameFirstStart);
}

void Blackjack::RepeatBet() {
  if (foundation::PlayerStats::Instance->gamblingMotivation < kGambleCost) {
    StartGamble();
    return;
  }
  // The stake is taken before the budget, so a card that cannot pay costs no budget.
  if (!PayStake(bet)) return;
  StartGamble();
  ClearTable();
  endGamePanels.SetActive(false);
  GameFirstStart();
}

void Blackjack::BackBet() { ReloadGame(); }

void Blackjack::GameFirstStart() {
  myStandRoutine.Cancel();
  dealRoutine = StartRoutine(Deal());
}

// Deals dealer, player, dealer, player, half a second apart. The buttons come on with the last
// card, and a dealt 21 stands by itself. Two aces make 22 and are softened to 12.
engine::Routine Blackjack::Deal() {
  settled = false;
  dealerCount = playerCount = 0;
  Give(*dealerCard[0], dealerCount, dealerStackHasA);
  co_await Seconds(kDealStep);
  Give(*playerCard[0], playerCount, playerStackHasA);
  co_await Seconds(kDealStep);
  Give(*dealerCard[1], dealerCount, dealerStackHasA);
  co_await Seconds(kDealStep);
  Give(*playerCard[1], playerCount, playerStackHasA);
  SetPlaying(true);
  SoftenAce(playerCount, playerStackHasA);
  if (playerCount == kBlackjack) StandButton();
}

void Blackjack::Give(BlackjackCard& place, int& count, int& aces) {
  place.SetCard(DrawCard(playingCards));
  // An ace dealt face down is noted here already, though its value waits for OpenDealerCard: a 10
  // with a hidden ace shows 10 and turns to 21.
  if (place.myCard->isA) ++aces;
  if (!place.isFirstCard) count += place.cardValue;
  Play("cardDealt");
}

// An ace, a 5 and a 9 make 25, which drops to 15 with no ace left to give. A count over 21 without
// such an ace stays, and is a bust.
bool Blackjack::SoftenAce(int& count, int& aces) {
  bool softened = false;
  while (count > kBlackjack && aces > 0) {
    count -= 10;
    --aces;
    softened = true;
  }
  return softened;
}

void Blackjack::HitButton() {
  if (settled || dealRoutine.IsPending()) return;
  if (playerCount <= 20) {
    int next = 0;
    for (int place = 1; place < kPlaces; ++place) {
      if (playerCard[place]->object.IsActive()) next = place + 1;
    }
    // A full hand takes no card: none replaces another.
    if (next == 0 || next >= kPlaces) return;
    Give(*playerCard[next], playerCount, playerStackHasA);
  }
  SoftenAce(playerCount, playerStackHasA);
  if (playerCount > kBlackjack) {
    // A bust ends the hand at once: the dealer's card is turned and counted, but he draws nothing.
    OpenDealerCard();
    SoftenAce(dealerCount, dealerStackHasA);
    EndGame();
  } else if (playerCount == kBlackjack) {
    StandButton();
  } else if (playerCard[kPlaces - 1]->object.IsActive()) {
    // The hand has filled its places: only standing is left.
    hitButton.SetInteractable(false);
  }
}

void Blackjack::StandButton() {
  if (settled) return;
  // settled stays false until EndGame, so switching the buttons off is what keeps the player from
  // drawing while the dealer plays.
  SetPlaying(false);
  myStandRoutine.Cancel();
  myStandRoutine = StartRoutine(DealerPlay());
}

// Adds the hidden value on each call, so it must run just once a hand.
void Blackjack::OpenDealerCard() {
  BlackjackCard& hidden = *dealerCard[1];
  hidden.OpenForceCard();
  dealerCount += hidden.cardValue;
  Play("cardTurned");
}

// Draws below 17 and stands from there on, even with an ace still at 11. An ace and a 5 make 16;
// an 8 then makes 24, softened to 14, so he draws again. Filling the seventh place ends the
// drawing whatever the count.
engine::Routine Blackjack::DealerPlay() {
  co_await Seconds(kDealStep);
  OpenDealerCard();
  bool atOnce = true;  // the turned card, or an ace that gave back 10, settles without a wait
  for (int next = 2;; ++next) {
    if (SoftenAce(dealerCount, dealerStackHasA)) {
      atOnce = true;
      co_await Seconds(kDealStep);
    }
    if (dealerCount > kBlackjack || next == kPlaces) break;
    if (dealerCount >= kDealerStands) {
      if (!atOnce) co_await Seconds(kDrawStep);
      break;
    }
    co_await Seconds(kDrawStep);
    Give(*dealerCard[next], dealerCount, dealerStackHasA);
    atOnce = false;
  }
  EndGame();
}

// The stake has already left the card, so with a bet of 50 a win credits 100, a tie 50 and a loss
// nothing. The player's bust is tested first and loses whatever the dealer holds.
void Blackjack::EndGame() {
  if (settled) return;
  settled = true;
  endGamePanels.SetActive(true);
  SetPlaying(false);
  const int p = playerCount;
  const int d = dealerCount;
  float credit = 0;
  if (p > kBlackjack) {
    credit = 0;
  } else if (d > kBlackjack || (p == kBlackjack && d != kBlackjack) || d < p) {
    credit = 2 * bet;
  } else if (p == d) {
    credit = bet;
  }
  PayOut(credit);
  if (credit > bet) {
    resultTxt.SetTranslated(engine::TrLater("You win!"));
    Play("gambleWin");
  } else if (credit > 0) {
    resultTxt.SetTranslated(engine::TrLater("A tie: your stake comes back"));
  } else {
    resultTxt.SetTranslated(p > kBlackjack ? engine::TrLater("Bust! The dealer wins")
                                           : engine::TrLater("The dealer wins"));
  }
}

void Blackjack::SetPlaying(bool value) {
  standBtn.SetInteractable(value);
  hitButton.SetInteractable(value && !playerCard[kPlaces - 1]->object.IsActive());
}

void Blackjack::Play(std::string_view sound) { sounds.PlayOneShot(engine::Sound(sound)); }

}  // namespace computer
