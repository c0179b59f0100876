/*
 * Connects a desk's equipment to the computer. Table events hand the desk to a case or monitor as
 * it arrives and take it back as it leaves, and UseCase and UseMonitor answer the player's keys.
 * The table set on arrival is what both check before the computer can be started or accessed.
 * Starts and stops go through MonitorCanvasObj, while the running state is read from the case.
 */
#include "computer/hardware/equipment.h"

#include <algorithm>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case_panel.h"
#include "computer/hardware/monitor.h"
#include "engine/input/input.h"
#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/quests/quest_manager.h"
#include "player/ray/actions.h"

namespace computer {
namespace {

using engine::Tr;
using foundation::Prompt;
using foundation::Warn;
using player::Offer;
using player::Parts;
using player::Table;

constexpr std::string_view kNeededGroups[] = {"case", "screen", "keyboard", "mouse", "chair"};

void Arrived(Table& table, const Parts& part) {
  if (auto* _case = part.object.Get<Case>()) _case->_table = table;
  if (auto* monitor = part.object.Get<Monitor>()) monitor->SetupNewTable(table);
}

void Left(Parts& part) {
  if (auto* _case = part.object.Get<Case>()) _case->_table = nullptr;
  if (auto* monitor = part.object.Get<Monitor>()) monitor->CloseSetup();
  // Taking away any needed part stops the computer, so moving the chair alone is enough. A part of
  // another group leaves it running.
  if (std::ranges::count(kNeededGroups, part.item.itemGroup) > 0) MonitorCanvasObj::Instance->CaseStop(true);
}

void PressPowerButton(Case& _case, const Table& table) {
  // A running case is switched off before the parts are checked, so an incomplete desk cannot keep
  // it on.
  if (_case.CaseStart()) return MonitorCanvasObj::Instance->CaseStop(false);
  if (!_case.CaseReady() || !table._screen || !table._chair || !table._keyboard || !table._mouse) {
    return Warn(Tr("Missing computer component"));
  }
  MonitorCanvasObj::Instance->CaseStart(_case);
  foundation::QuestManager::Instance->CompleteQuest(foundation::QuestNumber::startComputer);
}

}  // namespace

void WatchDesk(Table& table) {
  table.equipmentArrived.Listen([&table](Parts& part) { Arrived(table, part); });
  table.equipmentLeft.Listen(Left);
}

Case* CaseOn(const Table& table) { return table._case ? table._case->object.Get<Case>() : nullptr; }

void UseCase(Parts& part) {
  Case& _case = part.object.Require<Case>();
  if (Offer(Prompt::F, Tr("Press to examine components."))) {
    if (_case.CaseStart()) return Warn(Tr("I have to turn off the computer first"));
    return CasePanel::Instance->OpenCasePanel(_case);
  }
  if (!_case._table) return;
  if (_case.CaseReady()) {
    Offer(Prompt::C,
          _case.CaseStart() ? Tr("Press to stop the computer") : Tr("Press to start the computer"));
  }
  // The prompt appears for a ready case, but the key is read either way, so that C on an unready
  // case still reaches the warning in PressPowerButton.
  if (engine::ButtonDown("C")) PressPowerButton(_case, *_case._table);
}

void UseMonitor(Parts& part) {
  Monitor& monitor = part.object.Require<Monitor>();
  if (monitor._table && Offer(Prompt::F, Tr("Press to access computer")))
    ComputerCamera::Instance->ZoomMonitor(monitor);
}

}  // namespace computer
