/*
 * Opens and closes the big map on one button and gives it a toggle for each kind. The panel keeps
 * no record of what is on: toggles write through SetKindOn and are set again from `isOn` at each
 * markersChanged. Opening freezes the player, and closing goes through ClosePanel, which unfreezes
 * them.
 */
#include "player/map/map_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "player/map/hud_navigation_manager.h"
#include "player/map/town_map.h"
#include "player/player_controller.h"
#include "player/town/place.h"

namespace player {

MapPanel::MapPanel(engine::Object& object) : Component(object) {
  Find("townMap").Add<TownMap>();
  mapPanelObj.Require<engine::Animator>().SetBool("open", true);
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  // Kinds are matched by address, and the result is dereferenced unchecked, so each entry of
  // `kinds` needs a marker that points at that very entry.
  for (const MarkerKind& kind : navigation.kinds)
    AddToggle(*std::ranges::find(navigation.allHuds, &kind, &Marker::kind));
}

void MapPanel::AddToggle(const Marker& example) {
  HudNavigationManager& navigation = *HudNavigationManager::Instance;
  MarkerKind& kind = *example.kind;
  engine::Object& row = Find<engine::RowTemplate>("kindToggle").Add();
  row.name = kind.name + "Toggle";
  row.Find<engine::Text>("kindTxt").SetText(example.place->title);
  kind.Dress(row);

  auto& toggle = row.Require<engine::Toggle>();
  // Both handlers keep a reference to `kind`, so `kinds` must not reallocate once toggles exist.
  toggle.changed.Listen(navigation, [&navigation, &kind](bool isOn) { navigation.SetKindOn(kind, isOn); });
  navigation.markersChanged.Listen(toggle, [&toggle, &kind] { toggle.SetOn(kind.isOn); });
}

void MapPanel::Update(float) {
  if (!engine::ButtonDown("map")) return;
  // Closing is tried first, because the open map has frozen the player and CanWalk would refuse.
  if (mapPanelObj.IsActive()) return CloseMap();
  if (PlayerController::Instance->CanWalk() && PlayerController::Instance->AllPanelIsClosed()) OpenMap();
}

void MapPanel::OpenMap() {
  HudNavigationManager::Instance->CheckAndOpenHuds();
  mapPanelObj.SetActive(true);
  PlayerController::Instance->Freeze();
}

void MapPanel::CloseMap() { PlayerController::Instance->ClosePanel(mapPanelObj); }

}  // namespace player
