#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace foundation {

/// Continues the saved game, or sets up a new one and wakes the player.
class GameStartManager : public engine::Component {
 public:
  /// Sits on the eyelids' screen, and finds the rest of the opening in the town and the HUD.
  GameStartManager(engine::Object& object, engine::Object& town);

  /// Tovrin's shot, which only a new game hears, and only once.
  void TriggedRevolverSfx();

  engine::Event<> newGameSetUp;
  /// The player can move.
  engine::Event<> wokeUp;

 private:
  void Start() override;
  void Update(float dt) override;
  void ContinueGame();
  void SetUpNewGame();
  engine::Routine StartWakeUpRoutine();
  void OpenPlayerStats();

  engine::Object& wakeUpEyes = Find("wakeUpEyes");
  engine::Object& wakeUpCamera;
  engine::Animator& startDogAnimator;
  engine::Object& tovrin;
  engine::Object& phoneInfoObj;
  bool revolversfxistrigged = false;
};

}  // namespace foundation
