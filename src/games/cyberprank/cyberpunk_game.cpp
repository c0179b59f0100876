/*
 * Runs the rounds of the arena. The constructor gathers the pieces by name, and a reset puts them
 * all back and brings on one opponent. A fallen opponent calls GoNextWave, whose routine raises
 * the wave, waits, clears the field and brings on the next one. The rounds share wave and
 * waveTime: the field's colour follows at SetWave, while the window's text and break sign catch up
 * in Update. The camera at the end reads its turn from the same keys as the fighter.
 */
#include "games/cyberprank/cyberpunk_game.h"

#include <string>
#include <utility>

#include "computer/apps/computer_panel.h"
#include "computer/hardware/case.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/component_kinds.h"
#include "engine/ui/text.h"
#include "games/cyberprank/arena_character.h"
#include "games/cyberprank/fighter.h"
#include "games/cyberprank/opponent.h"
#include "games/manuel_camera_renderer.h"

namespace games {
namespace {

template <class Visit>
void ForEachNamed(engine::Object& within, std::string_view name, const Visit& visit) {
  for (const auto& child : within.Children()) {
    if (child->name == name) visit(*child);
  }
}

}  // namespace

CyberpunkGame::Keys::Keys(const GameControls& controls)
    : Horizontal(controls.AxisNamed("Horizontal")),
      Vertical(controls.AxisNamed("Vertical")),
      MouseX(controls.AxisNamed("Mouse X")),
      Jump(controls.ButtonNamed("Jump")),
      Crouch(controls.ButtonNamed("Crouch")),
      Run(controls.ButtonNamed("Run")),
      Swing(controls.ButtonNamed("Swing")) {}

CyberpunkGame::CyberpunkGame(engine::Object& root, engine::Object& arena)
    : Component(root),
      waveColor(*engine::Color::FromHex("#34ff7a")),
      noWaveColor(*engine::Color::FromHex("#ff3fa4")),
      sounds(root.Add<engine::AudioSource>()) {
  sounds.group = "computer";
  ForEachNamed(arena, "energyBar", [&](engine::Object& bar) { allEnergybars.push_back(&bar); });
  ForEachNamed(arena, "fighter", [&](engine::Object& fighter) {
    thirdPersonController.push_back(&fighter.Require<ArenaPlayerInput>());
  });
  ForEachNamed(arena, "opponent", [&](engine::Object& opponent) {
    allAi.push_back(&opponent);
    aiController.push_back(&opponent.Require<ArenaOpponent>());
  });
  arena.ForEachBelow<engine::ParticleEffect>([&](engine::ParticleEffect& effect) {
    if (effect.object.name == "field") fieldParticles.push_back(&effect);
  });
  // The code below relies on both lists holding something: the targets come from the front
  // fighter, and ShowRandomOpponent indexes allAi without a check.
  if (thirdPersonController.empty() || allAi.empty())
    throw engine::DataError("the arena needs a fighter and an opponent at least");
  for (ArenaOpponent* opponent : aiController) opponent->SetTarget(thirdPersonController.front()->object);
}

// Once, when the arena is first played: its picture runs as fast as the computer that it is played on.
void CyberpunkGame::Start() {
  if (manualCameraRenderir) manualCameraRenderir->SetFpsFromCase();
}

// At its first frame, once all of the arena is shown: an opponent that came onto the field before the floor
// would find no ground to run on.
void CyberpunkGame::OnShow() { mustReset = true; }

void CyberpunkGame::ResetGame() {
  // A break that was running ends with the fight that it belonged to, or its last step would bring a second
  // opponent onto the field.
  breaking.Cancel();
  ShowEnergyBars();
  for (ArenaPlayerInput* fighter : thirdPersonController) fighter->ResetPlayer();
  for (ArenaOpponent* opponent : aiController) opponent->AiReset();
  for (engine::Object* opponent : allAi) opponent->SetActive(false);
  ShowRandomOpponent();
  // Set before SetWave, which picks the field's colour by it.
  waveTime = false;
  wave = 0;
  SetWave();
}

// The routine is kept in breaking so that ResetGame can cancel it at either of its waits.
void CyberpunkGame::GoNextWave() { breaking = StartRoutine(Break()); }

engine::Routine CyberpunkGame::Break() {
  ShowEnergyBars();
  waveTime = true;
  // After a fresh reset the first fall takes this from 0 to 1 at once; the fallen opponent is put
  // away at second 4, and the next comes at second 17.
  ++wave;
  SetWave();
  sounds.PlayOneShot(engine::Sound("cyberprankWave"), 0.9f);
  co_await Seconds(kBreakStart);
  for (ArenaOpponent* opponent : aiController) opponent->AiReset();
  // Shown a second time, for bars that were hidden during the first wait.
  ShowEnergyBars();
  for (engine::Object* opponent : allAi) opponent->SetActive(false);
  co_await Seconds(kBreakRest);
  ShowRandomOpponent();
  waveTime = false;
  SetWave();
  sounds.PlayOneShot(engine::Sound("cyberprankOpponent"), 0.8f);
}

void CyberpunkGame::SetWave() {
  for (engine::ParticleEffect* effect : fieldParticles)
    effect->SetStartColor(waveTime ? waveColor : noWaveColor);
}

void CyberpunkGame::ShowRandomOpponent() {
  // Drawn from the whole list, so the opponent that has just fallen may come again.
  allAi[engine::RandomInt(0, static_cast<int>(allAi.size()))]->SetActive(true);
}

void CyberpunkGame::ShowEnergyBars() {
  for (engine::Object* bar : allEnergybars) bar->SetActive(true);
}

void CyberpunkGame::Update(float) {
  // The flag is cleared as it is read, so one showing of the arena gives one reset.
  if (std::exchange(mustReset, false)) ResetGame();
  if (regenTimeObj && regenTimeObj->IsActive() != waveTime) regenTimeObj->SetActive(waveTime);
  // shownWave starts at -1, so that wave 0 is written too; after that the text is set only when
  // the number changes.
  if (waveTxt && shownWave != wave) {
    shownWave = wave;
    waveTxt->SetText(std::to_string(wave));
  }
}

CyberpunkFollowCamera::CyberpunkFollowCamera(engine::Object& object, engine::Object& target,
                                             engine::Vec3 offset)
    : Component(object), offset(offset), target(target), game(object.GetAbove<CyberpunkGame>()) {}

void CyberpunkFollowCamera::LateUpdate(float dt) {
  // The search in the constructor finds nothing if the camera was not yet below the arena, so it
  // is repeated until it does.
  if (!game) game = object.GetAbove<CyberpunkGame>();
  const float turn = game && game->keys ? game->keys->MouseX.Value() * dt * rotateSpeed : 0;
  // The stored offset itself is turned, so turns add up from frame to frame. The turn is about the
  // upright axis and leaves the height alone.
  if (turn != 0) offset = engine::Euler({0, turn, 0}) * offset;
  const engine::Vec3 pivot = target.Position() + engine::kUp * kLookHeight;
  engine::Vec3 at = target.Position() + offset;
  // At the rim it stays within the wall, and rises by half as much as it is held in, to look over the
  // fighter.
  const engine::Vec3 middle = game ? game->object.Position() : engine::Vec3();
  const engine::Vec2 out{at.x - middle.x, at.z - middle.z};
  const float reach = glm::length(out);
  // At 12.4 m out, for example, the camera is drawn in by 2 m to the rim and raised by 1 m. It
  // keeps its direction from the middle.
  if (reach > kRimRadius) {
    const engine::Vec2 held = out * (kRimRadius / reach);
    at = {middle.x + held.x, at.y + (reach - kRimRadius) * 0.5f, middle.z + held.y};
  }
  object.SetPosition(at);
  object.LookAt(pivot);
}

void DefineCyberprankKinds(engine::ComponentKinds& kinds) {
  kinds.Define<ArenaCharacter>("arena-character");
  kinds.Define<ArenaPlayerInput>("arena-player-input");
  kinds.Define<ArenaOpponent>("arena-opponent");
  kinds.Define<Cp_Player>("cp-player");
  kinds.Define<cp_Sword>("cp-sword");
}

}  // namespace games
