/*
 * Takes a game from its price tag to the library. BuyGame takes the money, marks the game as
 * bought and adds a Download row, which waits until the player picks a disk with enough room. The
 * row then reserves that room and grows as SteemManager::Update advances it, and Finish stores the
 * ownership that tiles and library read. Rows and tiles reach the manager and the downloads panel
 * through their shared instances, so both must exist before a button is clicked.
 */
#include "computer/store/steem.h"

#include <algorithm>

#include "computer/apps/computer_panel.h"
#include "computer/hardware/case.h"
#include "computer/internet/internet_manager.h"
#include "computer/store/steam_library.h"
#include "engine/animation/animator.h"
#include "engine/model/models.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "player/items/item.h"

namespace computer {
namespace {

using engine::Button;
using engine::Fixed;
using engine::Plain;
using engine::Text;
using engine::Tr;
using foundation::Warn;

/// Gigabytes a second for each Mbps of the line.
constexpr float kGbPerSecondPerMbps = 0.5f * 0.05f;
constexpr std::string_view kDiskLetters[] = {"c", "d"};
// IsBought() asks for more than 4, so a value of 4 or less here would let a game be paid for
// twice.
constexpr int kBought = 50;

std::string Gigabytes(float gb) { return Plain(gb) + "GB"; }

const player::Item* DiskOf(const Case* _case, int disk) {
  // Disk 1 is the part right after `ssd1`, so the case must number its two disks in a row. Without
  // a case there is no disk either.
  return _case ? _case->PartAt(Case::ssd1 + disk) : nullptr;
}

}  // namespace

void ShowCover(engine::Object& cover, const GameEntry& game) {
  cover.Find<engine::Element>("cover").SetFill(game.color);
  cover.Find<engine::Image>("gameImage").SetPicture(engine::Models::Instance->PictureOf(game.cover));
  cover.Find<Text>("gameNameTxt").SetText(game.shownName);
}

Games::Games(engine::Object& object, const GameEntry& game)
    : Component(object), game(game), gameName(game.gameName), price(game.price), gameGB(game.gameGB) {
  SetGame();
  Find<Button>("buyBtn").clicked.Listen(*this, [this] { SteemManager::Instance->BuyGame(*this); });
}

void Games::SetGame() {
  ShowCover(object, game);
  Find<Text>("descriptionTxt").SetTranslated(game.description);
  Find<Text>("sizeTxt").SetText(Gigabytes(gameGB));
  priceTxt.SetText(std::to_string(price) + "$");
}

void Games::ShowState() {
  const bool owned = game.IsOwned();
  // Finish leaves the bought key set, so an owned game still counts as bought. Asking for
  // ownership first keeps the three marks exclusive.
  const bool bought = !owned && game.IsBought();
  buyBtn.SetActive(!owned && !bought);
  downloading.SetActive(bought);
  complete.SetActive(owned);
}

Download::Download(engine::Object& object, Games& myGames) : Component(object), myGames(myGames) {
  selectedHdd1Icon.clicked.Listen(*this, &Download::SelectedHdd1Btn);
  selectedHdd2Icon.clicked.Listen(*this, &Download::SelectedHdd2Btn);
  downloadBtn.clicked.Listen(*this, &Download::DownloadBtn);
}

void Download::SetValues() {
  const GameEntry& game = myGames.game;
  auto& gameIcon = Find<engine::Image>("gameIcon");
  gameIcon.SetPicture(engine::Models::Instance->PictureOf(game.cover));
  gameIcon.object.Parent()->Require<engine::Element>().SetFill(game.color);
  Find<Text>("gameNameTxt").SetText(game.shownName);
  Find<Text>("totalGbText").SetText(Gigabytes(game.gameGB));
}

void Download::OnShow() {
  // A choice that was not acted on is dropped each time the row is shown again. A running or
  // finished download keeps its disk marked.
  if (!startDownload && !finished) selectedHdd.clear();
  ShowChoice();
}

void Download::SelectHdd(int choice) {
  // HasDisk reads the case that Check stored, so the case is taken anew before the question.
  DownloadsPanel::Instance->Check();
  if (!DownloadsPanel::Instance->HasDisk(choice)) return Warn(Tr("No connected hardware found"));
  selectedHdd = kDiskLetters[choice];
  ShowChoice();
}

void Download::ShowChoice() {
  selectedHdd1Icon.SetOn(selectedHdd == kDiskLetters[0]);
  selectedHdd2Icon.SetOn(selectedHdd == kDiskLetters[1]);
}

void Download::DownloadBtn() {
  if (startDownload || finished) return;
  if (selectedHdd.empty()) return Warn(Tr("You must choose the disk to install"));
  const int choice = selectedHdd == kDiskLetters[0] ? 0 : 1;
  // The disk may have gone since it was chosen, with the computer that it was in.
  DownloadsPanel& downloads = *DownloadsPanel::Instance;
  downloads.Check();
  if (!downloads.HasDisk(choice)) {
    selectedHdd.clear();
    ShowChoice();
    return Warn(Tr("No connected hardware found"));
  }
  // HasDisk has just found a part, so there is a case to dereference and the part below is not
  // null.
  Case& _case = *downloads.myCase;
  const float freeSpace =
      static_cast<float>(DiskOf(&_case, choice)->hddCapacity) - _case.hddCurrentCapacity[choice];
  // A disk of 100 with 80 in use has 20 free: a game of 20 still fits, one of 20.5 does not.
  if (myGames.gameGB > freeSpace) return Warn(Tr("No free space on selected disk"));

  startDownload = true;
  // Kept apart from the panel's case, which Check may replace while the download runs. Finish must
  // settle the room in the case where it was reserved.
  myCase = _case;
  disk = choice;
  _case.ReserveSpace(disk, myGames.gameGB);
  waitingObj.SetActive(false);
  progressObj.SetActive(true);
  downloadSlider.SetMax(myGames.gameGB);
  downloadSlider.SetValue(0);
  valueTxt.SetText(Fixed(0, 1) + "GB");
}

void Download::Advance(float dt) {
  if (!startDownload) return;
  // The factor is 0.5 * 0.05 = 0.025, so a speed of 40 brings 1 GB a second, and a game of 30 GB
  // takes 30 seconds.
  progress += dt * InternetManager::Instance->currentDownloadSpeed * kGbPerSecondPerMbps;
  if (progress >= myGames.gameGB) Finish();
}

void Download::Finish() {
  // Cleared first, so that Advance passes this row by from now on and the download cannot finish
  // twice.
  startDownload = false;
  finished = true;
  // The last step may overshoot the size, so progress is set back to exactly the whole game.
  progress = myGames.gameGB;
  // Stored before ShowState and CheckGamesList below, since both read this key to decide what to
  // show.
  myGames.game.OwnershipKey().Set(GameEntry::kOwned);
  // The case may be gone by now. The game is owned all the same, and only the settling of the room
  // is left out.
  if (myCase) myCase->KeepReservedSpace(disk, myGames.gameGB);
  myGames.ShowState();
  progressObj.SetActive(false);
  completedObj.SetActive(true);
  DownloadsPanel::Instance->library.CheckGamesList();
}

void Download::Update(float) {
  // Compared in whole tenths: 3.12 and 3.18 both give 31, so the slider and the text are left
  // alone until 3.2.
  if (!startDownload || !shownTenths.Changes(static_cast<int>(progress * 10))) return;
  downloadSlider.SetValue(progress);
  valueTxt.SetText(Fixed(progress, 1) + "GB");
}

DownloadsPanel::DownloadsPanel(engine::Object& object, SteamLibrary& library)
    : Component(object), library(library) {}

void DownloadsPanel::Check() { myCase = ComputerPanel::Instance->CurrentCase(); }

bool DownloadsPanel::HasDisk(int disk) const { return DiskOf(myCase.Get(), disk) != nullptr; }

void DownloadsPanel::Update(float) {
  Check();
  const Case* _case = myCase.Get();
  noHardwareObj.SetActive(!_case);
  for (const int disk : {0, 1}) {
    const player::Item* part = DiskOf(_case, disk);
    disks[disk].info.SetActive(part != nullptr);
    if (!part) continue;
    // A part can only come from a case, so `_case` is not null past the check above.
    const float used = _case->hddCurrentCapacity[disk];
    // Redrawn when either number differs, so a swapped disk with the same use still gets its new
    // capacity.
    if (!disks[disk].shown.Changes({used, part->hddCapacity})) continue;
    disks[disk].capacity.SetText(Plain(used) + "/" + std::to_string(part->hddCapacity) + "GB");
    disks[disk].bar.SetMax(static_cast<float>(part->hddCapacity));
    disks[disk].bar.SetValue(used);
  }
  noDownloadsObj.SetActive(SteemManager::Instance->rows.empty());
}

SteemManager::SteemManager(engine::Object& object, DownloadsPanel& downloads)
    : Component(object),
      downloads(downloads),
      downloadObj(Find<engine::RowTemplate>("downloadObj")),
      buygameArrow(Find("buygameArrow")) {
  auto& gameObj = Find<engine::RowTemplate>("gameObj");
  for (const GameEntry& game : GameTable()) {
    Games& tile = gameObj.Add<Games>(game);
    tile.object.name = game.id;
    tiles.push_back(&tile);
  }
}

void SteemManager::Start() {
  // A game paid for whose download was left comes back to be downloaded again, at no charge.
  for (Games* tile : tiles) {
    // The row comes back with no progress and no disk, so the player chooses a disk again and the
    // download runs from 0.
    if (tile->game.IsBought() && !tile->game.IsOwned()) AddRow(*tile);
  }
}

void SteemManager::BuyGame(Games& games) {
  const GameEntry& game = games.game;
  // A game already paid for is never charged again. Its tile is only brought up to date.
  if (game.IsOwned() || game.IsBought()) return games.ShowState();
  if (!foundation::TryPay(foundation::kCardMoney, static_cast<float>(games.price)))
    return Warn(Tr("Not enough balance on credit card"));
  game.BoughtKey().Set(kBought);  // in the commit that takes the money
  games.ShowState();
  AddRow(games);
  buygameArrow.SetActive(true);
}

Download& SteemManager::AddRow(Games& games) {
  Download& row = downloadObj.Add<Download>(games);
  row.object.name = games.game.id;
  row.SetValues();
  // Finish does not take the row out again. A finished row stays in the list, and advancing it
  // does nothing.
  rows.push_back(&row);
  return row;
}

void SteemManager::Update(float dt) {
  // They run whichever page of the store is in front, and wait while its window is closed.
  for (Download* row : rows) row->Advance(dt);
}

SteemApp::SteemApp(engine::Object& object)
    : Component(object), libraryAnimator(Find<engine::Animator>("libraryPanel")) {
  Find<engine::Toggle>("storeTab").changed.Listen(*this, [this](bool on) {
    if (on) SetLibrary(0), ShowPage(false);
  });
  Find<engine::Toggle>("libraryTab").changed.Listen(*this, [this](bool on) {
    // The page beneath is left as it was, since the library only slides over it.
    if (on) SetLibrary(1);
  });
  Find<engine::Toggle>("downloadsTab").changed.Listen(*this, [this](bool on) {
    if (on) SetLibrary(0), ShowPage(true);
  });
}

void SteemApp::SetLibrary(int value) { libraryAnimator.SetBool("open", value != 0); }

void SteemApp::ShowPage(bool showDownloads) {
  storePage.SetActive(!showDownloads);
  downloadsPage.SetActive(showDownloads);
  if (showDownloads) Find("buygameArrow").SetActive(false);
}

void SteemApp::Update(float) {
  const float money = foundation::kCardMoney.Get();
  if (shownMoney.Changes(money)) moneyTxt.SetText(foundation::TrailingDollars(money));
}

}  // namespace computer
