/*
 * Drives the in-game store through its real windows and checks buying, downloading, owning and
 * opening a game. The fixture opens the store window before each test. A purchase takes money from
 * the card and appends a row to the download list; that row needs a disk before it can start, then
 * holds room on the disk while its progress advances. Finishing writes a stored status under the
 * game's name, and the library lists a game by that status. Card balance, disk usage and stored
 * keys are shared state, so the tests set them just before they matter.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "computer/internet/internet_manager.h"
#include "computer/store/steam_library.h"
#include "computer/store/steem.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;
using testing::HasSubstr;

class GameStore : public DesktopTest {
 protected:
  GameStore() { OpenStore(); }

  void OpenStore() {
    ComputerCamera::Instance->OpenComputerPanel(Window("steem"));
    Play("wait 0.1");
  }
  static PanelStats& Window(std::string_view name) {
    return MonitorCanvasObj::Instance->desktop.Find("windows/" + std::string(name)).Require<PanelStats>();
  }
  // The name must match a tile exactly, because the search result is dereferenced without a check
  // for the end.
  static Games& Tile(std::string_view gameName) {
    const auto& tiles = SteemManager::Instance->tiles;
    return **std::ranges::find_if(tiles, [&](const Games* tile) { return tile->gameName == gameName; });
  }
  static std::vector<Download*>& Rows() { return SteemManager::Instance->rows; }
  static Case& RunningCase() { return *ComputerPanel::Instance->CurrentCase(); }
  /// What the screen says in a moment, once the last warning has gone.
  std::string Shows(const std::function<void()>& act) {
    Play("wait 2");
    act();
    return Play("wait 0.1\nscreen");
  }
  /// Buys a game with money to spare, and starts it on the first disk.
  Download& Downloading(std::string_view gameName) {
    // This overwrites the balance, so a test that calls the helper twice sees only the second
    // price missing from 1000.
    kCardMoney.Set(1000);
    SteemManager::Instance->BuyGame(Tile(gameName));
    // A purchase appends its row, so the newest one is at the back. The disk has to be chosen
    // before the download button, which refuses to start without one.
    Download& row = *Rows().back();
    row.SelectedHdd1Btn();
    row.DownloadBtn();
    return row;
  }
  // A million seconds is far beyond the length of these downloads, so a single call completes the
  // row without running frames.
  static void Finish(Download& row) { row.Advance(1e6f); }
};

// The first string of each pair is also the key under which a finished game is stored, so changing
// it would cut a saved game off from its owner. The match ignores order but is exact in content: a
// ninth game needs a new pair here and both counts below raised.
TEST_F(GameStore, SellsTheEightGamesUnderTheNamesThatKeepThemOwned) {
  std::vector<std::pair<std::string, std::string>> games;
  for (const GameEntry& game : GameTable()) games.emplace_back(game.gameName, game.id);
  EXPECT_THAT(games, testing::UnorderedElementsAre(
                         std::pair("ThePastOfUs", "thepastofus"), std::pair("DarkSuls", "darksuls"),
                         std::pair("TheMitcher", "themitcher"), std::pair("Cyberprank", "cyberprank"),
                         std::pair("RocketSoccer", "rocketsoccer"), std::pair("FallGang", "fallgang"),
                         std::pair("Countar Strika", "countarstrika"), std::pair("Zifa", "zifa")));
  EXPECT_EQ(SteemManager::Instance->tiles.size(), 8u);
  EXPECT_EQ(SteamLibrary::Instance->gameNames.size(), 8u);
}

TEST_F(GameStore, AGameIsPaidForOnceAndCannotBeBoughtAgainWhileItComesOrIsOwned) {
  Games& tile = Tile("DarkSuls");
  // Half a unit short of the price proves the lower side of the limit; the exact price further
  // down proves that the comparison lets an equal balance through.
  kCardMoney.Set(tile.price - 0.5f);
  EXPECT_THAT(Shows([&] { SteemManager::Instance->BuyGame(tile); }),
              HasSubstr("Not enough balance on credit card"));
  EXPECT_TRUE(Rows().empty());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), tile.price - 0.5f);

  kCardMoney.Set(static_cast<float>(tile.price));
  Play("tap @buyBtn:1");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0) << "the whole balance is enough";
  EXPECT_EQ(tile.game.BoughtKey().Get(), 50) << "stored in the commit that takes the money";
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_FALSE(tile.object.Find("buyBtn").IsActive());
  EXPECT_TRUE(tile.object.Find("downloading").IsActive());

  // Plenty of money rules out an empty card as the reason for the refusals. One call comes while
  // the row is pending and one after it has finished, and the single balance check afterwards
  // covers both.
  kCardMoney.Set(1000);
  SteemManager::Instance->BuyGame(tile);
  Download& row = *Rows().back();
  row.SelectedHdd1Btn();
  row.DownloadBtn();
  Finish(row);
  SteemManager::Instance->BuyGame(tile);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000) << "neither while it comes nor once it is owned";
  // The finished row stays in the list, so a count of one means that neither refused purchase
  // added another.
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(tile.object.Find("complete").IsActive());
}

TEST_F(GameStore, ADownloadStartsOnlyOnADiskThatIsThereWithRoomForAllOfIt) {
  kCardMoney.Set(1000);
  Games& tile = Tile("Zifa");
  SteemManager::Instance->BuyGame(tile);
  Download& row = *Rows().back();
  Case& _case = RunningCase();
  const float capacity = static_cast<float>(_case.PartAt(Case::ssd1)->hddCapacity);

  EXPECT_THAT(Shows([&] { row.DownloadBtn(); }), HasSubstr("You must choose the disk to install"));
  EXPECT_THAT(Shows([&] { row.SelectedHdd2Btn(); }), HasSubstr("No connected hardware found"));
  EXPECT_EQ(row.selectedHdd, "");

  row.SelectedHdd1Btn();
  EXPECT_EQ(row.selectedHdd, "c");
  // hddCurrentCapacity counts the room in use, not the room left. With a disk of 100 and a game of
  // 30, this sets 70.5, which leaves 29.5 and is half a gigabyte too little.
  _case.hddCurrentCapacity[0] = capacity - tile.gameGB + 0.5f;
  EXPECT_THAT(Shows([&] { row.DownloadBtn(); }), HasSubstr("No free space on selected disk"));
  EXPECT_FALSE(row.startDownload);

  // The part is lifted out after the disk was chosen, so the download button has to look at the
  // hardware again instead of relying on the earlier choice. The saved copy is put back for the
  // last step.
  const player::StoredItem disk = _case.items[Case::ssd1];
  _case.items[Case::ssd1] = {};
  EXPECT_THAT(Shows([&] { row.DownloadBtn(); }), HasSubstr("No connected hardware found"))
      << "the chosen disk went before the download started";
  EXPECT_FALSE(row.startDownload);
  _case.items[Case::ssd1] = disk;

  // Now the free room equals the game's size. In the example of 100 and 30, use goes from 70 to
  // exactly 100 as soon as the download starts.
  _case.hddCurrentCapacity[0] = capacity - tile.gameGB;
  row.SelectedHdd1Btn();
  row.DownloadBtn();
  EXPECT_TRUE(row.startDownload) << "a game as big as the room left fits";
  EXPECT_FLOAT_EQ(_case.hddCurrentCapacity[0], capacity) << "held for the whole download at once";
}

TEST_F(GameStore, ADownloadRunsAtTheLinesSpeedWhileTheStoreIsOpenAndThenTheGameIsOwned) {
  InternetManager::Instance->currentDownloadSpeed = 2;
  Download& row = Downloading("ThePastOfUs");
  const float size = row.myGames.gameGB;  // 55 GB: 0.05 GB a second at 2 Mbps
  Play("wait 10");
  EXPECT_NEAR(row.progress, 0.5f, 0.01f);
  Window("steem").ClosePanel();
  Play("wait 10");
  EXPECT_NEAR(row.progress, 0.5f, 0.01f) << "it waits while the window is closed";
  OpenStore();
  Play("tap @storeTab\nwait 10");
  EXPECT_NEAR(row.progress, 1, 0.02f) << "and runs behind the store's own tiles";

  // About 1 GB is done, so 54 GB remain, or 1080 seconds at 0.05 GB a second. Stopping one second
  // early leaves the row near 54.95 GB, and the next 1.5 seconds add 0.075 GB and carry it past
  // 55.
  row.Advance((size - 1) / 0.05f - 1);
  EXPECT_FALSE(row.Finished());
  // The stored status must not appear early, since the library would then list a game that is
  // still coming.
  EXPECT_NE(engine::Key<std::string>("ThePastOfUs").Get(), "copleted");
  row.Advance(1.5f);
  EXPECT_TRUE(row.Finished());
  EXPECT_EQ(engine::Key<std::string>("ThePastOfUs").Get(), "copleted");
  EXPECT_FLOAT_EQ(engine::Key<float>("ssd1CurrentCapacity").Of(RunningCase().object.name).Get(), size)
      << "the room of a game that is owned is kept with it";
  Play("tap @libraryTab\nwait 0.5");
  EXPECT_THAT(Play("screen"), HasSubstr("The Past of Us"));
}

TEST_F(GameStore, AGameLeftWhileItCameIsDownloadedAgainForFreeAndHoldsNoRoomMeanwhile) {
  Download& owned = Downloading("DarkSuls");
  Finish(owned);
  Downloading("Cyberprank");
  // Sizes, balance and the case's name are copied out before the restart, and everything after it
  // is looked up afresh, so no check leans on a reference from the earlier scene.
  const float ownedSize = owned.myGames.gameGB;
  const float cardAfterPaying = kCardMoney.Get();
  // Use counts the finished game and the unfinished one together, because room is taken when a
  // download starts.
  EXPECT_FLOAT_EQ(RunningCase().hddCurrentCapacity[0], ownedSize + Tile("Cyberprank").gameGB);
  foundation::SaveManager::Instance->Save();  // the night, while it comes
  const std::string caseName = RunningCase().object.name;
  Play("wait 0.1\nrestart\ncontinue\nwait 1\ndesktop");

  EXPECT_FLOAT_EQ(kCardMoney.Get(), cardAfterPaying);
  Case* _case = nullptr;
  engine::SceneRoot().ForEachBelow<Case>([&](Case& each) {
    if (each.object.name == caseName) _case = &each;
  });
  // Stops the test here if no case carries the saved name, before the pointer is dereferenced.
  ASSERT_TRUE(_case);
  EXPECT_FLOAT_EQ(_case->hddCurrentCapacity[0], ownedSize) << "only what is owned holds room";
  OpenStore();
  // Two games were bought, but only the unfinished one gets a row after loading; the finished one
  // is known by its stored status alone.
  ASSERT_EQ(Rows().size(), 1u);
  Download& again = *Rows()[0];
  EXPECT_EQ(again.myGames.gameName, "Cyberprank");
  EXPECT_FALSE(again.startDownload) << "it waits for a disk again";
  EXPECT_FALSE(Tile("Cyberprank").object.Find("buyBtn").IsActive());
  SteemManager::Instance->BuyGame(Tile("Cyberprank"));
  EXPECT_FLOAT_EQ(kCardMoney.Get(), cardAfterPaying) << "it is not paid for twice";
  again.SelectedHdd1Btn();
  again.DownloadBtn();
  Finish(again);
  EXPECT_EQ(engine::Key<std::string>("Cyberprank").Get(), "copleted");
  EXPECT_TRUE(Tile("DarkSuls").object.Find("complete").IsActive());
}

TEST_F(GameStore, TheLibraryListsWhatIsStoredAsCopletedAndOpensTheGamesThatHaveAWindow) {
  SteamLibrary& library = *SteamLibrary::Instance;
  // games and gameNames run in parallel, so the position of a name gives the entry that belongs to
  // it.
  engine::Object& entry =
      *library.games[std::ranges::find(library.gameNames, "Zifa") - library.gameNames.begin()];
  // The comparison is exact in spelling and case, and the odd spelling is the one that a finished
  // download stores. It comes last in the list so that the game remains listed for the tap on its
  // play button below.
  for (const std::string_view value : {"", "completed", "Copleted", "copleted"}) {
    engine::Key<std::string>("Zifa").Set(value);
    library.CheckGamesList();
    EXPECT_EQ(entry.IsActive(), value == "copleted") << value;
  }
  Play("tap @libraryTab\nwait 0.5\ntap @playBtn");
  EXPECT_EQ(library.openedGame, "zifa");
  EXPECT_THAT(Play("screen"), HasSubstr("@StartNewGameButton")) << "the football game's window is open";
  // The window passed in exists, which leaves the unknown game as the cause of the error.
  EXPECT_THROW(library.AddGame("nosuchgame", Window("wallpapers")), engine::DataError);

  MonitorCanvasObj::Instance->CaseStop(false);
  EXPECT_EQ(library.openedGame, "") << "switching the computer off closes the game";
}

TEST_F(GameStore, WithoutARunningComputerTheDownloadsSayThatThereIsNoHardware) {
  kCardMoney.Set(1000);
  SteemManager::Instance->BuyGame(Tile("FallGang"));
  Play("tap @downloadsTab\nwait 0.2");
  // Checked first with the case still connected, so the message seen later can be put down to its
  // removal.
  EXPECT_THAT(Play("screen"), testing::Not(HasSubstr("No connected hardware found")));
  MonitorCanvasObj::Instance->myCase = nullptr;
  Play("wait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("No connected hardware found"));
  EXPECT_THAT(Shows([] { Rows().back()->SelectedHdd1Btn(); }), HasSubstr("No connected hardware found"));
  EXPECT_EQ(Rows().back()->selectedHdd, "");
}

}  // namespace
}  // namespace computer
