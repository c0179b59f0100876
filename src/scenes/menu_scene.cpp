/*
 * Builds the main menu from a room model and three screens, and joins them by events. Loading a
 * game goes straight to the loader, while starting one passes through the character screen first.
 * Confirming a character ends in the same LoadButton.
 */
#include "engine/model/models.h"
#include "foundation/ads/ad_moments.h"
#include "foundation/menu/character_choice.h"
#include "foundation/menu/menu_game_manager.h"
#include "foundation/menu/scene_loader_example.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using engine::Object;
using foundation::SceneLoaderExample;

void BuildMenu(Object& root) {
  root.Add<foundation::MenuAdsManager>();
  Object& room = engine::Models::Instance->Get("menu-room").Copy(root);
  auto& menu = AddScreen(root, "menu/main_menu").Add<foundation::MenuGameManager>();
  auto& character = AddScreen(root, "menu/character").Add<foundation::CharacterChoice>(room);
  auto& loader = AddScreen(root, "menu/loading").Add<SceneLoaderExample>();

  Object& menuPanel = menu.object.Find("menuPanel");
  menu.loadGameEvent.Listen(loader, &SceneLoaderExample::LoadButton);
  // The menu panel gives way to the character screen, and the closed event brings it back.
  menu.startGameEvent.Listen([&] {
    menuPanel.SetActive(false);
    character.Open();
  });
  character.closed.Listen([&] { menuPanel.SetActive(true); });
  character.confirmed.Listen(loader, &SceneLoaderExample::LoadButton);
}

}  // namespace

engine::Scene MenuScene() { return {.build = BuildMenu}; }

}  // namespace scenes
