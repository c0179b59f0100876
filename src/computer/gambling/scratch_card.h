#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class Image;
class Scratch;
class Text;
}  // namespace engine

namespace computer {

class ScratchPage;

/// One of the card's six cells, under the cover.
class ScratchMoney : public engine::Component {
 public:
  ScratchMoney(engine::Object& object, int amount, engine::Picture picture);

  engine::Image& mySpriteRenderer;
  /// The finger has scratched over it.
  bool seeTheMoney = false;
  int amount = 0;
};

/// The silver cover over the cells, and the coin's sound while it scratches.
class ScratchCardEffect : public engine::Component {
 public:
  ScratchCardEffect(engine::Object& object, ScratchPage& scratchPage);

  /// The cover whole again.
  void DeleteAllMaskedObj();

  engine::Scratch& cover;

 private:
  void Update(float dt) override;
  void Scratched(engine::Vec2 point);

  ScratchPage& scratchPage;
  engine::AudioSource& scratchSource;
  /// Since the finger last scratched: the sound goes on only while it moves.
  float sinceScratched = 1;
};

/// Lucky Scratch: a card for $50 with six hidden amounts; when all six are uncovered, three or more alike pay
/// that amount, the highest such one.
class ScratchPage : public engine::Component {
 public:
  static constexpr float kCardPrice = 50;
  static constexpr std::array<int, 6> kAmounts{20, 50, 100, 500, 1000, 5000};
  static constexpr int kCells = 6;

  explicit ScratchPage(engine::Object& object);

  void BuyStrach();
  void TryAgainBtn() { BuyStrach(); }
  void BackScratchBtn();
  /// A new card, with the amounts drawn, or with these ones.
  void SetGame();
  void SetGame(const std::array<int, kCells>& amounts);

  /// The amount of a draw from 0 to 1.
  static int AmountOf(float draw);
  /// What a card of these amounts pays: the highest one that it holds three times or more.
  static int PrizeOf(const std::array<int, kCells>& amounts);

  std::array<ScratchMoney*, kCells> cells{};
  bool endgame = false;
  engine::Object& endGamePanel;
  engine::Object& scratchPanel;

 private:
  void Update(float dt) override;
  engine::Picture PictureOf(int amount) const;

  std::array<engine::Picture, kAmounts.size()> amountSprites;
  engine::Picture spriteNothing;
  engine::Image& endGameImage;
  engine::Text& endGameTxt;
  engine::Text& moneyTxt;
  engine::AudioSource& resultSource;
  ScratchCardEffect* sctrachCardEffect = nullptr;
};

}  // namespace computer
