#include "games/thepastofus/zombie_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/component_kinds.h"
#include "games/thepastofus/enemies.h"
#include "games/thepastofus/friendly_script.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/yard.h"

namespace games {

void ZombieManager::GenerateZombieGenerator() {
  replacing.Cancel();
  if (engine::Object* old = oldZombieObj.Get()) old->Destroy();
  Halt(false);
  if (friendlyDiedHud) friendlyDiedHud->SetActive(false);
  oldZombieObj = zombieGame.Copy(object);
}

void ZombieManager::FriendlyDied() {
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
  return engine::Vec2(middle) + engine::Vec2(halfHeight * pixels.x / pixels.y, halfHeight);
}

void ZombieManager::Halt(bool value) { halted = value; }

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
