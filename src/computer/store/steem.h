#pragma once

#include <string>
#include <utility>
#include <vector>

#include "computer/store/game_table.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"

namespace engine {
class Animator;
class RowTemplate;
}  // namespace engine

namespace computer {

class Case;
class SteamLibrary;

/// The cover of a game: its picture on its colour, and its name.
void ShowCover(engine::Object& cover, const GameEntry& game);

/// A game's tile in the store.
class Games : public engine::Component {
 public:
  Games(engine::Object& object, const GameEntry& game);

  /// Its cover, name, size and price.
  void SetGame();
  /// Which of the buy button, the downloading mark and the owned mark shows.
  void ShowState();

  const GameEntry& game;
  const std::string& gameName;
  const int price;
  const float gameGB;

 private:
  void Start() override { ShowState(); }

  engine::Text& gameNameTxt = Find<engine::Text>("gameNameTxt");
  engine::Text& priceTxt = Find<engine::Text>("priceTxt");
  engine::Object& buyBtn = Find("buyBtn");
  engine::Object& downloading = Find("downloading");
  engine::Object& complete = Find("complete");
};

/// A game's row in the downloads: it waits for a disk, then fills the room that it held on it.
class Download : public engine::Component {
 public:
  Download(engine::Object& object, Games& myGames);

  /// Its icon, name and size.
  void SetValues();
  void SelectedHdd1Btn() { SelectHdd(0); }
  void SelectedHdd2Btn() { SelectHdd(1); }
  void DownloadBtn();
  /// Goes on with a running download, by so much of a second at the line's speed.
  void Advance(float dt);

  bool Finished() const { return finished; }

  Games& myGames;
  /// Empty, "c" for the first disk or "d" for the second.
  std::string selectedHdd;
  bool startDownload = false;
  /// Gigabytes that have come.
  float progress = 0;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void SelectHdd(int disk);
  void ShowChoice();
  void Finish();

  engine::Ref<Case> myCase;  // where the room is held
  int disk = 0;
  bool finished = false;
  engine::LastValue<int> shownTenths;

  engine::Text& valueTxt = Find<engine::Text>("valueTxt");
  engine::Progress& downloadSlider = Find<engine::Progress>("downloadSlider");
  engine::Object& progressObj = Find("progressObj");
  engine::Object& completedObj = Find("completedObj");
  engine::Object& waitingObj = Find("waitingObj");
  engine::Button& downloadBtn = Find<engine::Button>("DownloadBtn");
  engine::Button& selectedHdd1Icon = Find<engine::Button>("SelectedHdd1Btn");
  engine::Button& selectedHdd2Icon = Find<engine::Button>("SelectedHdd2Btn");
};

/// The downloads list, and the room on the disks of the computer that runs.
class DownloadsPanel : public engine::Component, public engine::Shared<DownloadsPanel> {
 public:
  DownloadsPanel(engine::Object& object, SteamLibrary& library);

  /// Takes the case of the computer that runs.
  void Check();
  /// Whether the case has a disk in that place, 0 or 1.
  bool HasDisk(int disk) const;

  SteamLibrary& library;
  engine::Ref<Case> myCase;

 private:
  void OnShow() override { Check(); }
  void Update(float dt) override;

  /// `disk1Info` and `disk1Capacity`, and those of the second disk.
  struct DiskInfo {
    engine::Object& info;
    engine::Text& capacity;
    engine::Progress& bar;
    engine::LastValue<std::pair<float, int>> shown;  // used and capacity
  };
  DiskInfo disks[2] = {
      {Find("disk1Info"),
       Find<engine::Text>("disk1Capacity"),
       Find<engine::Progress>("disk1CapacityBar"),
       {}},
      {Find("disk2Info"),
       Find<engine::Text>("disk2Capacity"),
       Find<engine::Progress>("disk2CapacityBar"),
       {}},
  };
  engine::Object& noHardwareObj = Find("noHardwareObj");
  engine::Object& noDownloadsObj = Find("noDownloadsObj");
};

/// The store: a tile for every game, and a row in the downloads for every game paid for until it is owned.
class SteemManager : public engine::Component, public engine::Shared<SteemManager> {
 public:
  SteemManager(engine::Object& object, DownloadsPanel& downloads);

  void BuyGame(Games& games);

  std::vector<Games*> tiles;
  std::vector<Download*> rows;

 private:
  void Start() override;
  void Update(float dt) override;
  Download& AddRow(Games& games);

  DownloadsPanel& downloads;
  engine::RowTemplate& downloadObj;
  engine::Object& buygameArrow;
};

/// The store's window: the card's balance, its three tabs and the library that slides over the store.
class SteemApp : public engine::Component {
 public:
  explicit SteemApp(engine::Object& object);

  /// Opens the library for any value but 0, and closes it for 0.
  void SetLibrary(int value);
  /// The store's tiles or the downloads, beneath the library.
  void ShowPage(bool showDownloads);

 private:
  void Update(float dt) override;

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  engine::Animator& libraryAnimator;
  engine::Object& storePage = Find("storePage");
  engine::Object& downloadsPage = Find("downloadsPage");
  engine::LastValue<float> shownMoney;
};

}  // namespace computer
