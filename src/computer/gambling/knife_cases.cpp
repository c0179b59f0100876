/*
 * Sells spins of a case and pays out the price of the knife that the strip stops at. The
 * constructor fills the four cases from the tuning data; Select and OpenAgain charge through Pay
 * and hand over to StartSkin, which draws a fresh strip. FixedUpdate then moves the strip, and
 * when the timer runs out WinSkins reads the cell under the pointer and pays. The flag
 * startskinsBool marks a running spin and keeps new purchases and the way back shut until it ends.
 */
#include "computer/gambling/knife_cases.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "computer/desktop/computer_click.h"
#include "computer/gambling/gambling.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/money.h"

namespace computer {
namespace {

using foundation::kCardMoney;

// The order must match the enum Case and kPrices, because a name's position here becomes the index
// into cases.
constexpr std::array<std::string_view, 4> kCaseNames{"low", "normal", "high", "rare"};
constexpr int kSkinPixels = 256;

/// The colour of a skin's bar, by what it sells for: grey, blue, violet, pink and gold.
engine::Color TierOf(float price) {
  // Limits are tested from the top and belong to the higher tier: a price of 100 is pink, 99 is
  // violet.
  if (price >= 500) return *engine::Color::FromHex("#f0c23a");
  if (price >= 100) return *engine::Color::FromHex("#e24a8a");
  if (price >= 30) return *engine::Color::FromHex("#8a4ae0");
  if (price >= 10) return *engine::Color::FromHex("#3f7fe0");
  return *engine::Color::FromHex("#9aa3ad");
}

}  // namespace

Skins::Skins(engine::Object& object)
    : Component(object), skinImage(Find<engine::Image>("skinImage")), tierBar(Find("tierBar")) {}

void Skins::SetSkin(const Knife& skin) {
  // ShowStrip calls this for all shown cells on each step, so a cell that keeps its knife skips
  // the picture and colour work. The test compares addresses, not contents.
  if (mySkin == &skin) return;
  mySkin = &skin;
  skinImage.SetPicture(skin.skinIcon);
  tierBar.Require<engine::Element>().SetFill(TierOf(skin.itemPrice));
}

SkinCase::SkinCase(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      selectCasesPanel(Find("selectCasesPanel")),
      casespinPanel(Find("casespinPanel")),
      winPanel(Find("winPanel")),
      mainBox(Find("mainBox")),
      winSkinName(Find<engine::Text>("winSkinName")),
      winSkinPrice(Find<engine::Text>("winSkinPrice")),
      cardmoneyTxt(Find<engine::Text>("cardmoneyTxt")),
      winSkinImage(Find<engine::Image>("winSkinImage")),
      mySource(Find<engine::AudioSource>("mySource")) {
  // Case lists wait here until all nodes are read, so a case may stand before the knives that it
  // names.
  std::vector<std::pair<int, std::string>> caseLists;
  for (const engine::DataNode& node : tuning.children) {
    if (node.kind == "knife") {
      knives.push_back({engine::Models::Instance->PictureOf(
                            engine::Models::Instance->UseOf(node.Text("model")), kSkinPixels),
                        node.Text("name"), node.Get<float>("price")});
    } else {
      node.ExpectKind("case");
      const auto* name = std::find(kCaseNames.begin(), kCaseNames.end(), node.Text("name"));
      if (name == kCaseNames.end()) node.Fail("name", "is not low, normal, high or rare");
      caseLists.emplace_back(static_cast<int>(name - kCaseNames.begin()), node.Text("knives"));
    }
  }
  for (const auto& [index, list] : caseLists) {
    std::istringstream ids(list);
    for (int id = 0; ids >> id;) {
      // The numbers in a case count from 1 in the order the knives are listed: 1 means knives[0].
      if (id < 1 || id > static_cast<int>(knives.size()))
        tuning.Fail("a case holds a knife that is not listed");
      // Each case holds its own copies. The strip's pointers lead into these vectors, so they must
      // not change while a strip is in use.
      cases[static_cast<std::size_t>(index)].push_back(knives[static_cast<std::size_t>(id - 1)]);
    }
  }
  // StartSkin picks an index below the case's size, which an empty case could not give.
  for (const std::vector<Knife>& contents : cases) {
    if (contents.empty()) tuning.Fail("every one of the four cases needs knives");
  }
  for (int i = 0; i < kShownCells; ++i) shown[i] = &Find("skin" + std::to_string(i + 1)).Add<Skins>();
  Find<engine::Button>("SelectLowCase").clicked.Listen(*this, &SkinCase::SelectLowCase);
  Find<engine::Button>("SelectNormalCase").clicked.Listen(*this, &SkinCase::SelectNormalCase);
  Find<engine::Button>("SelectHighCase").clicked.Listen(*this, &SkinCase::SelectHighCase);
  Find<engine::Button>("SelectRareCase").clicked.Listen(*this, &SkinCase::SelectRareCase);
  Find<engine::Button>("OpenAgain").clicked.Listen(*this, &SkinCase::OpenAgain);
  Find<engine::Button>("BackCases").clicked.Listen(*this, &SkinCase::BackCases);
  // OpenAgain looks for the chosen case among these flags, so one of them must be set from the
  // start.
  chosen[0] = true;
  ResetSkin();
}

void SkinCase::OnShow() {
  // A spin left behind ends without a result; its price stays paid.
  startskinsBool = false;
  // Must follow the lowering of the flag, because BackCases does nothing during a spin.
  BackCases();
}

// A balance that is too low goes straight to PayStake, without calling StartGamble for a spin that
// cannot be bought.
bool SkinCase::Pay(Case which) {
  const float price = kPrices.at(static_cast<std::size_t>(which));
  if (kCardMoney.Get() < price) return PayStake(price);
  if (!StartGamble()) return false;
  return PayStake(price);
}

void SkinCase::Select(Case which) {
  ComputerClickSfx();
  if (startskinsBool || !Pay(which)) return;
  // The choice changes only once the payment has gone through, so a refusal keeps the earlier case
  // for OpenAgain.
  chosen.fill(false);
  chosen.at(static_cast<std::size_t>(which)) = true;
  StartSkin(which);
}

// A refusal leaves the result where it is, with its way back.
void SkinCase::OpenAgain() {
  ComputerClickSfx();
  const auto which = static_cast<Case>(std::find(chosen.begin(), chosen.end(), true) - chosen.begin());
  if (startskinsBool || !Pay(which)) return;
  winPanel.SetActive(false);
  StartSkin(which);
}

void SkinCase::ResetSkin() {
  startskinsBool = false;
  timer = 10;
  speed = 650;
  mainBoxX = 0;
  // No real cell has this number, so the first step of a spin ticks.
  lastCell = -1;
}

void SkinCase::StartSkin(Case which) {
  ResetSkin();
  selectCasesPanel.SetActive(false);
  casespinPanel.SetActive(true);
  // The run covers about 50 times the speed, the sum of a timer falling from 10 to 0. Speeds just
  // above 650 to just under 700 give some 32,500 to 35,000 units, or 217 to 233 cells of the 280.
  speed += static_cast<float>(engine::RandomInt(1, 50));
  const std::vector<Knife>& contents = Contents(which);
  skinBoxs.clear();
  for (int i = 0; i < kStripCells; ++i) {
    skinBoxs.push_back(
        &contents[static_cast<std::size_t>(engine::RandomInt(0, static_cast<int>(contents.size())))]);
  }
  // Makes SetSkin redraw each cell, even one whose new knife is the one it showed last.
  for (Skins* cell : shown) cell->mySkin = nullptr;
  winSkin = skinBoxs[static_cast<std::size_t>(CellAtPointer())];
  ShowStrip();
  startskinsBool = true;
}

float SkinCase::PointerX() const { return mainBox.Require<engine::Element>().Frame().size.x / 2; }

// Cells start every 150 units and are 140 wide. At 293 the pointer is 3 past cell 1 and 7 before
// cell 2, so cell 1 counts; at 297 it is 7 past and 3 before, so cell 2 does. An exact middle
// stays with the left cell.
int SkinCase::CellAtPointer() const {
  const float along = PointerX() + mainBoxX;
  int cell = static_cast<int>(std::floor(along / kCellPitch));
  const float into = along - static_cast<float>(cell) * kCellPitch;
  if (into > kCellWidth && into - kCellWidth > kCellPitch - into) ++cell;
  return std::clamp(cell, 0, kStripCells - 1);
}

void SkinCase::FixedUpdate(float dt) {
  cardmoneyTxt.SetText(foundation::TrailingDollars(kCardMoney.Get()));
  if (!startskinsBool) return;
  timer -= dt;
  // The pace is speed times the time left, so it falls evenly to nothing. The last step can take
  // the timer below zero, and without the limit the strip would jump back.
  mainBoxX += dt * speed * std::max(timer, 0.0f);
  // Each cell that comes under the pointer ticks.
  const int cell = static_cast<int>(std::floor((PointerX() + mainBoxX) / kCellPitch));
  if (cell != lastCell) {
    lastCell = cell;
    mySource.PlayOneShot(engine::Sound("caseTick"), 0.25f);
  }
  ShowStrip();
  if (timer <= 0) {
    // Lowered before the win is paid, so a spin pays once.
    startskinsBool = false;
    timer = 0;
    WinSkins();
  }
}

// Nine cell objects stand in for the whole strip, starting one cell before the left edge. At
// mainBoxX 1000 they show cells 5 to 13, with cell 5 at offset -250, already out on the left.
void SkinCase::ShowStrip() {
  const int first = std::max(0, static_cast<int>(std::floor(mainBoxX / kCellPitch)) - 1);
  for (int i = 0; i < kShownCells; ++i) {
    const int cell = std::min(first + i, kStripCells - 1);
    shown[i]->SetSkin(*skinBoxs[static_cast<std::size_t>(cell)]);
    shown[i]->object.Require<engine::Element>().SetOffset(
        {static_cast<float>(cell) * kCellPitch - mainBoxX, 0});
  }
}

// The skin that the pointer stands over, or the nearer one when it stopped between two.
void SkinCase::WinSkins() {
  winSkin = skinBoxs[static_cast<std::size_t>(CellAtPointer())];
  winSkinImage.SetPicture(winSkin->skinIcon);
  winSkinName.SetText(winSkin->itemName);
  winSkinPrice.SetText(engine::Plain(winSkin->itemPrice) + "$");
  PayOut(winSkin->itemPrice);
  winPanel.SetActive(true);
  mySource.PlayOneShot(engine::Sound("caseWin"), 0.25f);
}

void SkinCase::BackCases() {
  if (startskinsBool) return;
  winPanel.SetActive(false);
  casespinPanel.SetActive(false);
  selectCasesPanel.SetActive(true);
}

}  // namespace computer
