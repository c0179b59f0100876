/*
 * Sells a scratch card, tracks which cells the finger has passed and pays for three equal amounts.
 * BuyStrach takes the price and SetGame lays six amounts under a fresh foil; ScratchCardEffect
 * turns each scratched point into a cell and marks it as seen. ScratchPage::Update polls those
 * marks, and once all six are set it works out the prize and shows the result. The flag endgame
 * keeps a card from paying twice and also silences the scratching sound.
 */
#include "computer/gambling/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/computer_click.h"
#include "computer/gambling/gambling.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/render/pixels.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scratch.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/money.h"

namespace computer {
namespace {

using foundation::kCardMoney;

constexpr int kColumns = 3;
constexpr int kRows = ScratchPage::kCells / kColumns;

/// Brushed silver with a sheen across it and a scatter of little stars, as a lottery card's foil.
engine::Pixels Foil() {
  engine::Pixels foil = engine::Pixels::Blank({360, 200});
  for (int y = 0; y < foil.size.y; ++y) {
    for (int x = 0; x < foil.size.x; ++x) {
      const float sheen = 0.5f + 0.5f * std::sin((x + y * 0.6f) * 0.018f);
      // A fixed pattern from the pixel's position, not a random one, so each foil looks the same.
      const float grain = static_cast<float>((x * 7919 + y * 104729) % 17) / 17.0f;
      float level = 150 + 60 * sheen + 14 * grain;
      // Stars in a diagonal lattice.
      const int u = (x + y) % 40, v = (x - y + 4000) % 40;
      // Two strokes, 2 wide and 9 long, meet at each lattice corner. The 4000 added to v keeps the
      // remainder from going negative where y exceeds x, and as a multiple of 40 it does not shift
      // the pattern.
      if ((u < 2 && v < 9) || (v < 2 && u < 9)) level += 30;
      std::uint8_t* pixel = foil.At({x, y});
      const auto value = static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f));
      pixel[0] = value;
      pixel[1] = value;
      // The brightest star reaches about 253, so the 12 of extra blue would pass 255 and wrap
      // round to a dark value without this limit.
      pixel[2] = static_cast<std::uint8_t>(std::min(255, value + 12));
      pixel[3] = 255;
    }
  }
  return foil;
}

}  // namespace

ScratchMoney::ScratchMoney(engine::Object& object, int amount, engine::Picture picture)
    : Component(object), mySpriteRenderer(object.Require<engine::Image>()), amount(amount) {
  mySpriteRenderer.SetPicture(std::move(picture));
}

ScratchCardEffect::ScratchCardEffect(engine::Object& object, ScratchPage& scratchPage)
    : Component(object),
      cover(object.Require<engine::Scratch>()),
      scratchPage(scratchPage),
      scratchSource(object.Require<engine::AudioSource>()) {
  cover.scratched.Listen(*this, &ScratchCardEffect::Scratched);
}

// Restores only the foil; the cells' marks are cleared in SetGame.
void ScratchCardEffect::DeleteAllMaskedObj() { cover.Cover(Foil()); }

// Each place that the finger passed uncovers the cell under it, however fast it went.
void ScratchCardEffect::Scratched(engine::Vec2 point) {
  sinceScratched = 0;
  const engine::Vec2 size = cover.element.LastSize();
  // A cover that has no size yet would divide by zero below.
  if (size.x <= 0 || size.y <= 0) return;
  // On a cover of 360 by 200, the point (250, 120) gives column 2 and row 1, so cell 5, the last.
  // A point right on the far edge would give column 3, which the clamp brings back to 2.
  const int column = std::clamp(static_cast<int>(point.x / size.x * kColumns), 0, kColumns - 1);
  const int row = std::clamp(static_cast<int>(point.y / size.y * kRows), 0, kRows - 1);
  if (ScratchMoney* cell = scratchPage.cells.at(static_cast<std::size_t>(row * kColumns + column)))
    cell->seeTheMoney = true;
}

// The sound outlasts the latest scratched point by 0.12 seconds, which bridges the frames between
// two points of one stroke. It also stops when the view leaves the screen or the card is settled.
void ScratchCardEffect::Update(float dt) {
  sinceScratched += dt;
  const bool atScreen = ComputerCamera::Instance && ComputerCamera::Instance->zoomOn;
  const bool scratching = atScreen && sinceScratched < 0.12f && !scratchPage.endgame;
  if (scratching && !scratchSource.IsPlaying()) scratchSource.Play();
  if (!scratching && scratchSource.IsPlaying()) scratchSource.Stop();
}

