/*
 * Fills two screens of the computer: a checklist of what the desk has, and the hardware lines of
 * the boot screen. The checklist looks at the current table in every update but touches its
 * elements only when a mark changes. The boot lines are written once at each showing, from the
 * case that was switched on last.
 */
#include "computer/desktop/start_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "computer/hardware/equipment.h"
#include "engine/text/translation.h"
#include "engine/ui/text.h"

namespace computer {
namespace {

using engine::Text;
using engine::TrLater;

// In the same order as `marks` below, since both are read with one index.
constexpr std::string_view kChecks[] = {"caseCheck", "keyboardCheck", "mouseCheck", "chairCheck"};

}  // namespace

void Checklist::Update(float) {
  const player::Table* table = ComputerPanel::Instance->currentTable.Get();
  if (!table) return;
  const auto markOf = [](const auto& part) { return part ? Mark::tick : Mark::cross; };
  const Case* _case = CaseOn(*table);
  // Only the case has a third state: present, but not ready. The other parts are either there or
  // missing.
  const std::array marks = {_case && !_case->CaseReady() ? Mark::excamition : markOf(_case),
                            markOf(table->_keyboard), markOf(table->_mouse), markOf(table->_chair)};
  if (!shownMarks.Changes(marks)) return;

  for (std::size_t i = 0; i < marks.size(); ++i) {
    engine::Object& check = Find(kChecks[i]);
    check.Find("tick").SetActive(marks[i] == Mark::tick);
    check.Find("cross").SetActive(marks[i] == Mark::cross);
    check.Find("excamition").SetActive(marks[i] == Mark::excamition);
  }
  std::string_view advice = TrLater("All set. Switch on at the case.");
  if (marks[0] == Mark::excamition) advice = TrLater("A part is missing inside the case.");
  // The last match wins, so a missing part outranks an unready case: with an unready case and no
  // mouse, the advice is to bring what is missing.
  if (std::ranges::count(marks, Mark::cross) > 0) advice = TrLater("Bring what is missing to the desk.");
  Find<Text>("adviceTxt").SetTranslated(advice);
}

void BootScreen::OnShow() {
  // CaseStart sets `myCase` before Boot shows this screen, and the line relies on that order.
  const Case& _case = *MonitorCanvasObj::Instance->myCase;
  const std::string lines[] = {
      fmt::format("CPU  {} GHz", engine::Fixed(_case.TotalGhz(), 1)),
      fmt::format("RAM  {} GB", _case.TotalRam()), fmt::format("GPU  {} GB", _case.TotalDisplayCardGb()),
      fmt::format("DISK  {} GB, {} Mb/s", _case.TotalHddGb(), _case.TotalHddSpeed())};
  // The index makes the names testLine0 to testLine3, so the screen needs an element for each of
  // the four lines.
  for (int i = 0; const std::string& line : lines)
    Find<Text>(fmt::format("testLine{}/partTxt", i++)).SetText(line);
}

}  // namespace computer
