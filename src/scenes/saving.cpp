// What the night saves, and what a continued game loads. The order of the lines matters.

#include "computer/apps/wallpapers.h"
#include "computer/coins/mining.h"
#include "computer/hardware/case.h"
#include "computer/homes/real_estate.h"
#include "computer/internet/fast_net_page.h"
#include "computer/internet/internet_manager.h"
#include "computer/internet/turbo.h"
#include "computer/jobs/job_king.h"
#include "computer/security/avest.h"
#include "computer/security/deep_web.h"
#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "foundation/needs/player_stats.h"
#include "home/bills/bill_manager.h"
#include "home/climate/softbox_light.h"
#include "home/food/fridge.h"
#include "home/house/house_number.h"
#include "home/laundry/washing_machine.h"
#include "home/parcels/cardboard.h"
#include "home/pets/dog_manager.h"
#include "player/bag/inventory.h"
#include "player/items/saved_objects.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "scenes/day.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/moderators/workers_page.h"
#include "streaming/skills/skill_tree.h"
#include "streaming/stats/average_viewer.h"
#include "streaming/videos/zoutube.h"
#include "vehicles/car_manager.h"
#include "vehicles/car_trunk.h"

namespace scenes {
namespace {

using engine::FindAll;
using foundation::PlayerStats;
using foundation::SaveManager;

// Each step reaches its feature through a shared instance, or through FindAll where there can be
// several, so those instances must be alive when `saving` fires. A step that throws would keep all
// the later ones from running.
void Save() {
  player::PlayerController::Instance->playerRay->hand.SaveHand();
  player::SavedObjects::Instance->Save();
  home::Parcels::Instance->Save();
  for (player::Slot* slot : player::Inventory::Instance->allSlots) slot->SaveSlot();
  // `case` is a keyword of the language, hence the underscore.
  for (auto* _case : FindAll<computer::Case>()) _case->SaveCase();
  for (auto* light : FindAll<home::SoftboxLight>()) light->SaveSoftBoxSettings();
  // Fridges and washing machines are handed their object's name, and Load hands over the same one.
  // The name therefore has to stay the same from one session to the next for the two calls to
  // match.
  for (auto* fridge : FindAll<home::Fridge>()) fridge->Save(fridge->object.name);
  for (auto* machine : FindAll<home::WashingMachine>()) machine->Save(machine->object.name);
  for (auto* miner : FindAll<computer::BTCMiner>()) miner->SaveBtcStatus();
  computer::InternetManager::Instance->SaveSpeed();
  PlayerStats::Instance->SaveStats();
  streaming::BlenderShowAds::Instance->SaveGame();
  computer::FastNetPage::Instance->SaveNetPackage();
  streaming::StreamManager::Instance->SaveToxicCount();
  streaming::VideoSavedManager::Instance->SavedVideo();
  streaming::AverageViewer::Instance->SaveAverageViewer();
  for (auto* trunk : FindAll<vehicles::CarTrunk>()) trunk->SaveCarTrunk();
  vehicles::CarManager::Instance->SaveCars();
  computer::JobKing::Instance->SaveJob();
  computer::Avest::Instance->AddVirusAndSaveVirus();
  player::PlayerController::Instance->SavePlayer();
  home::HouseNumber::Instance->Save();
  home::BillManager::Instance->SaveBills();
  home::DogManager::Instance->DogSaved();
  // A const reference is enough to save a home's heat. Load takes a plain reference to the same
  // entries, because a copy there would be filled and then thrown away.
  for (const auto& home : home::HouseNumber::Instance->houseHotDegrees) home.SaveDegree();
  streaming::SkillTree::Instance->Save();
}

// Follows the order of Save, but the two lists are not equal. The hand and the skill tree are
// saved there with no matching call here, while turbo, the deep web, the wallpapers and the
// workers page are loaded here with no matching call there. Look at both functions when a feature
// gains something to save.
void Load() {
  // Records load first: the objects that they make must exist before their contents do.
  player::SavedObjects::Instance->Load();
  home::Parcels::Instance->Load();
  for (player::Slot* slot : player::Inventory::Instance->allSlots) slot->LoadSlot();
  // FindAll searches at the moment of the call, so it can meet the objects that the records above
  // have just made. Moved before them, these loops would pass such objects by.
  for (auto* _case : FindAll<computer::Case>()) _case->LoadCase();
  for (auto* light : FindAll<home::SoftboxLight>()) light->LoadSoftBoxSettings();
  for (auto* fridge : FindAll<home::Fridge>()) fridge->Load(fridge->object.name);
  for (auto* machine : FindAll<home::WashingMachine>()) machine->Load(machine->object.name);
  for (auto* miner : FindAll<computer::BTCMiner>()) miner->LoadBtcStatus();
  computer::InternetManager::Instance->LoadSpeed();
  computer::TurboManager::Instance->LoadTurbo();
  PlayerStats::Instance->LoadStats();
  streaming::BlenderShowAds::Instance->LoadGame();
  computer::FastNetPage::Instance->LoadNetPackage();
  streaming::StreamManager::Instance->LoadToxicCount();
  streaming::VideoSavedManager::Instance->LoadVideo();
  streaming::AverageViewer::Instance->LoadAverageViewer();
  for (auto* trunk : FindAll<vehicles::CarTrunk>()) trunk->LoadCarTrunk();
  vehicles::CarManager::Instance->LoadCars();
  computer::JobKing::Instance->LoadJob();
  computer::Avest::Instance->LoadVirus();
  computer::RealEstateManager::Instance->CheckBuyButtonsStatus();
  player::PlayerController::Instance->LoadPlayer();
  home::HouseNumber::Instance->Load();
  computer::DeepWeb::Instance->Load();
  home::BillManager::Instance->LoadBills();
  home::DogManager::Instance->DogLoad();
  // Stays after HouseNumber's own Load, as the entries that are filled here belong to it.
  for (auto& home : home::HouseNumber::Instance->houseHotDegrees) home.LoadDegree();
  computer::Wallpapers::Instance->Load();
  streaming::WorkersPage::Instance->LoadGame();
}

}  // namespace

// Each event gets one listener that runs a whole list, so the order is the one written above and
// does not hang on which feature came to life first. The SaveManager must exist by now, and one
// call per manager is enough: a second would add both listeners again.
void BindSaving() {
  SaveManager::Instance->saving.Listen(Save);
  SaveManager::Instance->loading.Listen(Load);
}

}  // namespace scenes
