/*
 * Starts a new game or continues a saved one from the menu, by tapping the same buttons a player
 * would. Both commands end in GoIn, which waits for the loading to offer its button and then for
 * the player to be there.
 */
#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game.h"

namespace playtest {
namespace {

constexpr float kPanelSeconds = 0.3f;
constexpr float kLongestStart = 30;

void Tap(Game& game, std::string_view id) {
  game.RunLine(fmt::format("tap @{}", id));
  game.RunSeconds(kPanelSeconds);
}

void GoIn(Game& game) {
  const engine::Ref<engine::Object> continueBtn = engine::SceneRoot().Find("continueBtn");
  game.RunUntil(kLongestStart, [&] { return continueBtn->IsActive(); });
  game.RunLine("tap @continueBtn");
  game.WaitForPlayer();
}

void NewGame(Game& game, Arguments& arguments) {
  const bool isWoman = !arguments.IsEmpty();
  if (isWoman && arguments.Take("woman") != "woman") throw Failure("new-game takes 'woman' or nothing");
  // Asked before the first tap, while the answer is still that of the menu: the second question is
  // tapped away only when a saved game exists.
  const bool isAsked = foundation::HasSavedGame();
  Tap(game, "StartGame");
  if (isAsked) Tap(game, "AreYouSureNewGame");
  Tap(game, isWoman ? "SetWoman" : "SetMale");
  Tap(game, "LoadButton");
  GoIn(game);
  game.StopTheAlarm();
}

void Continue(Game& game, Arguments&) {
  Tap(game, "loadGameBtn");
  GoIn(game);
}

constexpr Command kCommands[] = {{"new-game", NewGame}, {"continue", Continue}};

}  // namespace

std::span<const Command> MenuCommands() { return kCommands; }

}  // namespace playtest
