/*
 * Brings a started game to the zoomed desktop of the desk in use. It first lets the waking up end
 * and the desk appear, then adds a keyboard and a mouse where they are lacking and the items asked
 * for. Only then does it move the player to the monitor, start the case if none is open and zoom
 * in.
 */
#include "tools/playtest/desktop.h"

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/equipment.h"
#include "computer/hardware/monitor.h"
#include "engine/animation/animator.h"
#include "foundation/quests/quest_manager.h"
#include "player/desk/table.h"
#include "player/items/all_game_objets.h"
#include "tools/playtest/game.h"

namespace playtest {
namespace {

using computer::ComputerPanel;
using engine::Vec3;
using player::AllGameObjets;

// On the first desk, from its origin.
constexpr Vec3 kKeyboardSpot{0.15f, 0.752f, 0.22f};
constexpr Vec3 kMouseSpot{-0.2f, 0.752f, 0.22f};
// A new game's waking up ends by showing the HUD, which would otherwise come back over the screen.
constexpr float kLongestWakingUp = 5;
constexpr Vec3 kFreeSpots[] = {
    {0.6f, 0.752f, -0.2f}, {0.6f, 0.752f, 0.15f}, {-0.25f, 0.752f, -0.15f}, {-0.55f, 0.752f, 0.25f}};

void PutOn(const player::Table& table, const std::string& id, Vec3 spot) {
  const player::Item* item = AllGameObjets::Instance->FindItem(id);
  if (!item) throw Failure("the catalogue has no {}", id);
  // The spot is turned and moved with the desk, so the same offsets fit a desk that stands
  // anywhere.
  player::Parts& part =
      AllGameObjets::Instance->Spawn(*item, {table.object.ToWorld(spot), table.object.Rotation()});
  part.builded = true;
  part.SaveItem();
  part.BuildCompleted(false);
}

}  // namespace

void Desktop(Game& game, Arguments& arguments) {
  if (!ComputerPanel::Instance) throw Failure("there is no game; begin with new-game");
  // The result is ignored on purpose: a game whose panel already shows goes on at once, and any
  // other after 5 s at most.
  game.RunUntil(kLongestWakingUp,
                [] { return foundation::QuestManager::Instance->questPanel.object.IsActive(); });
  // Asks the panel anew at each call, because the current table can appear while frames pass.
  const auto deskCase = [] {
    const auto& table = ComputerPanel::Instance->currentTable;
    return table ? computer::CaseOn(*table) : nullptr;
  };
  game.RunUntil(1, [&] { return deskCase() != nullptr; });
  computer::Case* _case = deskCase();
  if (!_case) throw Failure("no desk has a monitor and a case");
  const player::Table& table = *ComputerPanel::Instance->currentTable;
  if (!table._screen) throw Failure("the desk has lost its monitor");

  if (!table._keyboard) PutOn(table, "keyboard1", kKeyboardSpot);
  if (!table._mouse) PutOn(table, "mouse1", kMouseSpot);
  // There is room for four items. A fifth stays in the arguments, and RunLine then complains of a
  // word too many.
  for (const Vec3& spot : kFreeSpots) {
    if (!arguments.IsEmpty()) PutOn(table, arguments.Take("ITEM"), spot);
  }
  // This nested line has its own Arguments, so the words of `desktop` are not touched.
  game.RunLine("teleport item:" + table._screen->item.itemName);

  computer::MonitorCanvasObj& screen = *computer::MonitorCanvasObj::Instance;
  if (!screen.globalCaseOpen) screen.CaseStart(*_case);
  screen.ShowDesktop();
  computer::ComputerCamera::Instance->ZoomMonitor(table._screen->object.Require<computer::Monitor>());
  game.RunSeconds(2.1f);
}

}  // namespace playtest
