#pragma once

#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"

namespace computer {

/// What a game of a gambling site costs of the day's budget for bets.
inline constexpr float kGambleCost = 10;

/// Starts a game of a gambling site: takes its cost from the day's budget, or says that the day has had
/// enough of it.
bool StartGamble();
/// Takes a fixed stake from the card, or says that the card cannot pay it.
bool PayStake(float stake);
/// Puts a win on the card.
void PayOut(float amount);

/// Shows the day's budget for bets on its slider, which reaches as far as the gambling level lets it. On a
/// gambling site's slider: `<slider id="gamblingMotivationSlider" max="100"><gambling-budget/></slider>`.
class GamblingBudget : public engine::Component {
 public:
  explicit GamblingBudget(engine::Object& object) : Component(object) {}

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::Slider& slider = object.Require<engine::Slider>();
};

}  // namespace computer
