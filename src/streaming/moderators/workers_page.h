#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace streaming {

/// The moderators' agency: moderators for the chat, hired for four nights at a time and billed each term.
class WorkersPage : public engine::Component, public engine::Shared<WorkersPage> {
 public:
  explicit WorkersPage(engine::Object& object);

  void SignAggrement();
  void ChangedBanInfo();
  /// At the end of each night.
  void Sleeped();
  void LoadGame();

  /// Nights left in the term; 0 while none runs.
  int workingDays = 0;
  int workersAggrementCount = 0;
  /// How readily they delete, from 0 to 4.
  int banInfoAggrementcount = 0;

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::Slider& workersCountSlider;
  engine::Slider& banSlider;
  engine::Text& workersCountTxt;
  engine::Text& billPriceTxt;
  engine::Text& cardmoneyTxt;
};

/// Whether hired moderators go for a toxic line, from two draws: the first against their number for that
/// audience, the second against their ban level.
bool ModeratorsAct(int moderators, int banLevel, int viewers, float firstDraw, float secondDraw);

}  // namespace streaming
