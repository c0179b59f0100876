/*
 * Fills and shows the popup row for a change, then hides all rows together on a timer.
 */
#include "foundation/hud/info_manager.h"

#include "engine/text/numbers.h"
#include "engine/ui/text.h"

namespace foundation {
namespace {

// In the order of `InfoType`.
constexpr std::string_view kRows[] = {"healthInfo", "hungerInfo", "hygianeInfo",
                                      "toiletInfo", "energyInfo", "moneyInfo"};
constexpr float kShownSeconds = 4;

}  // namespace

void InfoManager::SetInfo(InfoType infoType, float infoValue) {
  // The enum value is the index, so `kRows` and `InfoType` must change together.
  engine::Object& row = Find(kRows[static_cast<std::size_t>(infoType)]);
  // Only a gain of money gets a plus: 50 reads "+50" for money but "50" for hunger.
  const bool isIncome = infoType == InfoType::money && infoValue > 0;
  row.Find<engine::Text>("valueTxt").SetText((isIncome ? "+" : "") + engine::Plain(infoValue));
  row.SetActive(true);
  CallAfter(kShownSeconds, &InfoManager::CloseAllOpenInfos);
}

void InfoManager::CloseAllOpenInfos() {
  for (const std::string_view row : kRows) Find(row).SetActive(false);
}

}  // namespace foundation
