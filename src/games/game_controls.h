#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class Switch;
}  // namespace engine

namespace computer {
class PanelStats;
}  // namespace computer

namespace games {

/// What a game inside the computer reads of the player's thumbs and keys. Its bindings in tuning/input.xml
/// are named after it ("darksuls/Horizontal"), so none of them is the walking player's, and they read as at
/// rest unless the game is being played: the player is seated, its window is open and in front, and the game
/// shows. Then the window's touch layer, "gameControls", lies over the picture, and the game has the keys.
class GameControls : public engine::Component {
 public:
  class Button {
   public:
    bool Down() const;
    bool Held() const;
    bool Up() const;

   private:
    friend class GameControls;
    Button(const GameControls& controls, const engine::Switch& button) : controls(controls), button(button) {}

    const GameControls& controls;
    const engine::Switch& button;
  };

  class Axis {
   public:
    /// From -1 to 1 for the stick; for the look pad, how fast it is being stroked.
    float Value() const;

   private:
    friend class GameControls;
    Axis(const GameControls& controls, std::string name) : controls(controls), name(std::move(name)) {}

    const GameControls& controls;
    std::string name;
  };

  /// On the game's window; `gameId` names its bindings.
  GameControls(engine::Object& window, std::string_view gameId, const engine::Object& gameRoot);

  /// A name that the bindings lack is a `DataError`.
  Button ButtonNamed(std::string_view name) const;
  Axis AxisNamed(std::string_view name) const;

  bool IsPlaying() const;

  const std::string gameId;

 private:
  void LateUpdate(float dt) override;
  void OnHide() override;
  void Play(bool value);

  std::string BindingOf(std::string_view name) const { return gameId + "/" + std::string(name); }

  const computer::PanelStats& window;
  const engine::Object& gameRoot;
  engine::Object* layer = object.TryFind("gameControls");
  bool playing = false;
};

}  // namespace games
