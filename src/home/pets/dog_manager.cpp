/*
 * Sells shop dogs, gives orders to owned ones and shows their needs. The ray actions at the end
 * hand a shop dog to BuyDog or an owned one to OpenDogPanel; both store the dog in a current
 * reference, show a panel and freeze the player, and the buttons wired in the constructor later
 * act on that reference. A sale puts away the shop dog and brings out the Dog linked to it, so the
 * constructor has to make that link before anything is bought. LateUpdate keeps the open command
 * panel and the whistle button up to date.
 */
#include "home/pets/dog_manager.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "home/pets/dog.h"
#include "player/bag/inventory.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "player/town/ware.h"
#include "vehicles/car_manager.h"

namespace home {
namespace {

using engine::RandomInt;
using engine::Tr;
using foundation::Prompt;

// Read and written through For with the shop dog's object name, so each name has its own mark.
// Renaming such an object in the data separates it from its stored sale.
constexpr engine::Key<std::string> kBuyeableDogIsBuyed{"buyeabledogisbuyed"};
constexpr std::string_view kDogBought = "dogbuyed";
constexpr std::string_view kDogFood = "food38", kSyringe = "syringe1";
// The prompts in BuyDogFood and BuyDogSyringe spell these prices out as $11 and $100, so a price
// and its prompt text have to change together.
constexpr float kDogFoodPrice = 11, kSyringePrice = 100, kRegisterVolume = 0.4f;

/// Spaces alone are no name.
std::string_view Trimmed(std::string_view text) {
  // The result is a view into the argument and lives no longer than that text. For "  Rex " the
  // first letter is at 2 and the last at 4, so the length is 4 - 2 + 1 = 3.
  const auto first = text.find_first_not_of(" \t\n");
  // With blanks alone there is no start position, and substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

/// Shown as a percentage: "%" and then the value, whole.
void ShowNeed(engine::Progress& slider, engine::Text& label, engine::LastValue<int>& shown, float value) {
  slider.SetValue(value);
  // The slider gets the exact value and the label the rounded one. Comparing after rounding spares
  // the label needless writes: a fall from 62.4 to 61.6 stays at "%62".
  const int percent = static_cast<int>(std::lround(value));
  if (shown.Changes(percent)) label.SetText("%" + std::to_string(percent));
}

}  // namespace

BuyableDog::BuyableDog(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      dogName(Tr(node.Text("title"))),
      dogDesc(Tr(node.Text("description"))),
      dogValue(node.Get<int>("price")),
      spawnedName(node.Text("becomes")),
      dogCurrentSprite(engine::ParseXml("<dog breed='" + node.Text("breed") + "' calm='1'/>", node.Where())) {
  // A price of 1 is the lowest accepted; 0 and below are reported against the data node.
  if (dogValue <= 0) node.Fail("price", "must be more than 0");
}

bool BuyableDog::IsBought() const { return kBuyeableDogIsBuyed.For(object.name).Get() == kDogBought; }

// The stored mark outlives the run, so a dog sold earlier is put away again as the scene starts.
void BuyableDog::Start() {
  if (IsBought()) object.SetActive(false);
}

DogManager::DogManager(engine::Object& object, engine::Object& town) : Component(object) {
  town.ForEachBelow<Dog>([this](Dog& dog) { allDogs.push_back(&dog); });
  // Links each shop dog to the Dog named by its "becomes" text, looked up within the same town.
  // DogBuyCompleted dereferences this pointer without a further test.
  town.ForEachBelow<BuyableDog>(
      [&town](BuyableDog& shopDog) { shopDog.spawnedDog = &town.Find<Dog>(shopDog.spawnedName); });
  // The operations take no arguments, so each one finds its dog through currentDog or
  // currentBuyableDog at the time of the click.
  const auto listen = [this](std::string_view button, void (DogManager::*operation)()) {
    Find<engine::Button>(button).clicked.Listen(*this, operation);
  };
  listen("FollowMeButton", &DogManager::FollowMeButton);
  listen("SleepButton", &DogManager::SleepButton);
  listen("WanderButton", &DogManager::WanderButton);
  listen("DanceButton", &DogManager::DanceButton);
  listen("EnterCar", &DogManager::EnterCar);
  listen("DogFood", &DogManager::DogFood);
  listen("DogVaccine", &DogManager::DogVaccine);
  listen("DogBuyCompleted", &DogManager::DogBuyCompleted);
}

// Only fills and shows the panel; no money moves until DogBuyCompleted. The dogValue passed in is
// just displayed, while the charge uses the shop dog's own dogValue, so callers must pass that
// same number. The name field is emptied so that a name typed for another dog does not carry over.
void DogManager::BuyDog(int dogValue, BuyableDog& buyedDog) {
  currentBuyableDog = buyedDog;
  dogNameTxt.SetText(buyedDog.dogName);
  dogDescTxt.SetText(buyedDog.dogDesc);
  dogImage.SetPicture(engine::Models::Instance->PictureOf(buyedDog.dogCurrentSprite));
  dogValueTxt.SetText("$" + std::to_string(dogValue));
  dogNameInput.SetText("");
  dogOpenPanelObj.SetActive(true);
  player::PlayerController::Instance->Freeze();
}

void DogManager::Refuse(std::string_view text) {
  // A warning in English; in the other languages the player thinks it.
  if (foundation::StoredLanguage().code == "en") return foundation::Warn(text, 1.5f);
  foundation::Think(text);
}

// The payment is the last step that can refuse, so nothing is charged for a nameless dog and
// nothing after the charge returns early. Each refusal leaves the panel open for another try.
void DogManager::DogBuyCompleted() {
  BuyableDog* shopDog = currentBuyableDog.Get();
  if (!shopDog) return;
  const std::string_view name = Trimmed(dogNameInput.GetText());
  if (name.empty()) return Refuse(Tr("You must give the dog a name"));
  if (!foundation::TryPay(foundation::kMoney, static_cast<float>(shopDog->dogValue))) {
    return Refuse(Tr("There's no money in your pocket"));
  }
  // Paid for, so kept in the same moment: the shop's mark, the dog's and its name.
  kBuyeableDogIsBuyed.For(shopDog->object.name).Set(kDogBought);
  shopDog->object.SetActive(false);
  // Name and active state are set before Save, so the saved dog is already the named one that has
  // come out.
  Dog& dog = *shopDog->spawnedDog;
  dog.dogName = name;
  dog.object.SetActive(true);
  dog.Save();
  CloseDogBuyPanel();
}

// A dead dog or one in a car opens no panel and leaves currentDog as it was. Otherwise the dog is
// called at once, before any button is pressed.
void DogManager::OpenDogPanel(Dog& dog) {
  if (dog.IsDead()) return foundation::Think(Tr("Starved to death"));
  if (dog.enteredCar) return;
  dogControlObj.SetActive(true);
  player::PlayerController::Instance->Freeze();
  currentDog = dog;
  dog.DogCall();
}

void DogManager::CloseDogPanel() { player::PlayerController::Instance->ClosePanel(dogControlObj); }

void DogManager::CloseDogBuyPanel() { player::PlayerController::Instance->ClosePanel(dogOpenPanelObj); }

// The five order buttons share this shape: the order is given only if the reference still holds a
// dog, and the panel closes either way.
void DogManager::FollowMeButton() {
  if (Dog* dog = currentDog.Get()) dog->DogCall();
  CloseDogPanel();
}

void DogManager::SleepButton() {
  if (Dog* dog = currentDog.Get()) dog->Sleep();
  CloseDogPanel();
}

void DogManager::WanderButton() {
  if (Dog* dog = currentDog.Get()) dog->Wander();
  CloseDogPanel();
}

void DogManager::DanceButton() {
  if (Dog* dog = currentDog.Get()) dog->DogDance();
  CloseDogPanel();
}

void DogManager::EnterCar() {
  if (Dog* dog = currentDog.Get()) dog->EnterCar();
  CloseDogPanel();
}

// Works on the car and not on currentDog, because the dog in the car need not be the one last
// talked to. The door itself is not checked here.
void DogManager::ExitCar() {
  const vehicles::RearWheelDrive* current = vehicles::CarManager::Instance->rearWheelDrive.Get();
  for (Dog* dog : allDogs) {
    if (dog->car == current) dog->ExitCar();
  }
}

// The bag is checked before anything changes, so a player without food alters nothing. Higher
// hunger means better fed: at 40, a roll of 30 gives 70. Unlike the orders, feeding leaves the
// panel open, and LateUpdate then shows the new values.
void DogManager::DogFood() {
  Dog* dog = currentDog.Get();
  if (!dog || dog->IsDead()) return;
  player::Inventory& bag = *player::Inventory::Instance;
  if (!bag.ThisItemInInventory(kDogFood)) return foundation::Think(Tr("I need to find dog food"));
  dog->hunger += static_cast<float>(RandomInt(25, 50));
  dog->energy += static_cast<float>(RandomInt(5, 15));
  bag.DeleteItem(kDogFood);
  dog->PlayIdle(Dog::kEatIdle);
}

// Follows the same order as DogFood, but raises health alone and also plays a sound.
void DogManager::DogVaccine() {
  Dog* dog = currentDog.Get();
  if (!dog || dog->IsDead()) return;
  player::Inventory& bag = *player::Inventory::Instance;
  if (!bag.ThisItemInInventory(kSyringe)) return foundation::Think(Tr("I need to find syringe"));
  dog->health += static_cast<float>(RandomInt(40, 80));
  bag.DeleteItem(kSyringe);
  dog->PlayIdle(Dog::kSitIdle);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::syringeSfx, 1);
}

void DogManager::LateUpdate(float) {
  Dog* dog = currentDog.Get();
  // A dog that dies while its panel is open takes no more orders.
  if (dog && dog->IsDead() && dogControlObj.IsActive()) CloseDogPanel();
  // currentDog stays set after the panel closes, and the line above may just have closed it, so
  // the panel is tested again before the texts are written.
  if (dog && dogControlObj.IsActive()) {
    ShowNeed(healthSlider, healthValue, shownHealth, dog->health);
    ShowNeed(hungerSlider, hungerValue, shownHunger, dog->hunger);
    ShowNeed(energySlider, enegryValue, shownEnergy, dog->energy);
    if (dogNamesTxt.GetText() != dog->dogName) dogNamesTxt.SetText(dog->dogName);
  }
  whistleButton.SetActive(HasDog() && player::PlayerController::Instance->CanWalk());
}

// An active object stands for ownership: DogBuyCompleted is what activates a bought dog, so one
// that is still inactive does not count.
bool DogManager::HasDog() const {
  for (const Dog* dog : allDogs) {
    if (dog->object.IsActive() && !dog->IsDead()) return true;
  }
  return false;
}

void DogManager::OpenAllDogFood() {
  player::RestockWares("buydogfood");
  player::RestockWares("buydogsyringe");
}

// Inactive dogs are skipped when saving, whereas DogLoad goes through the whole list.
void DogManager::DogSaved() {
  for (const Dog* dog : allDogs) {
    if (dog->object.IsActive()) dog->Save();
  }
}

void DogManager::DogLoad() {
  for (Dog* dog : allDogs) dog->Load();
}

void UseShopDog(engine::Object& shopDog) {
  if (!player::Offer(Prompt::E, Tr("Press to interact pet"))) return;
  BuyableDog& buyable = shopDog.Require<BuyableDog>();
  DogManager::Instance->BuyDog(buyable.dogValue, buyable);
}

void UseDog(engine::Object& dog) {
  if (player::Offer(Prompt::E, Tr("Press to interact pet")))
    DogManager::Instance->OpenDogPanel(dog.Require<Dog>());
}

void BuyDogFood(engine::Object& ware) {
  if (player::Offer(Prompt::E, Tr("Press to buy: $11")))
    ware.Require<player::Ware>().Buy(kDogFoodPrice, kRegisterVolume);
}

void BuyDogSyringe(engine::Object& ware) {
  if (player::Offer(Prompt::E, Tr("Press to buy: $100"))) {
    ware.Require<player::Ware>().Buy(kSyringePrice, kRegisterVolume);
  }
}

}  // namespace home
