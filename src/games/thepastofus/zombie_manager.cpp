/*
 * Runs the life of a game: a copy of the template is made below the manager, and destroyed and
 * replaced when the game ends. Within it, ReusedTemplate recycles hidden children by name.
 */
#include "games/thepastofus/zombie_manager.h"

#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/world.h"
#include "games/thepastofus/enemies.h"
#include "games/thepastofus/friendly_script.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/yard.h"

namespace games {

ReusedTemplate::ReusedTemplate(std::string_view model)
    : model(engine::Models::Instance->Get(model)), name(model) {}

engine::Object& ReusedTemplate::Copy(engine::Object& parent, const engine::Pose& pose) const {
  for (const auto& child : parent.Children()) {
    // Several templates share one parent, so the name tells their copies apart.
    if (child->IsActive() || child->IsDoomed() || child->name != name) continue;
    // The pose comes before activation, since OnShow may read it, as Bullet does for its
    // direction.
    child->SetPose(pose);
    child->SetActive(true);
    return *child;
  }
  engine::Object& copy = model.Copy(parent, pose);
  // The name is what lets a later call find this copy once it is put away.
  copy.name = name;
  return copy;
}

void ReusedTemplate::Stock(engine::Object& parent, int count) const {
  for (int i = 0; i < count; ++i) {
    model.CopyHidden(parent).name = name;
  }
}

ZombieManager::Keys::Keys(const GameControls& controls)
    : Horizontal(controls.AxisNamed("Horizontal")),
      Vertical(controls.AxisNamed("Vertical")),
      Run(controls.ButtonNamed("Run")),
      Gun1(controls.ButtonNamed("Gun1")),
      Gun2(controls.ButtonNamed("Gun2")),
      Fire(controls.ButtonNamed("Fire")),
      Help(controls.ButtonNamed("Help")) {}

void ZombieManager::GenerateZombieGenerator() {
  // A replacement still pending from FriendlyDied would otherwise throw away the new game too.
  replacing.Cancel();
  if (engine::Object* old = oldZombieObj.Get()) old->Destroy();
  Halt(false);
  if (friendlyDiedHud) friendlyDiedHud->SetActive(false);
  oldZombieObj = zombieGame.Copy(object);
}

void ZombieManager::FriendlyDied() {
  // A second death while the game is halted does not start the wait again.
  if (halted) return;
  Halt(true);
  if (friendlyDiedHud) friendlyDiedHud->SetActive(true);
  replacing = CallAfter(kGameOverSeconds, &ZombieManager::GenerateZombieGenerator);
}

engine::Vec2 ZombieManager::ViewCorner() const {
  if (!camera) return engine::Vec2(1e6f);
  const glm::ivec2 pixels = camera->PictureSize();
  const float halfHeight = camera->orthographicHeight / 2;
  const engine::Vec3 middle = camera->object.Position();
  // Multiplying the float by the width first avoids integer division: a height of 10 at 1600 by
  // 900 gives about 8.89 by 5 from the middle.
  return engine::Vec2(middle) + engine::Vec2(halfHeight * pixels.x / pixels.y, halfHeight);
}

// Both flags must change together: the survivor and the gunner ask the manager, while the world
// keeps its own.
void ZombieManager::Halt(bool value) {
  halted = value;
  engine::World::Of(object).halted = value;
}

// These names must match the tags in the data. CameraFollow has none, as its constructor takes a
// manager and an offset.
void DefineThePastOfUsKinds(engine::ComponentKinds& kinds) {
  kinds.Define<PlayerScript>("player-script");
  kinds.Define<Bullet>("pastofus-bullet");
  kinds.Define<enemyController>("enemy-controller");
  kinds.Define<enemygenerator>("enemy-generator");
  kinds.Define<FriendlyScript>("friendly-script");
  kinds.Define<Barricade>("pastofus-barricade");
  kinds.Define<TrapScirpt>("pastofus-trap");
  kinds.Define<DestoryGameObject>("destroy-after");
}

}  // namespace games
