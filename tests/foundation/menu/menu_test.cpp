/*
 * Drives the main menu and the pause menu by script and checks the stored keys, the visible texts
 * and the live engine settings. The main menu tests start without a game scene, while the pause
 * menu ones start inside the main scene. Several tests restart or load a scene, so that a setting
 * has to come back from the store and not from memory. One test repeats whole visits to the game
 * and compares the heap in use.
 */
#include <fmt/core.h>

#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/text/translation.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

using engine::Display;
using engine::Store;
using engine::Time;
using testing::HasSubstr;

using Menu = GameTestBase;

TEST_F(Menu, ANewGameWipesAllButTheMenusSettingsAndOnlyOnceConfirmed) {
  EXPECT_THAT(Play("screen"), HasSubstr(R"(@loadGameBtn "Continue" [disabled])"));
  // Cancel comes first, and money must still be 50 after it. Only the confirmed question wipes the
  // store, and the gender is chosen after that.
  Play(R"(
    expect key language == english
    set savedgamestatus string gameissaved
    set money float 50
    set bloom int 10
    tap @OpenOptionsPanel
    wait 0.3
    tap "Deutsch"
    slide @mainMenuVolumeSlider 0
    tap @qualityDropdown
    tap "Hoch"
    tap @removeGrassToggle
    tap @antialisingToggle
    tap @CloseOptionsPanel
    wait 0.3
    tap @StartGame
    wait 0.3
    tap @CancelAreYouSureNewGame
    wait 0.3
    expect key money == 50
    tap @StartGame
    wait 0.3
    tap @AreYouSureNewGame
    wait 0.3
    tap @SetWoman
  )");
  // Each value has the type it is stored with, since the comparison is with the whole stored
  // value: the quality is the int 2, the volume the float 0.
  const std::pair<const char*, Store::Value> kept[] = {
      {"language", "german"},
      {"mainmenuvolume", 0.0f},
      {"setgamequality", 2},
      {"resolutionIndex", 1},
      {"fullscreenstatus", "nofullscreen"},
      {"grassStatus", "removegrass"},
      {"antialiasing", 10},
      {"playergender", "woman"},
  };
  for (const auto& [key, value] : kept)
    EXPECT_THAT(Store::Instance->Find(key), testing::Pointee(value)) << key;
  for (const char* key : {"savedgamestatus", "money", "bloom"})
    EXPECT_FALSE(Store::Instance->Find(key)) << key;
  EXPECT_EQ(engine::Tr("FREE"), "FREI");
  EXPECT_EQ(Display::Instance->quality, engine::Quality::high);
}

TEST_F(Menu, EscapeClosesTheOpenListThenItsPanelAndAnswersNoToAQuestion) {
  // Each Escape closes one layer. After the first, High is gone with the open list, but Medium
  // stays as the dropdown's current choice. The third finds nothing open and must leave the menu
  // as it is.
  Play(R"(
    tap @OpenOptionsPanel
    wait 0.3
    tap @qualityDropdown
    expect text "High"
    key Escape
    wait 0.3
    expect no-text "High"
    expect text "Anti-aliasing"
    expect text "Medium"
    key Escape
    wait 0.3
    expect no-text "Anti-aliasing"
    key Escape
    wait 0.3
    expect text "New game"
    set savedgamestatus string gameissaved
    tap @StartGame
    wait 0.3
    expect text "Start over?"
    key Escape
    wait 0.3
    expect no-text "Start over?"
    expect key savedgamestatus == gameissaved
    tap @QuitButton
    wait 0.3
    key Escape
    wait 0.3
    expect no-text "Going offline?"
  )");
}

TEST_F(Menu, AnUnknownLanguageBecomesEnglishAndSpaceEndsTheLoading) {
  // The stored language is replaced during the restart. The scene behind the loading screen is
  // held back: Spawn must still be missing a second after the prompt, and appears only once Space
  // is pressed.
  Play(R"(
    set language string Klingon
    set savedgamestatus string gameissaved
    restart
    expect key language == english
    tap "Continue"
    until 5 text "Press the space bar to continue"
    wait 1
    expect no-thing name:Spawn
    key Space
    until 1 thing name:Spawn
  )");
}

