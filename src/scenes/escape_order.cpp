/*
 * Fills the player controller's list of panels, which settles what an escape press closes. An
 * entry pairs a panel's object with the action that shuts it, and may name other objects in
 * waitsFor. The position in the list is the priority, so moving an entry changes the behaviour
 * even if the entry itself stays the same. The panels' managers are looked up while the list is
 * built, so this has to run after all of them have been added.
 */
#include "computer/hardware/case_panel.h"
#include "home/climate/climate.h"
#include "home/climate/softbox_light.h"
#include "home/food/fridge.h"
#include "home/laundry/washing_machine_manager.h"
#include "home/pets/dog_manager.h"
#include "home/phone/phone.h"
#include "home/trash/trash.h"
#include "player/bag/inventory.h"
#include "player/dealer/dealer_panel.h"
#include "player/map/map_panel.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "scenes/scenes.h"
#include "vehicles/car_trunk.h"
#include "vehicles/fuel_pump.h"

namespace scenes {
namespace {

using player::Panel;

// Makes the entry for a container panel that closes through its own Close. The lambda keeps a
// reference to the cells, not a copy, so they must live as long as the controller's list. Without
// a second argument the entry waits for nothing.
Panel BesideTheBag(player::ContainerPanel& cells, std::vector<const engine::Object*> waitsFor = {}) {
  return {cells.panel, [&cells] { cells.Close(); }, std::move(waitsFor)};
}

}  // namespace

// The locals below are references to long-lived objects, so the lambdas that capture them stay
// valid after this function returns. A local copy captured the same way would dangle.
void BindEscapeOrder() {
  player::PlayerController& controller = *player::PlayerController::Instance;
  player::Inventory& bag = *player::Inventory::Instance;
  player::DealerPanel& dealer = *player::DealerPanel::Instance;
  player::MapPanel& map = *player::MapPanel::Instance;
  engine::Object& skills = *controller.skillPanelObj;
  const engine::Object& handProgressBar = controller.playerRay->handProgressBar;
  engine::Object& lights = home::LightManager::Instance->lightObj;
  engine::Object& climate = home::ClimateManager::Instance->climateObj;
  home::PhoneManager& phone = *home::PhoneManager::Instance;
  home::TrashPanel& trash = *home::TrashPanel::Instance;
  home::DogManager& dogs = *home::DogManager::Instance;

  // Of the panels that are open, a press closes the one that comes first here.
  controller.panels = std::vector<Panel>{
      {.object = map.mapPanelObj, .close = [&map] { map.CloseMap(); }},
      BesideTheBag(*computer::CasePanel::Instance, {&handProgressBar, &dealer.dealerPanelObj}),
      BesideTheBag(*home::FridgeManager::Instance),
      BesideTheBag(*home::WashingMachineManager::Instance),
      {vehicles::CarTrunkManager::Instance->panel,
       [] { vehicles::CarTrunkManager::Instance->CloseCarTrunkPanel(); }},
      {.object = bag.inventoryObj,
       .close = [&bag] { bag.Toggle(); },
       .waitsFor = {&handProgressBar, &dealer.dealerPanelObj},
       .keepsOthersShut = false},
      {.object = lights, .close = [&] { controller.ClosePanel(lights); }},
      {.object = climate,
       .close =
           [&] {
             // The controller shuts the panel first and the climate manager follows.
             controller.ClosePanel(climate);
             home::ClimateManager::Instance->CloseClimatePanel();
           },
       .keepsOthersShut = false},
      // The phone can open over the climate panel, which lies above it.
      {.object = phone.phoneObj, .close = [&phone] { phone.PutAway(); }},
      {.object = vehicles::OpenGasolinePanel::Instance->panel,
       .close = [] { vehicles::OpenGasolinePanel::Instance->CloseFuelPanel(); }},
      {.object = *controller.atmObj, .close = [&controller] { controller.ClosePanel(*controller.atmObj); }},
      {.object = dogs.dogControlObj, .close = [&] { controller.ClosePanel(dogs.dogControlObj); }},
      {.object = dogs.dogOpenPanelObj, .close = [&] { controller.ClosePanel(dogs.dogOpenPanelObj); }},
      {.object = skills, .close = [&] { controller.ClosePanel(skills); }},
      {.object = dealer.dealerPanelObj,
       .close = [&dealer] { dealer.Close(); },
       .waitsFor = {&handProgressBar}},
      {.object = trash.trashPanelObj,
       .close =
           [&] {
             // Here the order is the reverse of the climate entry: the trash panel is told before
             // the controller shuts it.
             trash.PanelIsClosed();
             controller.ClosePanel(trash.trashPanelObj);
           }},
      {.object = handProgressBar},
  };
}

}  // namespace scenes
