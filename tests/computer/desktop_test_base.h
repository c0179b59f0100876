#pragma once

#include "tests/game_test_base.h"

/// A new game, with the player seated at the first home's running computer.
class DesktopTest : public MainSceneTest {
 protected:
  DesktopTest() { Play("desktop"); }
};