TEST_F(Menu, TheChosenLanguageSpeaksThroughTheWholeGame) {
  Play(R"(
    tap @OpenOptionsPanel
    wait 0.3
    tap "Русский"
    tap @CloseOptionsPanel
    wait 0.3
    expect text "Новая игра"
    new-game
    until 5 text "Поговори с Tovrin"
    expect text "День 1"
    walk-to tag:madtovrin
    expect text "Нажми, чтобы поговорить с Tovrin"
    press E
    until 1 text "Это был выстрел?"
    tap "Это был выстрел?"
    until 1 text "Tovrin! Это был выстрел?"
    until 4 text "Нет-нет. Я чинил тостер."
  )");
}

TEST_F(Menu, RoundsOfAnotherLanguageANewGameAndTheMenuLeaveTheHeapAsItWas) {
  // Goes from the menu into a new game and back, then returns the number printed after "heap_mb=",
  // whose eight characters are skipped. MenuCamera shows that the menu scene is back before memory
  // is measured.
  const auto round = [&](std::string_view language) {
    const std::string printed = Play(fmt::format(R"(
      tap @OpenOptionsPanel
      wait 0.3
      tap @{}Toggle
      tap @CloseOptionsPanel
      wait 0.3
      new-game
      wait 1
      press pause
      wait 0.3
      tap @MainMenuBtn
      wait 0.3
      tap @ConfirmMainMenu
      until 10 thing name:MenuCamera
      wait 0.5
      memory
    )",
                                                 language));
    return std::stod(printed.substr(printed.find("heap_mb=") + 8));
  };
  // The first visit to a language reads its catalogue, and perhaps opens a font, which are kept.
  constexpr std::string_view kLanguages[] = {"german", "russian", "english"};
  for (const std::string_view language : kLanguages) round(language);
  const double before = round(kLanguages[0]);
  double after = before;
  // Twelve is a multiple of the three languages, so the last round has index 0 and is German
  // again, like the one measured before. Another language at the end would compare different
  // catalogues.
  for (int i = 1; i <= 12; ++i) after = round(kLanguages[i % std::size(kLanguages)]);
  EXPECT_GT(before, 0);
  EXPECT_NEAR(after, before, 1) << "megabytes of heap, before and after twelve rounds";
}

using PauseMenu = MainSceneTest;

TEST_F(PauseMenu, SettingsActAtOnceAndAgainInTheNextGame) {
  EXPECT_EQ(engine::Audio::Instance->Volume("master"), -8);
  // Motion blur is set to 1 from the menu, after the pause menu's own changes; loading the game
  // scene must turn it back to 0. Choosing 90 stores the dropdown's index 2, not the frame rate.
  Play(R"(
    key Escape
    wait 0.3
    slide @volumeSlider -20
    slide @sensivitiySlider 2
    tap @bloomToggle
    tap @postProcessToggle
    tap @invertVerticalBool
    tap @vsyncDropdown
    tap "90"
    expect key invertvertical == 10
    expect key vsyncdropdownvalue == 2
    tap @MainMenuBtn
    wait 0.3
    tap @ConfirmMainMenu
    expect text "New game"
    set motionblur int 1
  )");
  // The game was left through the pause menu, and the main menu must run at normal speed.
  EXPECT_EQ(Time::Instance->scale, 1);

  // Restarting before the scene loads makes the checks below depend on what was stored.
  game.Restart();
  engine::Stage::Instance->LoadScene("Main");
  Play("wait 0.1 \n expect key motionblur == 0");
  EXPECT_NEAR(engine::Audio::Instance->Volume("master"), -20, 0.2);
  EXPECT_NEAR(player::PlayerController::Instance->cameraController.sensSettings, 2, 0.02);
  EXPECT_EQ(Time::Instance->targetFrameRate, 90);
  EXPECT_TRUE(Display::Instance->bloom);
  EXPECT_FALSE(Display::Instance->postProcessing);
}

}  // namespace
}  // namespace foundation
