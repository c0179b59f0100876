/*
 * Shows a money and an energy popup three seconds apart and checks their signs, and that both
 * vanish about four seconds after the first appeared.
 */
#include "foundation/hud/info_manager.h"

#include "tests/game_test_base.h"

namespace foundation {
namespace {

using Popups = MainSceneTest;

TEST_F(Popups, OnlyIncomeHasAPlusAndAllGoWithTheFirst) {
  InfoManager::Instance->SetInfo(InfoType::money, 12.5f);
  Play("wait 3");
  InfoManager::Instance->SetInfo(InfoType::energy, 7.25f);
  Play(R"(
    wait 0.9
    expect text "+12.5"
    expect text "7.25"
    expect no-text "+7.25"
    until 0.2 no-text "+12.5"
    expect no-text "7.25"
  )");
}

}  // namespace
}  // namespace foundation
