/*
 * Plays the puzzle through its window and its page's buttons, and checks the open level, the
 * stored one, the coins, the guards, the controls and the camera. The stored number ties these
 * together: a new game sets it to 0, a finished level moves it on, and going on opens the level it
 * names. The fixture stops at the title page, so a test has to start a game before it asks for the
 * square or anything else in a level. The last test needs no desktop and checks only how a
 * picture's width is worked out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/panel_stats.h"
#include "engine/data/data_files.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "games/darksuls/dark_suls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"

namespace games {
namespace {

/// Seated at the running computer with the puzzle's window open, before a game is started.
class DarkSulsTest : public DesktopTest {
 protected:
  static computer::PanelStats& Window(std::string_view id) {
    for (const auto& window : engine::SceneRoot().Find("windows").Children()) {
      if (window->name == id) return window->Require<computer::PanelStats>();
    }
    throw std::runtime_error("no window " + std::string(id));
  }

  DarkSulsTest() {
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.1");
  }

  /// Starts by the window's button, through its loading bar.
  void Start(bool goOn = false) {
    // Going on needs a stored level, as that button does not open the loading panel without one.
    // The 17 seconds outlast the loading bar on either way.
    goOn ? page.LoadNewGameButton() : page.StartNewGameButton();
    Play("wait 17");
  }

  // Looked up on each call, because a level that starts again brings a new square. It needs an
  // open level, as the pointer is not checked; Tagged() hands the pointer out and suits a thing
  // that may be gone.
  engine::Object& Square() const { return *FindTagged(game.object, "SoulsPlayer"); }
  engine::Object* Tagged(std::string_view tag) const { return FindTagged(game.object, tag); }
  /// Puts the square there; its body goes with it, and the next step tells what it touches.
  void MoveSquareTo(engine::Vec3 place) {
    Square().SetPosition(place + engine::Vec3(0, 0, -0.05f));
    Play("wait 0.05");
  }
  void MoveSquareTo(const engine::Object& thing) { MoveSquareTo(thing.Position()); }
  std::size_t OpenLevels() const {
    std::size_t count = 0;
    // A level counts only while it is active. The tests let a moment pass before they ask, so that
    // opening and closing have taken effect.
    for (const auto& child : game.object.Children())
      count += child->name.starts_with("level") && child->IsActive();
    return count;
  }

  // The order of these three matters: members are initialised as declared, and the page is found
  // in the window and the game in the page.
  computer::PanelStats& window = Window("darksuls");
  DarkSulsPage& page = window.object.Require<DarkSulsPage>();
  DarkSuls& game = page.darkSuls;
};

TEST_F(DarkSulsTest, ANewGameStoresTheFirstLevelAndEachLevelDoneTheNext) {
  EXPECT_FALSE(kDarkSulsLevel.Exists());
  Start();
  EXPECT_EQ(kDarkSulsLevel.Get(), 0);
  EXPECT_EQ(game.currentLevelNumber, 0);
  EXPECT_EQ(game.levelTxt.GetText(), "Level 1");
  // The coins are counted some time after the level opens, so the counter is read a second later.
  Play("wait 1");
  EXPECT_EQ(game.coinTxt.GetText(), "0/1");

  game.LevelCompleted();
  EXPECT_EQ(kDarkSulsLevel.Get(), 1);
  EXPECT_EQ(game.currentLevelNumber, 1);
  Play("wait 0.1");
  EXPECT_EQ(OpenLevels(), 1u);

  // After the last level the store holds one past it, and nothing opens, then or on going on.
  game.OpenLevel(DarkSuls::kLevelCount - 1);
  game.LevelCompleted();
  Play("wait 0.1");
  // Levels count from 0, so the last is kLevelCount - 1 and this stored value names none.
  EXPECT_EQ(kDarkSulsLevel.Get(), DarkSuls::kLevelCount);
  EXPECT_EQ(OpenLevels(), 0u);
  EXPECT_EQ(game.coinTxt.GetText(), "");
  game.LoadMyLevel();
  Play("wait 0.1");
  EXPECT_EQ(OpenLevels(), 0u);
}

TEST_F(DarkSulsTest, GoingOnOpensTheStoredLevelAndNothingForANumberThatIsNoLevel) {
  page.LoadNewGameButton();
  EXPECT_FALSE(window.object.Find("loadingPanel").IsActive()) << "nothing is stored yet";
  EXPECT_FALSE(window.object.Find("LoadNewGameButton").IsActive());

  // One number below the range and two beyond it. LoadMyLevel is called directly, which spares the
  // wait for the loading bar.
  for (const int stored : {-1, 31, 99}) {
    kDarkSulsLevel.Set(stored);
    game.LoadMyLevel();
    Play("wait 0.1");
    EXPECT_EQ(OpenLevels(), 0u) << stored;
  }
  kDarkSulsLevel.Set(7);
  // The page needs a moment to notice the stored level and show its button.
  Play("wait 0.1");
  EXPECT_TRUE(window.object.Find("LoadNewGameButton").IsActive());
  Start(true);
  EXPECT_EQ(game.currentLevelNumber, 7);
  EXPECT_EQ(OpenLevels(), 1u);
  EXPECT_EQ(kDarkSulsLevel.Get(), 7);
}

TEST_F(DarkSulsTest, StartingWhileALevelIsOpenClosesItFirst) {
  Start();
  game.OpenLevel(3);
  game.StartNewGame();
  Play("wait 0.1");
  EXPECT_EQ(OpenLevels(), 1u);
  // The scene and the game's own list are checked apart, since a level closed in one could linger
  // in the other.
  EXPECT_EQ(game.instateadlevels.size(), 1u);
  EXPECT_EQ(game.currentLevelNumber, 0);

  page.QuitGameButton();
  Play("wait 0.1");
  EXPECT_EQ(OpenLevels(), 0u);
  EXPECT_TRUE(window.object.Find("menu").IsActive());
  EXPECT_EQ(kDarkSulsLevel.Get(), 0) << "the level reached stays for going on";
}

TEST_F(DarkSulsTest, TheGateOpensOnlyOnceEveryCoinIsTaken) {
  Start();
  // Reads the same data as the game, so the gate and the start are found even if the level is
  // redrawn.
  const DarkSulsLevel first = ReadDarkSulsLevels(engine::LoadData("tuning/darksuls_levels.xml"))[0];
  const auto place = [this](Cell cell) {
    // Adding a half gives the middle of the cell: cell (3, 2) lies at (3.5, 2.5) from the game's
    // object.
    return game.object.Position() + engine::Vec3(cell.x + 0.5f, cell.y + 0.5f, 0);
  };
  const engine::Vec3 gate = place(first.goal[0]);
  MoveSquareTo(gate);
  Play("wait 0.3");
  EXPECT_EQ(game.currentLevelNumber, 0) << "shut too before the coins have been counted";
  // Takes the square out of the gate while the coins are counted, so that the next move enters it
  // anew.
  MoveSquareTo(place(first.start));
  Play("wait 1");
  MoveSquareTo(gate);
  Play("wait 0.3");
  EXPECT_EQ(game.currentLevelNumber, 0);
  EXPECT_EQ(kDarkSulsLevel.Get(), 0);

  MoveSquareTo(*Tagged("darksulscoin"));
  Play("wait 0.05");
  EXPECT_EQ(Tagged("darksulscoin"), nullptr);
  EXPECT_EQ(game.coinTxt.GetText(), "1/1");
  // This move waits 0.05 seconds itself, short of the tenth that the gate asks for; the 0.1 below
  // brings the stay to 0.15.
  MoveSquareTo(gate);
  EXPECT_EQ(game.currentLevelNumber, 0) << "a tenth of a second in the gate first";
  Play("wait 0.1");
  EXPECT_EQ(game.currentLevelNumber, 1);
  EXPECT_EQ(kDarkSulsLevel.Get(), 1);
}

TEST_F(DarkSulsTest, AGuardsTouchEndsTheTryAndTheLevelStartsAgainAfterAWhile) {
  kDarkSulsLevel.Set(1);
  Start(true);
  Play("wait 1");
  // The Ref turns empty once its object is destroyed, so the test can ask after the old square
  // when it is gone; a plain reference would dangle.
  const engine::Ref<engine::Object> square = Square();
  MoveSquareTo(*Tagged("enemy"));
  EXPECT_FALSE(square->IsActive());
  // With the 0.05 seconds of the move this makes 1.05 since the touch, still under 1.2. The next
  // wait brings it to 1.35, when the old square must be gone and a new one in its place.
  Play("wait 1");
  EXPECT_TRUE(square) << "not before 1.2 seconds";
  Play("wait 0.3");
  EXPECT_FALSE(square);
  ASSERT_NE(Tagged("SoulsPlayer"), nullptr);
  EXPECT_EQ(game.currentLevelNumber, 1);
  EXPECT_EQ(OpenLevels(), 1u);
}

TEST_F(DarkSulsTest, TheTouchLayerAndTheKeysAreTheGamesOnlyWhileItIsPlayed) {
  engine::Object& layer = window.object.Find("gameControls");
  EXPECT_FALSE(layer.IsActive()) << "on the title page";
  Start();
  EXPECT_TRUE(layer.IsActive());

  const engine::Vec3 square = Square().Position();
  const engine::Vec3 walker = player::PlayerController::Instance->object.Position();
  Play("key D 1");
  EXPECT_GT(Square().Position().x - square.x, 1);
  EXPECT_LT(glm::distance(player::PlayerController::Instance->object.Position(), walker), 0.01f);

  window.SetMinimized(true);
  // Also gives the square time to come to rest, so that leftover motion is not taken for an answer
  // to the key.
  Play("wait 1");
  EXPECT_FALSE(layer.IsActive());
  const engine::Vec3 resting = Square().Position();
  Play("key D 0.5");
  EXPECT_LT(glm::distance(Square().Position(), resting), 0.01f);
}

TEST_F(DarkSulsTest, TheCameraDrawsByHandAtTheDefaultRate) {
  Start();
  engine::Object& view = game.object.Find("camera");
  EXPECT_FALSE(view.Require<engine::Camera>().drawsEveryFrame);
  EXPECT_EQ(view.Require<ManuelCameraRenderer>().fps, 20);
}

// The counter over the picture is never the rate itself, but one or two off it either way, and it changes.
TEST_F(DarkSulsTest, TheRateShownIsALittleOffTheRateItDrawsAt) {
  Start();
  const auto& fpsTxt = window.object.Find<engine::Text>("fpsTxt");
  std::set<std::string> shown;
  // Forty looks cover a minute, long enough for the counter to change many times. Around a rate of
  // 20 it may show 18, 19, 21 or 22, and at least three of these must turn up.
  for (int look = 0; look < 40; ++look) {
    Play("wait 1.5");
    shown.insert(fpsTxt.GetText());
  }
  EXPECT_THAT(shown, testing::IsSubsetOf({"18", "19", "21", "22"}));
  EXPECT_GE(shown.size(), 3u);
}

TEST_F(DarkSulsTest, TheCameraLeadsTheSquareTheWayItLastWent) {
  Start();
  const engine::Object& view = game.object.Find("camera");
  const auto& move = view.Require<CameraMove>();
  // Works out the distance afresh on each call and drops the depth, in which the camera stands
  // apart from the square.
  const auto lead = [&] { return engine::Vec2(view.Position() - Square().Position()); };
  Play("wait 4");
  EXPECT_NEAR(lead().x, move.offset.x, 0.1f) << "ahead to the right at first";
  EXPECT_NEAR(lead().y, move.offset.y, 0.1f);

  // The square then stands still for 4 seconds while the camera settles, so the side must be
  // remembered after the key is let go. Only x is mirrored: an offset of (2, 1) becomes a lead of
  // (-2, 1).
  Play("key A 0.6");
  Play("wait 4");
  EXPECT_TRUE(move.faceLeft);
  EXPECT_NEAR(lead().x, -move.offset.x, 0.1f) << "ahead to the left once it has gone left";
  EXPECT_NEAR(lead().y, move.offset.y, 0.1f);
}

// A game's picture takes the shape of the room that shows it, so that no band is left beside it.
TEST(PictureFitTest, ThePictureIsAsWideAsItsRoomForItsHeight) {
  // The width is the height times the room's shape: 512 * 1200 / 600 = 1024. The last argument is
  // the width kept for a room without a size, and the 1 given here would show if it were used by
  // mistake.
  EXPECT_EQ(PictureFit::WidthFor({1200, 600}, 512, 1), 1024);
  EXPECT_EQ(PictureFit::WidthFor({900, 600}, 720, 1), 1080);
  EXPECT_EQ(PictureFit::WidthFor({0, 0}, 720, 1280), 1280) << "a room not laid out yet keeps the picture";
  // A room this flat would ask for a width of 720 million, so the result stops at the limit.
  EXPECT_EQ(PictureFit::WidthFor({1e6f, 1}, 720, 1280), PictureFit::kWidest);
}

}  // namespace
}  // namespace games
