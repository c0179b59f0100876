/*
 * Closes a day: it adds a cell for the current day, marked by whether a stream was started, then
 * clears that mark and moves the day count on.
 */
#include "streaming/stats/stream_calendar.h"

#include "engine/data/palette.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "foundation/counters.h"

namespace streaming {

void StreamCalendar::AddNewDayCalendar() {
  engine::Object& cell = Find<engine::RowTemplate>("day").Add();
  const int day = foundation::kGeneralDayCount.Get();
  cell.Find<engine::Text>("dayTxt").SetText(std::to_string(day));
  cell.Find("dayApproved").SetActive(streamisopenedtoday);
  cell.Find("dayDeclined").SetActive(!streamisopenedtoday);
  cell.Require<engine::Element>().SetAccent(engine::PaletteColor(streamisopenedtoday ? "green" : "red"));
  Find("noDaysTxt").SetActive(false);
  Find<engine::ScrollView>("scrollRect").ScrollToEnd();
  // Cleared only after the cell has used it; Ops::StartStream sets it again.
  streamisopenedtoday = false;
  foundation::kGeneralDayCount.Add(1);
}

}  // namespace streaming
