#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace engine

namespace computer {

class HorsePage;

/// One runner of the race track. Its run's clip calls `CompleteRace` at the finish line.
class Horse : public engine::Component {
 public:
  Horse(engine::Object& object, HorsePage& horsePage, std::string horseColor);

  void CompleteRace();

  HorsePage& horsePage;
  const std::string horseColor;
};

/// The horse race: a horse and a stake are chosen, four horses run at speeds that change every two seconds,
/// and a bet on the first over the line gets three times its stake back on the card.
class HorsePage : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 4> kColors{"red", "blue", "green", "yellow"};
  /// A win pays this many stakes, the paid one included.
  static constexpr float kPayout = 3;

  explicit HorsePage(engine::Object& object);

  void SelectedRed() { Select("red"); }
  void SelectedBlue() { Select("blue"); }
  void SelectedGreen() { Select("green"); }
  void SelectedYellow() { Select("yellow"); }
  void StartRace();
  /// Only the first runner over the line counts.
  void RaceCompleted(std::string_view winnerColor);

  std::string selectedColor;
  engine::Slider& betSlider;
  engine::Object& gamePanel;
  engine::Object& winPanel;
  bool raceStart = false;
  /// What the running race's bet paid.
  float stake = 0;

  engine::Animator& Runner(std::string_view color);

 private:
  void OnShow() override;
  void Update(float dt) override;
  void Select(std::string_view color);
  void DrawSpeeds();
  engine::Routine Race();

  std::array<engine::Object*, 4> selectedObj{};
  std::array<engine::Animator*, 4> runners{};
  std::array<engine::Object*, 4> winBadges{};
  engine::Text& betTxt;
  engine::Text& moneyTxt;
  engine::Text& resultTxt;
  engine::AudioSource& hooves;
  engine::Pending race;
};

}  // namespace computer