ScratchPage::ScratchPage(engine::Object& object)
    : Component(object),
      endGamePanel(Find("endGamePanel")),
      scratchPanel(Find("scratchPanel")),
      endGameImage(Find<engine::Image>("endGameImage")),
      endGameTxt(Find<engine::Text>("endGameTxt")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      resultSource(Find<engine::AudioSource>("resultSource")) {
  // The pictures of the amounts stand in the screen as hidden images, each drawn from its model.
  for (std::size_t i = 0; i < kAmounts.size(); ++i) {
    amountSprites[i] = Find<engine::Image>("sprite" + std::to_string(kAmounts[i])).GetPicture();
  }
  spriteNothing = Find<engine::Image>("spriteNothing").GetPicture();
  for (int i = 0; i < kCells; ++i) {
    cells[i] = &Find("money" + std::to_string(i + 1)).Add<ScratchMoney>(0, nullptr);
  }
  // Added after the cells, which its handler looks up through the page.
  sctrachCardEffect = &Find("cover").Add<ScratchCardEffect>(*this);
  Find<engine::Button>("BuyStrach").clicked.Listen(*this, &ScratchPage::BuyStrach);
  Find<engine::Button>("TryAgainBtn").clicked.Listen(*this, &ScratchPage::TryAgainBtn);
  Find<engine::Button>("BackScratchBtn").clicked.Listen(*this, &ScratchPage::BackScratchBtn);
}

// An amount outside kAmounts, such as the 0 of a card without a prize, gets the picture for
// nothing.
engine::Picture ScratchPage::PictureOf(int amount) const {
  const auto* found = std::find(kAmounts.begin(), kAmounts.end(), amount);
  return found == kAmounts.end() ? spriteNothing
                                 : amountSprites.at(static_cast<std::size_t>(found - kAmounts.begin()));
}

// For an even draw the chances are 20% for 20, 25% for 50, 20% for 100, 15% for 500 and 10% each
// for 1000 and 5000. A draw of 0.7 gives 500.
int ScratchPage::AmountOf(float draw) {
  if (draw >= 0.9f) return 5000;
  if (draw >= 0.8f) return 1000;
  if (draw >= 0.65f) return 500;
  if (draw >= 0.45f) return 100;
  if (draw >= 0.2f) return 50;
  return 20;
}

int ScratchPage::PrizeOf(const std::array<int, kCells>& amounts) {
  // Goes from the highest amount down, so a card with three 20s and three 500s pays 500 alone.
  for (auto amount = kAmounts.rbegin(); amount != kAmounts.rend(); ++amount) {
    if (std::count(amounts.begin(), amounts.end(), *amount) >= 3) return *amount;
  }
  return 0;
}

void ScratchPage::BuyStrach() {
  ComputerClickSfx();
  // With too little money PayStake is called just for its refusal, and StartGamble is not reached.
  if (kCardMoney.Get() < kCardPrice) return void(PayStake(kCardPrice));
  if (!StartGamble()) return;
  PayStake(kCardPrice);
  SetGame();
}

void ScratchPage::SetGame() {
  std::array<int, kCells> amounts{};
  for (int& amount : amounts) amount = AmountOf(engine::RandomFloat(0, 1));
  SetGame(amounts);
}

void ScratchPage::SetGame(const std::array<int, kCells>& amounts) {
  endGamePanel.SetActive(false);
  sctrachCardEffect->DeleteAllMaskedObj();
  endgame = false;
  scratchPanel.SetActive(true);
  for (int i = 0; i < kCells; ++i) {
    // Marks left from the last card would make Update settle the new one before it is scratched.
    cells[i]->seeTheMoney = false;
    cells[i]->amount = amounts[i];
    cells[i]->mySpriteRenderer.SetPicture(PictureOf(amounts[i]));
  }
}

// Leaving gives up an unfinished card without a refund: hiding scratchPanel stops Update from
// settling it, and the next purchase lays new amounts.
void ScratchPage::BackScratchBtn() {
  ComputerClickSfx();
  sctrachCardEffect->DeleteAllMaskedObj();
  endGamePanel.SetActive(false);
  scratchPanel.SetActive(false);
}

void ScratchPage::Update(float) {
  moneyTxt.SetText(foundation::TrailingDollars(kCardMoney.Get()));
  if (endgame || !scratchPanel.IsActive()) return;
  // One scratched point inside a cell's share of the cover is enough to count it as seen, however
  // much foil is left on it.
  if (!std::all_of(cells.begin(), cells.end(), [](const ScratchMoney* cell) { return cell->seeTheMoney; }))
    return;
  // Set before the payout, so the following frames return early and the prize is paid once.
  endgame = true;
  std::array<int, kCells> amounts{};
  for (int i = 0; i < kCells; ++i) amounts[i] = cells[i]->amount;
  const int prize = PrizeOf(amounts);
  if (prize > 0) {
    PayOut(static_cast<float>(prize));
    endGameImage.SetPicture(PictureOf(prize));
    endGameTxt.SetText(engine::Tr("You won {0}", foundation::Dollars(static_cast<float>(prize), 0)));
    resultSource.PlayOneShot(engine::Sound("scratchWin"));
  } else {
    endGameImage.SetPicture(spriteNothing);
    endGameTxt.SetText(engine::Tr("No three alike this time"));
    resultSource.PlayOneShot(engine::Sound("scratchNothing"));
  }
  endGamePanel.SetActive(true);
}

}  // namespace computer
