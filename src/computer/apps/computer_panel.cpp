/*
 * Fills an information window with the parts of the running computer and the devices of the desk
 * in use. It is a snapshot, taken when the window shows or its refresh button is pressed. The
 * refresh walks the case's places, then the desk's holders, and hands each row to ShowPart, which
 * also handles a missing part. With no running case or no desk, the rows concerned read as absent.
 */
#include "computer/apps/computer_panel.h"

#include "computer/desktop/monitor_canvas_obj.h"

#include "computer/hardware/case.h"
#include "computer/hardware/equipment.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"

namespace computer {
namespace {

using engine::Fixed;
using engine::Text;
using player::Item;
using player::Table;

// Indexed by place in the case, so the order here must follow the numbering of Case.
constexpr std::string_view kPartRows[Case::kPlaceCount] = {
    "mainboard", "cpu", "displayCard1", "displayCard2", "hdd1", "hdd2", "ram1", "ram2", "ram3", "ram4"};

constexpr std::pair<std::string_view, engine::Ref<player::Parts> Table::*> kDeskRows[] = {
    {"microphone", &Table::_microphone},
    {"camera", &Table::_webcam},
    {"headset", &Table::_headset},
    {"vrHeadset", &Table::_vrHeadset},
    {"ups", &Table::_ups}};

std::string ValueOf(const Case& _case, int place) {
  const Item& part = *_case.PartAt(place);
  if (part.isMotherboard) return part.socketName;
  if (part.isCpu) return Fixed(part.ghz, 1) + "Ghz";
  if (part.isDisplayCard) return Fixed(static_cast<float>(part.displayCardGB), 1) + "GB";
  if (part.isRam) return std::to_string(part.ramGB) + "GB";
  return Fixed(_case.hddCurrentCapacity[place - Case::ssd1], 1) + "/" + std::to_string(part.hddCapacity) +
         "GB";
}

}  // namespace

ComputerPanel::ComputerPanel(engine::Object& object) : Component(object) {
  Find<engine::Button>("RefreshComputerPanel").clicked.Listen(*this, &ComputerPanel::RefreshComputerPanel);
}

Case* ComputerPanel::CurrentCase() const { return MonitorCanvasObj::Instance->RunningCase(); }

void ComputerPanel::RefreshComputerPanel() {
  const Case* _case = CurrentCase();
  for (int place = 0; place < Case::kPlaceCount; ++place) {
    const Item* part = _case ? _case->PartAt(place) : nullptr;
    ShowPart(kPartRows[place], part, part ? ValueOf(*_case, place) : "");
    if (place != Case::ssd1 && place != Case::ssd2) continue;

    auto& hddSlider = Find(kPartRows[place]).Find<engine::Progress>("hddSlider");
    // A drive place without a drive gets 1 of 1, so its bar stands full.
    hddSlider.SetMax(part ? static_cast<float>(part->hddCapacity) : 1);
    hddSlider.SetValue(part ? _case->hddCurrentCapacity[place - Case::ssd1] : 1);
  }
  for (const auto& [row, holder] : kDeskRows) {
    const player::Parts* part = currentTable ? (*currentTable.*holder).Get() : nullptr;
    ShowPart(row, part ? &part->item : nullptr);
  }
}

void ComputerPanel::ShowPart(std::string_view row, const Item* part, std::string_view value) {
  auto& line = Find<engine::Element>(row);
  line.SetStyle(part ? "" : "absent");
  line.object.Find<Text>("nameTxt").SetText(part ? part->showdItemName : "No component found");
  line.object.Find<Text>("valueTxt").SetText(value);
}

}  // namespace computer
