#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/stage.h"
#include "tools/playtest/game.h"

/// The whole game, just started, on a store of its own.
class GameTestBase : public testing::Test {
 protected:
  /// Runs lines of a playtest script, and returns what they printed. A failure ends the test.
  std::string Play(const std::string& lines) {
    std::istringstream script(lines);
    printed.str("");
    game.RunScript(script, "script");
    return printed.str();
  }

  static std::string_view LastSound() {
    const auto& sounds = engine::Audio::Instance->RecentSounds();
    return sounds.empty() ? "" : sounds.back();
  }

  std::ostringstream printed;
  playtest::Game game{{}, printed};
};

/// The game scene, entered without the menu: a new game, at the moment when the player can move and has
/// stopped the alarm.
class MainSceneTest : public GameTestBase {
 protected:
  MainSceneTest() {
    engine::Stage::Instance->LoadScene("Main");
    game.WaitForPlayer();
    game.StopTheAlarm();
  }
};
