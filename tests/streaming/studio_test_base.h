/*
 * Brings the game to an opened studio program before each test and offers the short scripts that
 * tests build on. The constructor needs a loaded scene and a player before its script can run.
 */
#pragma once

#include <string>

#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "foundation/needs/player_stats.h"
#include "streaming/studio/ops.h"
#include "tests/game_test_base.h"

namespace streaming {

using foundation::PlayerStats;

/// Seated at a computer with the studio installed, a microphone on the desk and a channel on the site.
class Studio : public GameTestBase {
 protected:
  explicit Studio(const std::string& equipment = "microphone1") {
    engine::Stage::Instance->LoadScene("Main");
    game.WaitForPlayer();
    Play(R"(
      set opsdownload string complete
      set streamkey int 4321
      set blendernickname string PixelPanda
      desktop )" +
         equipment + R"(
      tap @opsIcon
    )");
  }

  // Types the number that the constructor stored as streamkey.
  void Unlock() { Play("tap @inputField \n type \"4321\" \n tap @approveBtn"); }
  void GoLive() {
    Unlock();
    Play("tap @startStreamButton");
  }
  // Leaves the focus in the field, ready for typing. Eight Backspaces empty up to eight
  // characters.
  void ClearBitrate() {
    Play("tap @bitrateInputField");
    for (int i = 0; i < 8; ++i) Play("key Backspace");
  }

  Ops& ops() { return *Ops::Instance; }
  PlayerStats& needs() { return *PlayerStats::Instance; }
};

}  // namespace streaming
