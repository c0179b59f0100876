#include "foundation/hud/character_info.h"

#include "tests/game_test_base.h"

namespace foundation {
namespace {

using Thoughts = MainSceneTest;

TEST_F(Thoughts, ANewOneReplacesTheLastAndGetsItsFullTime) {
  Think("First");
  Play("wait 2");
  Think("Second");
  Play(R"(
    expect no-text "First"
    wait 2.9
    expect text "Second"
    until 0.5 no-text "Second"
  )");
}

// Remarks come every two minutes from the start of the day, which a new game reaches some seconds in.
TEST_F(Thoughts, TheStatusNamesTheMostUrgentNeedAndARemarkWaitsUntilItIsDire) {
  Play(R"(
    expect no-text "You should"
    need toilet 75
    until 1 text "You should do your toilet"
    need hygiene 25
    until 1 text "You should take a shower"
    need hunger 25
    until 1 text "You should eat food"
    need energy 10
    until 1 text "You should sleep"
    need health 20
    until 1 text "Your health is at a critical level"

    need health 100
    need energy 100
    need hunger 60
    need hygiene 60
    wait 100
    expect no-text "urgently"
    until 20 text "I should do my toilet urgently"
    need hunger 24
    until 1 text "You should eat food"
  )");
}

}  // namespace
}  // namespace foundation
