#include "games/game_controls.h"

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/panel_stats.h"
#include "engine/input/input.h"

namespace games {
namespace {

/// The window that shows over the others: the last of them that is open.
bool IsInFront(const engine::Object& window) {
  const auto& siblings = window.Parent()->Children();
  for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
    if ((*sibling)->IsActive()) return sibling->get() == &window;
  }
  return false;
}

}  // namespace

bool GameControls::Button::Down() const { return controls.IsPlaying() && button.WentDown(); }
bool GameControls::Button::Held() const { return controls.IsPlaying() && button.IsHeld(); }
bool GameControls::Button::Up() const { return controls.IsPlaying() && button.WentUp(); }

float GameControls::Axis::Value() const {
  return controls.IsPlaying() ? engine::Input::Instance->Axis(name) : 0;
}

GameControls::GameControls(engine::Object& window, std::string_view gameId, const engine::Object& gameRoot)
    : Component(window), gameId(gameId), window(window.Require<computer::PanelStats>()), gameRoot(gameRoot) {
  if (layer) layer->SetActive(false);
}

GameControls::Button GameControls::ButtonNamed(std::string_view name) const {
  return {*this, engine::Input::Instance->Button(BindingOf(name))};
}

GameControls::Axis GameControls::AxisNamed(std::string_view name) const {
  std::string binding = BindingOf(name);
  engine::Input::Instance->Axis(binding);  // a missing one fails here, as the game is built
  return {*this, std::move(binding)};
}

bool GameControls::IsPlaying() const {
  const computer::ComputerCamera* seat = computer::ComputerCamera::Instance.Get();
  return seat && seat->zoomOn && window.object.IsActiveInTree() && !window.IsMinimized() &&
         IsInFront(window.object) && gameRoot.IsActiveInTree();
}

// After the game's own steps, so that a game that has just started or ended is seen in the same frame.
void GameControls::LateUpdate(float) { Play(IsPlaying()); }

void GameControls::OnHide() { Play(false); }

void GameControls::Play(bool value) {
  if (playing == value) return;
  playing = value;
  if (layer) layer->SetActive(playing);
  engine::Input::Instance->GiveKeysTo(playing ? gameId : "");
}

}  // namespace games
