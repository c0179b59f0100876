#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class Animator;
class Outline;
class Progress;
class Text;
}  // namespace engine

namespace player {

/// The middle of the screen: the dot, the name and outline of what it rests on, and the ring of a long press.
class Crosshair : public engine::Component {
 public:
  explicit Crosshair(engine::Object& object);

  /// None clears it.
  void Hover(const engine::Object* hovered, std::string_view name);
  void ShowTakeProgress(std::optional<float> progress);
  /// A panel that has the input needs no dot in its middle.
  void SetAiming(bool value) { ball.SetActive(value); }
  /// For whoever takes the view away from the player.
  void Show(bool value) { crosshair.SetActive(value); }

 private:
  engine::Object& crosshair = Find("crosshair");
  engine::Object& ball = Find("ball");
  engine::Animator& ballAnim;
  engine::Text& iteminfoTxt;
  engine::Progress& takeItemProgress;
  engine::Ref<engine::Outline> _outline;
};

}  // namespace player
