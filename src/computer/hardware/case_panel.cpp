/*
 * Shows the parts of an opened case in a panel and labels each slot with its part's name or a
 * placeholder. Opening resets the label tracking, and LateUpdate then rewrites the labels whose
 * part has changed.
 */
#include "computer/hardware/case_panel.h"

#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "player/bag/slot.h"
#include "player/items/parts.h"

namespace computer {
namespace {

using engine::Text;

// The same in every language.
constexpr std::string_view kPlaceholders[Case::kPlaceCount] = {
    "Mainboard", "Cpu", "Display Card x1", "Display Card x2", "SSD-HDD", "SSD-HDD", "Ram", "Ram",
    "Ram",       "Ram"};

}  // namespace

CasePanel::CasePanel(engine::Object& object) : ContainerPanel(object, "computer/case") {
  slots[Case::mainboard]->ShareSocketWith(*slots[Case::cpu]);
}

void CasePanel::OpenCasePanel(Case& activeCase) {
  panel.Find<Text>("panelTitle").SetText(activeCase.object.Require<player::Parts>().item.showdItemName);
  // Must be cleared for each case, or labels could be judged against the parts of the one opened
  // before.
  labelled = {};
  Open(activeCase);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::casePanelOpen, 0.5f);
}

void CasePanel::LateUpdate(float) {
  if (!current) return;
  // Slots share the index order of Case::Place, as the placeholders do.
  for (int place = 0; place < Case::kPlaceCount; ++place) {
    const player::Item* part = slots[place]->myItem;
    if (!labelled[place].Changes(part)) continue;
    Text& nameTxt = slots[place]->object.Parent()->Find<Text>("nameTxt");
    nameTxt.SetText(part ? part->showdItemName : kPlaceholders[place]);
    nameTxt.SetStyle(part ? "hasItemColor" : "normalColor");
  }
}

}  // namespace computer
