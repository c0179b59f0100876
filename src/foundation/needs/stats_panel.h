#pragma once

#include <array>

#include "engine/core/last_value.h"
#include "engine/scene/object.h"

namespace engine {
class Element;
class Progress;
class Text;
}  // namespace engine

namespace foundation {

class PlayerStats;

/// The card in the corner of the HUD: the day, the cash, the needs and the felt heat.
class StatsPanel : public engine::Component {
 public:
  explicit StatsPanel(engine::Object& object);

 private:
  /// A need's bar and number.
  struct Gauge {
    Gauge(engine::Object& row, float PlayerStats::*need);
    void Show(const PlayerStats& stats);

    float PlayerStats::*need;
    engine::Progress& bar;
    engine::Text& valueTxt;
    engine::LastValue<int> shown;
  };

  void LateUpdate(float dt) override;

  std::array<Gauge, 5> gauges;
  engine::Text& dayTxt;
  engine::Text& cashTxt;
  engine::Text& heatTxt;
  engine::Element& heatImage;
  engine::LastValue<std::pair<int, std::string_view>>
      shownDay;  // with its wording, which the language changes
  engine::LastValue<float> shownCash;
  engine::LastValue<float> shownHeat;
};

}  // namespace foundation
