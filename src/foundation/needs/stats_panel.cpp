/*
 * Copies the needs, the day, the cash and the heat onto the HUD in LateUpdate. Each output
 * remembers what it last showed, and its text, bar or style is set again only when that changes.
 */
#include "foundation/needs/stats_panel.h"

#include <cmath>

#include "engine/core/band.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"

namespace foundation {
namespace {

using engine::Fixed;
using engine::Text;
using engine::Tr;
using engine::TrLater;

// Translated where it is used rather than here, because the language can change while the game
// runs.
constexpr std::string_view kDayText = TrLater("Day {0}");

// The theme's styles for the thermometer, by degrees.
constexpr engine::Band<std::string_view> kHeatStyles[] = {
    {-20, "veryCold"}, {0, "cold"}, {24, "norm"}, {27, "hot"}, {31, "veryHot"},
};

}  // namespace

// The member pointer names the field to read, so one type serves all five needs.
StatsPanel::Gauge::Gauge(engine::Object& row, float PlayerStats::*need)
    : need(need), bar(row.Find<engine::Progress>("bar")), valueTxt(row.Find<Text>("valueTxt")) {}

void StatsPanel::Gauge::Show(const PlayerStats& stats) {
  // Clamped here as well, since a feature can push a need out of range after PlayerStats has had
  // its update: 104 shows as 100. Rounding comes before the comparison, so a move from 57.2 to
  // 57.4 touches nothing.
  const int value = static_cast<int>(std::lround(std::clamp(stats.*need, 0.0f, 100.0f)));
  if (!shown.Changes(value)) return;
  bar.SetValue(static_cast<float>(value));
  valueTxt.SetText(std::to_string(value));
}

StatsPanel::StatsPanel(engine::Object& object)
    : Component(object),
      gauges{Gauge(Find("health"), &PlayerStats::health), Gauge(Find("energy"), &PlayerStats::energy),
             Gauge(Find("hunger"), &PlayerStats::hunger), Gauge(Find("hygiene"), &PlayerStats::hygiene),
             Gauge(Find("toilet"), &PlayerStats::toilet)},
      dayTxt(Find<Text>("dayTxt")),
      cashTxt(Find<Text>("cashTxt")),
      heatTxt(Find<Text>("heatTxt")),
      heatImage(Find<engine::Element>("heatImage")) {}

void StatsPanel::LateUpdate(float) {
  const PlayerStats& stats = *PlayerStats::Instance;
  for (Gauge& gauge : gauges) gauge.Show(stats);

  // The manager's day 0 is shown as day 1.
  const int today = SleepManager::Instance->day + 1;
  if (shownDay.Changes({today, Tr(kDayText)})) dayTxt.SetText(Tr(kDayText, today));
  if (shownCash.Changes(kMoney.Get())) cashTxt.SetText(Dollars(kMoney.Get()));
  // Compares the exact heat, not the rounded one: 26.8 and 27.2 both read 27°C, yet lie on either
  // side of a style's edge.
  if (shownHeat.Changes(stats.heat)) {
    heatTxt.SetText(Fixed(stats.heat, 0) + "°C");
    heatImage.SetStyle(engine::Lookup(kHeatStyles, stats.heat));
  }
}

}  // namespace foundation
