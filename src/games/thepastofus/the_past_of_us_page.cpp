/*
 * Joins the window to the running game. The constructor hands the manager the labels, the message
 * and the controls, through which each new survivor reads and writes. LateUpdate then shows or
 * hides the overlay with the game and moves the crosshair.
 */
#include "games/thepastofus/the_past_of_us_page.h"

#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/zombie_manager.h"

namespace games {

ThePastOfUsPage::ThePastOfUsPage(engine::Object& window, engine::Object& thepastofusGame,
                                 ZombieManager& manager, const engine::Camera& camera)
    : GamePage(window, thepastofusGame),
      manager(manager),
      camera(camera),
      crosshair(Find<engine::Element>("Crosshair")),
      picture(Find<engine::Element>("GameRawImage")) {
  manager.ammoTxt = &Find<engine::Text>("ammoTxt");
  manager.healthTxt = &Find<engine::Text>("healthTxt");
  manager.scoreTxt = &Find<engine::Text>("scoreTxt");
  manager.friendlyDiedHud = &Find("EndGameHud");
  manager.friendlyDiedHud->SetActive(false);
  // Without controls `keys` stays empty: the survivor then stands still and cannot fire.
  if (const GameControls* controls = window.Get<GameControls>()) manager.keys.emplace(*controls);
  help.SetActive(false);
}

void ThePastOfUsPage::LateUpdate(float) {
  hud.SetActive(gameRoot.IsActive());
  if (!gameRoot.IsActive()) return;
  if (manager.keys && manager.keys->Help.Down()) help.SetActive(!help.IsActive());
  PlaceCrosshair();
}

// The crosshair is where the survivor aims, on the picture as it is fitted into the window.
void ThePastOfUsPage::PlaceCrosshair() {
  // Looked up anew each time, because the manager replaces the whole copy when a game ends.
  engine::Object* game = manager.oldZombieObj.Get();
  engine::Object* survivor = game ? FindTagged(*game, "lastofusPlayer") : nullptr;
  crosshair.object.SetActive(survivor != nullptr);
  if (!survivor) return;
  const engine::Vec3 aim = survivor->Require<PlayerScript>().facing.Up();
  const std::optional<engine::Vec2> pixel = camera.Project(survivor->Position() + aim * kAimReach);
  const engine::Vec2 pixels = camera.PictureSize();
  const engine::Vec2 room = picture.LastSize();
  // Without a projected point or a picture size the crosshair keeps its last place; this also
  // guards the divisions below.
  if (!pixel || pixels.x <= 0 || pixels.y <= 0) return;
  // The smaller ratio fits the whole picture, and the rest becomes equal borders. A picture of
  // 1600 by 900 in a room of 800 by 600 gets scale 0.5 and corner (0, 75), so pixel (800, 450)
  // lands at (400, 300), less half the crosshair.
  const float scale = std::min(room.x / pixels.x, room.y / pixels.y);
  const engine::Vec2 corner = (room - pixels * scale) * 0.5f;
  const engine::Vec2 offset = glm::round(corner + *pixel * scale - crosshair.LastSize() * 0.5f);
  if (offset != crosshair.Offset()) crosshair.SetOffset(offset);
}

}  // namespace games
