#pragma once

#include <string>
#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace home {

class Dog;

/// A dog in the pet shop's cages. Once it is bought it stays away, and the `Dog` that it becomes comes out.
/// In data, on a model of a dog: `<buyable-dog title="Beagle" description="..." price="300"
/// becomes="Dog1"/>`.
class BuyableDog : public engine::Component {
 public:
  BuyableDog(engine::Object& object, const engine::DataNode& node);

  bool IsBought() const;

  std::string dogName;
  std::string dogDesc;
  int dogValue;
  std::string spawnedName;
  Dog* spawnedDog = nullptr;
  /// How it looks on the purchase panel: a use of the model of a dog.
  engine::DataNode dogCurrentSprite;

 private:
  void Start() override;
};

/// The dogs' two panels, and what the night and the save do with the dogs: the command panel of the dog
/// that was last talked to, and the purchase panel, on which a shop dog is named and paid for.
class DogManager : public engine::Component, public engine::Shared<DogManager> {
 public:
  /// Every `Dog` and `BuyableDog` of the town.
  DogManager(engine::Object& object, engine::Object& town);

  void BuyDog(int dogValue, BuyableDog& buyedDog);
  void DogBuyCompleted();
  void OpenDogPanel(Dog& dog);

  void FollowMeButton();
  void SleepButton();
  void WanderButton();
  void DanceButton();
  void EnterCar();
  /// The current car's pet door has been used: a dog that rides in it gets out, if the door is open.
  void ExitCar();
  void DogFood();
  void DogVaccine();

  /// The night's: the pet shop's food and medicine are back on their table.
  void OpenAllDogFood();
  void DogSaved();
  void DogLoad();
  /// Whether the player has a living dog.
  bool HasDog() const;

  std::vector<Dog*> allDogs;
  engine::Ref<Dog> currentDog;
  engine::Ref<BuyableDog> currentBuyableDog;

  engine::Object& dogControlObj = Find("dogControlObj");
  engine::Object& dogOpenPanelObj = Find("dogOpenPanelObj");

 private:
  void LateUpdate(float dt) override;
  void CloseDogPanel();
  void CloseDogBuyPanel();
  void Refuse(std::string_view text);

  engine::Progress& healthSlider = Find<engine::Progress>("healthSlider");
  engine::Progress& hungerSlider = Find<engine::Progress>("hungerSlider");
  engine::Progress& energySlider = Find<engine::Progress>("energySlider");
  engine::Text& healthValue = Find<engine::Text>("healthValue");
  engine::Text& hungerValue = Find<engine::Text>("hungerValue");
  engine::Text& enegryValue = Find<engine::Text>("enegryValue");
  engine::Text& dogNamesTxt = Find<engine::Text>("dogNamesTxt");
  engine::Text& dogNameTxt = Find<engine::Text>("dogNameTxt");
  engine::Text& dogDescTxt = Find<engine::Text>("dogDescTxt");
  engine::Text& dogValueTxt = Find<engine::Text>("dogValueTxt");
  engine::Image& dogImage = Find<engine::Image>("dogImage");
  engine::Field& dogNameInput = Find<engine::Field>("dogNameInput");
  engine::Object& whistleButton = Find("whistle");
  engine::LastValue<int> shownHealth, shownHunger, shownEnergy;
};

/// The ray's actions on a shop dog, on an owned dog, and on the pet shop's food and medicine.
void UseShopDog(engine::Object& shopDog);
void UseDog(engine::Object& dog);
void BuyDogFood(engine::Object& ware);
void BuyDogSyringe(engine::Object& ware);

}  // namespace home
