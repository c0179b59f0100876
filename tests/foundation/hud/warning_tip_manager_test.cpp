/*
 * Raises a second warning during a first one and checks that it never shows, then that a third is
 * accepted once the first has gone.
 */
#include "foundation/hud/warning_tip_manager.h"

#include "tests/game_test_base.h"

namespace foundation {
namespace {

using Warnings = MainSceneTest;

TEST_F(Warnings, OneThatComesWhileAnotherShowsIsDropped) {
  Warn("First", 2);
  Warn("Second", 5);
  EXPECT_THAT(LastSound(), testing::StartsWith("warning"));
  Play(R"(
    wait 1.9
    expect text "First"
    until 0.5 no-text "First"
    expect no-text "Second"
  )");
  Warn("Third");
  Play(R"(until 0.5 text "Third")");
}

}  // namespace
}  // namespace foundation
