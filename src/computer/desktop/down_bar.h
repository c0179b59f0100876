#pragma once

#include "engine/scene/object.h"

namespace engine {
class Element;
class Icon;
class Text;
}  // namespace engine

namespace computer {

/// The taskbar's fixed parts: the start button with its menu, and the clock.
class DownBar : public engine::Component {
 public:
  explicit DownBar(engine::Object& object);

 private:
  void OnCreate() override;
  void Update(float dt) override;
  void OpenDownPanel() { downPanel.SetActive(!downPanel.IsActive()); }
  void CloseUnlessTouched(const engine::Element& touched);

  engine::Object& downPanel = Find("downPanel");
  engine::Object& startButton = Find("OpenDownPanel");
  engine::Text& clockTxt;
};

/// The taskbar's volume slider, in decibels. It holds for every audio source of the group `computerMixer`.
class ComputerSound : public engine::Component {
 public:
  static constexpr const char* computerMixer = "computer";

  explicit ComputerSound(engine::Object& object);

 private:
  void SetSound(float soundLevel);

  engine::Icon& speaker;
  float quietest = 0;
};

}  // namespace computer
